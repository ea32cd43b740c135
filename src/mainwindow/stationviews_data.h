#pragma once

#include <QString>

namespace caretide {

namespace db {
class Recordset;
}

// The statements of the station's room board and SOP viewer, on the shared connection with their values
// bound; failures reach the caller.

// The station's rooms, ten fields each in the board's column order (see STATION..sp_Nurse_LoadRooms).
db::Recordset stationRooms(const QString &stationId);
// The room statuses (StatusID, Description), by StatusID.
db::Recordset roomStatuses();
// Sets a room's status by its ID.
void updateRoomStatus(const QString &roomId, int statusId);

// What a change of a room's status depends on, as the board shows the room: its status ID and whether it
// has a free bed.
struct RoomOnBoard {
    QString statusId;
    bool freeBeds = false;
    bool operator==(const RoomOnBoard &) const = default;
};
// Inside the caller's transaction: the room under its row's update lock, held to the commit, as the
// station's board reads it now; a room the board no longer lists has no status and no free bed.
RoomOnBoard lockedRoom(const QString &stationId, const QString &roomId);

// The standard operating procedures whose title or code holds the text; every one for "".
db::Recordset standardOperatingProcedures(const QString &searchText);

} // namespace caretide
