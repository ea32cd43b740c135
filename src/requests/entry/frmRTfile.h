#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "Pulmonary Examinations": the pulmonary examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmRTfile : public forms::FormOf<frmRTfile> {
public:
    frmRTfile() : FormOf("frmRTfile") {}

    controls::ListBox *lstListRTS = nullptr;
    controls::TextBox *txtRTdept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdRTExit = nullptr;

    PickList picks{pulmonaryPicks};

    void lstListRTS_Click();
    void cmdRTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
