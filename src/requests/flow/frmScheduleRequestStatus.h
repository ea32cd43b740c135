#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// "List of OR Schedule Requests": the station's operation schedule requests, those the operating room
// confirmed in dark blue and the revoked ones in red; the nurse revokes an open one here.
class frmScheduleRequestStatus : public forms::FormOf<frmScheduleRequestStatus> {
public:
    frmScheduleRequestStatus() : FormOf("frmScheduleRequestStatus") {}

    controls::Frame *fraPendingRequest = nullptr;
    controls::FlexGrid *mshflexPending = nullptr;
    std::vector<controls::CommandButton *> cmdPending; // (1) "&Revoke", (2) "&Close"
    controls::Label *lblRecNo = nullptr;
    controls::Label *lblRecNum = nullptr;
    controls::Label *lblHint = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void cmdPending_Click(int Index);
    void mshflexPending_Click();
    void mshflexPending_EnterCell();
    void Paint_ScheduleRequests();
    void Revoke_ScheduleRequest();
};

} // namespace caretide
