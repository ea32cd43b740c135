#include "start/NurseUsers.h"

#include "platform/controls/FlexGrid.h"
#include "platform/db/Connection.h"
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

} // namespace caretide
