#pragma once

#include <QString>

namespace caretide::controls {
class FlexGrid;
}

namespace caretide {

// Laboratory profiles: a profile is a laboratory examination that stands for a panel of member
// examinations. Each ordering window keeps the members of every profile it orders in a hidden profile
// grid (columns 1 ExamID, 2 ExamName, 3 ProfileID, 4 ProfileName; one blank data row when it holds
// none), so that no member is ordered a second time beside its profile. The routines work on any pair
// of a profile grid and an orders grid: the main window's (orders by OrderRow, code in column 2) and the
// request-entry window's (code in column 1). An orders grid counts as empty when its only data row has
// nothing in column 1.
//
// In an OrderRow grid only laboratory rows are members: a row of another department with the same code
// is another examination.

// Lays out an empty profile grid.
void layOutProfileGrid(controls::FlexGrid &grid);

// Adds the members of the profile to the grid; false (grid unchanged) when the code is no profile.
bool Load_ProfileList(const QString &ProfileID, controls::FlexGrid &profiles);

// Whether an orders row holds a member of the grid's profiles; the first such row (in orders order) is
// announced in a warning.
bool Check_ProfileInOrders(const controls::FlexGrid &profiles, const controls::FlexGrid &orders, int codeColumn);

// Takes every orders row that holds a member out of the orders grid (the only row is emptied instead);
// a row that came from a list line of the main window gives that line its check mark back.
void Remove_ProfileFromOrders(const controls::FlexGrid &profiles, controls::FlexGrid &orders, int codeColumn);

// Whether the examination is a member of a profile being ordered; announced in a warning.
bool Check_ExamInProfile(const QString &ExamID, const controls::FlexGrid &profiles);

// Drops the members of that profile from the grid (the only row is blanked instead); a code that is no
// ordered profile changes nothing.
void Remove_ProfileRows(const QString &ProfileID, controls::FlexGrid &profiles);

} // namespace caretide
