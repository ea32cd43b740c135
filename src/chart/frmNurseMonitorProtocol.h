#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// The hand-back of the monitoring-protocol list: a patient was picked, and his admission number.
extern bool blnProtocolPicked;
extern QString strProtocolAdmission;

// "Nurse Monitoring Protocol": the station's patients due for monitoring, from which the nurse picks one
// for the main window. For now the list is shown empty; its statement comes with the chart records.
class frmNurseMonitorProtocol : public forms::FormOf<frmNurseMonitorProtocol> {
public:
    frmNurseMonitorProtocol() : FormOf("frmNurseMonitorProtocol") {}

    controls::Label *lblTitle = nullptr;
    controls::FlexGrid *mshFlexList = nullptr;
    controls::CommandButton *cmdOk = nullptr;
    controls::CommandButton *cmdExit = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Pick_Patient();
};

} // namespace caretide
