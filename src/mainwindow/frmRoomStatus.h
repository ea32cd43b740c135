#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// The room board of the station being worked ("ROOM STATUS"): one row per room with its capacity, free
// beds, rate, status, accommodation and amenities. A double-click or Enter on a room opens the status
// update; the Exit picture is the only way out.
class frmRoomStatus : public forms::FormOf<frmRoomStatus> {
public:
    frmRoomStatus() : FormOf("frmRoomStatus") {}

    // The board's columns, as the station's room procedure gives its fields.
    enum Column { RoomID = 2, Station = 3, Capacity = 4, BedsLeft = 5, RoomRate = 6, Status = 7, Accomodation = 8,
                  Amenities = 9, StatusID = 10 };

    controls::Picture *picBanner = nullptr;
    controls::Label *lblTitle = nullptr;
    std::vector<controls::Picture *> imgLegend; // (1) "Exit"
    controls::FlexGrid *mshFlexRooms = nullptr;
    controls::Label *lblMsg = nullptr;

    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

    // The board read anew, with the room of that ID as its current row (the first row when it is gone).
    void Show_Room(const QString &roomId);

protected:
    void build(QWidget *window) override;

private:
    void Load_Rooms();
    void Update_Room();
};

} // namespace caretide
