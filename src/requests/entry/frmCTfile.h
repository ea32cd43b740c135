#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "CT Scan Examinations": the CT scan examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmCTfile : public forms::FormOf<frmCTfile> {
public:
    frmCTfile() : FormOf("frmCTfile") {}

    controls::ListBox *lstListCT = nullptr;
    controls::TextBox *txtCtdept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdCTExit = nullptr;

    void cmdCTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
