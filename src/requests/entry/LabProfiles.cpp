/*
 * Keeps a hidden profile grid, which holds the members of each ordered laboratory profile, in step
 * with an orders grid. Load_ProfileList fills the profile grid from the profile's members. The
 * Check routines find a member by its trimmed code through memberRow and warn about the first one
 * found. The Remove routines delete matching rows and start the scan again from the top after each
 * deletion, because the rows below move up. A codeColumn equal to OrderRow::Code selects the main
 * window's OrderRow rules; any other value selects the request-entry grid's rules.
 */
#include "requests/entry/LabProfiles.h"

#include "platform/compat/Convert.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/OrderRow.h"
#include "requests/entry/OrderSources.h"
#include "requests/entry/requestentry_data.h"

namespace caretide {

namespace {

// The profile grid's columns.
enum ProfileColumn : int { MemberCode = 1, MemberName, ProfileCode, ProfileTitle };
// The count includes the fixed column 0, so there are five columns for four data columns.
constexpr int ProfileColumns = 5;
// The request-entry grid's row is emptied up to its amount column.
constexpr int LastEmptiedEntryColumn = 15;

const QString Notification = QStringLiteral("Notification!");

bool isEmptyGrid(const controls::FlexGrid &grid)
{
    // Only column 1 is tested: for an orders grid that is DEPT or the request-entry code, and for
    // the profile grid it is the member code.
    return grid.Rows() == 2 && grid.TextMatrix(1, 1).isEmpty();
}

// The member code an orders row holds, or nothing: in an OrderRow grid only laboratory rows hold members.
QString memberCodeOf(const controls::FlexGrid &orders, int row, int codeColumn)
{
    // In the main window's grid, a non-laboratory row yields an empty code, and memberRow never
    // matches an empty code.
    if (codeColumn == OrderRow::Code && Trim(orders.TextMatrix(row, OrderRow::Dept)) != QLatin1String("LB"))
        return {};
    return Trim(orders.TextMatrix(row, codeColumn));
}

// The profile row whose member that code is, or 0.
int memberRow(const controls::FlexGrid &profiles, const QString &code)
{
    // An empty code returns 0 straight away, so a blanked only row in the profile grid, whose
    // member code is empty, never counts as a match.
    if (code.isEmpty())
        return 0;
    for (int p = 1; p < profiles.Rows(); ++p)
        if (Trim(profiles.TextMatrix(p, MemberCode)) == code)
            return p;
    return 0;
}

void removeOrdersRow(controls::FlexGrid &orders, int row, int codeColumn)
{
    // The source line is unticked before the row is removed, because the LIST, STRING and INDEX
    // needed to find that line are lost with the row.
    if (codeColumn == OrderRow::Code) {
        const OrderRow order = readOrderRow(orders, row);
        if (!order.index.isEmpty())
            untickSourceLine(order);
        removeOrderRow(orders, row);
    } else if (orders.Rows() > 2) {
        orders.RemoveItem(row);
    } else {
        // In the request-entry grid, emptying column 1 (its code) is enough to make the grid count
        // as empty and stop any further member match.
        for (int column = 1; column <= LastEmptiedEntryColumn; ++column)
            orders.setTextMatrix(row, column, QString());
    }
}

} // namespace

void layOutProfileGrid(controls::FlexGrid &grid)
{
    grid.Clear();
    grid.setRows(2);
    grid.setCols(ProfileColumns);
    grid.setFormatString(QStringLiteral(" |<ExamID|<ExamName                         |<ProfileID|<ProfileName                      "));
    // Column 0 is given width 1, which leaves it effectively out of sight.
    const int widths[ProfileColumns] = {1, 700, 2000, 700, 2000};
    for (int column = 0; column < ProfileColumns; ++column)
        grid.setColWidth(column, widths[column]);
}

bool Load_ProfileList(const QString &ProfileID, controls::FlexGrid &profiles)
{
    const db::Recordset members = profileMembers(ProfileID);
    if (members.isEmpty())
        return false;
    for (int r = 0; r < members.recordCount(); ++r) {
        // The first member goes into the blank row 1; each later member gets a row appended at the
        // end.
        int row = 1;
        if (!profiles.TextMatrix(1, MemberCode).isEmpty()) {
            profiles.setRows(profiles.Rows() + 1);
            row = profiles.Rows() - 1;
        }
        // Entries are indexed by column - 1, so columns 1 to 4 receive ExamID, ExamName, ProfileID
        // and ProfileName in that order.
        const char *fields[] = {"ExamID", "ExamName", "ProfileID", "ProfileName"};
        for (int column = MemberCode; column <= ProfileTitle; ++column)
            profiles.setTextMatrix(row, column, textOf(members.at(r, members.fieldIndex(QLatin1String(fields[column - 1])))));
    }
    return true;
}

bool Check_ProfileInOrders(const controls::FlexGrid &profiles, const controls::FlexGrid &orders, int codeColumn)
{
    for (int r = 1; r < orders.Rows(); ++r) {
        if (const int p = memberRow(profiles, memberCodeOf(orders, r, codeColumn))) {
            MsgBox(QStringLiteral("The Exam ") + profiles.TextMatrix(p, MemberName) + QStringLiteral(" in the ORDER LIST is included in this Profile(")
                       + profiles.TextMatrix(p, ProfileTitle) + u')',
                   vbExclamation, Notification);
            return true;
        }
    }
    return false;
}

void Remove_ProfileFromOrders(const controls::FlexGrid &profiles, controls::FlexGrid &orders, int codeColumn)
{
    bool removed = true;
    while (removed) {
        removed = false;
        for (int r = 1; r < orders.Rows() && !isEmptyGrid(orders); ++r) {
            if (!memberRow(profiles, memberCodeOf(orders, r, codeColumn)))
                continue;
            // This is taken before the removal because the removal changes the row count. When the
            // only row is emptied, removed stays false and the scan ends.
            const bool onlyRow = orders.Rows() == 2;
            removeOrdersRow(orders, r, codeColumn);
            if (!onlyRow) {
                removed = true; // the rows below moved up: scan again from the top
                break;
            }
        }
    }
}

bool Check_ExamInProfile(const QString &ExamID, const controls::FlexGrid &profiles)
{
    if (const int p = memberRow(profiles, Trim(ExamID))) {
        MsgBox(QStringLiteral("This Exam ") + profiles.TextMatrix(p, MemberName) + QStringLiteral(" is included in this Profile(")
                   + profiles.TextMatrix(p, ProfileTitle) + u')',
               vbExclamation, Notification);
        return true;
    }
    return false;
}

void Remove_ProfileRows(const QString &ProfileID, controls::FlexGrid &profiles)
{
    const QString profile = Trim(ProfileID);
    if (profile.isEmpty())
        return;
    bool removed = true;
    while (removed) {
        removed = false;
        for (int p = 1; p < profiles.Rows() && !isEmptyGrid(profiles); ++p) {
            if (Trim(profiles.TextMatrix(p, ProfileCode)) != profile)
                continue;
            // Blanking the last row's member code makes isEmptyGrid true, which ends the loop.
            if (profiles.Rows() == 2) {
                for (int column = MemberCode; column <= ProfileTitle; ++column)
                    profiles.setTextMatrix(p, column, QString());
            } else {
                profiles.RemoveItem(p);
                removed = true;
                break;
            }
        }
    }
}

} // namespace caretide
