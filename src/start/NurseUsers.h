#pragma once

#include <QString>

class QWidget;

namespace caretide {

namespace db {
class Recordset;
}
namespace controls {
class FlexGrid;
}

// The station's users as the rights editor and the user picker search them.

// The users of a station whose code or name holds the search text (sent as typed): code, name and
// position, in that order.
db::Recordset searchNurseUsers(const QString &station, const QString &searchText);

// Empties the users grid and heads it: the code, name and position columns after the fixed one.
void headUsersGrid(controls::FlexGrid &grid);

// Searches the working station's users and shows them in the grid, headed afresh. When someone was
// found, the grid and its frame are enabled and shown and the grid takes the focus (the frame first, so
// Enter then picks rather than searching again); otherwise the grid is left empty and disabled. The
// result says which.
bool listNurseUsers(controls::FlexGrid &grid, QWidget &frame, const QString &searchText);

} // namespace caretide
