#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class FlexGrid;
}

// The station patient list, from which the nurse chooses the patient whose chart the main window
// opens, or leaves the station. For now a plain list of the station's confined patients; its search,
// colours, alerts, polls and report menus come with the patient list's own work.
class frmPatientList : public forms::FormOf<frmPatientList> {
public:
    frmPatientList() : FormOf("frmPatientList") {}

    controls::FlexGrid *MSHFlexGrid1 = nullptr;
    controls::CommandButton *cmdExitStation = nullptr;

    // The exit flag: raised by "Exit Station", lowered by the main window once it has read it. It
    // outlives the window's unloading.
    void setCLICKEDExit(bool value) { m_exit = value; }
    bool blnExit() const { return m_exit; }

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Choose_Patient(bool resetTab);
    void Exit_Station();
    bool m_exit = false;
};

} // namespace caretide
