#pragma once

#include "mainwindow/stationviews_data.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// "Update Room Status": the board's current room, whose status the nurse changes while it has free beds.
class frmUpdateRoom : public forms::FormOf<frmUpdateRoom> {
public:
    frmUpdateRoom() : FormOf("frmUpdateRoom") {}

    controls::Label *lblTitle = nullptr;
    std::vector<controls::Picture *> imgLegend; // (1) "Exit"
    std::vector<controls::Label *> lblCaption;
    std::vector<controls::Label *> lblDescription; // (0) room, (1) station, (2) capacity, (3) beds left, (4) accommodation
    controls::ComboBox *cboStatus = nullptr;       // the statuses by name; each entry's data is its status ID
    controls::CommandButton *cmdOption = nullptr;  // "Update"

    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void Fill_Room();
    void cmdOption_Click();

    RoomOnBoard m_roomRead; // the room as the dialog was filled with it, which Update writes over
};

} // namespace caretide
