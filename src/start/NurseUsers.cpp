#include "start/NurseUsers.h"

#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/compat/Convert.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset searchNurseUsers(const QString &station, const QString &searchText)
{
    return sharedConnection().call(QStringLiteral("STATION..spNurse_SearchNurseUsers"), {station, searchText});
}

void headUsersGrid(controls::FlexGrid &grid)
{
    grid.Clear();
    grid.setRows(2);
    grid.setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1200, 3000, 1900};
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, widths[c]);
}

bool listNurseUsers(controls::FlexGrid &grid, QWidget &frame, const QString &searchText)
{
    const db::Recordset rs = searchNurseUsers(Trim(strStationID), searchText);
    headUsersGrid(grid); // Init_UsersGrid of the rights editor and the user picker
    if (rs.eof()) {
        grid.QWidget::setEnabled(false);
        return false;
    }
    grid.setDataSource(rs);
    grid.QWidget::setEnabled(true);
    frame.setEnabled(true);
    frame.setVisible(true);
    grid.QWidget::setVisible(true);
    grid.SetFocus(); // a control in a disabled frame cannot take it
    return true;
}

} // namespace caretide
