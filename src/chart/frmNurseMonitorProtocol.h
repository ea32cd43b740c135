#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

namespace controls {
class FlexGrid;
}

// The hand-back of the monitoring-protocol list: a patient was picked, and his admission number. The
// number keeps its last value until the next pick.
extern bool blnProtocolPicked;
extern QString strProtocolAdmission;

// "Nurse Monitoring Protocol": the station's patients due for monitoring as of the server's clock, read
// again each time the window becomes active, from which the nurse picks one for the main window.
class frmNurseMonitorProtocol : public forms::FormOf<frmNurseMonitorProtocol> {
public:
    frmNurseMonitorProtocol() : FormOf("frmNurseMonitorProtocol") {}

    controls::Label *lblTitle = nullptr;
    controls::Picture *imgTitle = nullptr;
    std::vector<controls::Picture *> imgLegend; // (1) "Exit"
    controls::FlexGrid *mshFlexList = nullptr;   // column 2: the admission number
    controls::Label *lblRecNo = nullptr;
    controls::Label *lblRecNum = nullptr;
    controls::CommandButton *cmdOk = nullptr;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Load_ProtocolPatients();

protected:
    void build(QWidget *window) override;

private:
    void Pick_Patient();
};

} // namespace caretide
