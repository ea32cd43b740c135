#include "mainwindow/stationviews_data.h"

#include "platform/compat/Convert.h"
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

RoomOnBoard lockedRoom(const QString &stationId, const QString &roomId)
{
    sharedConnection().execute(QStringLiteral("SELECT RoomStatusID FROM BUILD_FILE..tbCoRoom WITH (UPDLOCK, HOLDLOCK) WHERE RoomID = ?"),
                               {roomId});
    // By the board's fields: the room second, its free beds fifth, its status ID tenth.
    const db::Recordset rooms = stationRooms(Trim(stationId));
    for (int r = 0; r < rooms.recordCount(); ++r)
        if (Trim(textOf(rooms.at(r, 1))) == Trim(roomId))
            return {Trim(textOf(rooms.at(r, 9))), Val(Trim(textOf(rooms.at(r, 4)))) > 0};
    return {};
}

db::Recordset standardOperatingProcedures(const QString &searchText)
{
    return sharedConnection().call(QStringLiteral("station..sp_LoadSOP"), {searchText});
}

} // namespace caretide
