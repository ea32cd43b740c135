#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "PTExaminations": the rehabilitation (physical therapy) examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmPTFile : public forms::FormOf<frmPTFile> {
public:
    frmPTFile() : FormOf("frmPTFile") {}

    controls::ListBox *lstListPT = nullptr;
    controls::TextBox *txtPtDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdPTExit = nullptr;

    void cmdPTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
