#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Pulmonary Examinations": the pulmonary examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmRTfile : public forms::FormOf<frmRTfile> {
public:
    frmRTfile() : FormOf("frmRTfile") {}

    controls::ListBox *lstListRTS = nullptr;
    controls::TextBox *txtRTdept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdRTExit = nullptr;

    void cmdRTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
