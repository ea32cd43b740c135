#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// The room board of the station ("ROOM STATUS"). For now it shows its heading and an empty board that
// closes; the rooms and their status update come with the room board's own work.
class frmRoomStatus : public forms::FormOf<frmRoomStatus> {
public:
    frmRoomStatus() : FormOf("frmRoomStatus") {}

    controls::Label *lblTitle = nullptr;
    controls::FlexGrid *mshFlexRooms = nullptr;
    controls::CommandButton *cmdExit = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
