#include "mainwindow/stationviews_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset stationRooms(const QString &stationId)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_LoadRooms"), {stationId});
}

db::Recordset roomStatuses()
{
    return sharedConnection().execute(QStringLiteral("Select StatusID, Description from BUILD_FILE..tbcoRoomStatus Order By StatusID"));
}

void updateRoomStatus(const QString &roomId, int statusId)
{
    sharedConnection().execute(QStringLiteral("Update BUILD_FILE..tbCoRoom Set RoomStatusID = ? Where RoomID = ?"), {statusId, roomId});
}

db::Recordset standardOperatingProcedures(const QString &searchText)
{
    return sharedConnection().call(QStringLiteral("station..sp_LoadSOP"), {searchText});
}

} // namespace caretide
