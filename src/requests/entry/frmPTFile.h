#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "PTExaminations": the rehabilitation (physical therapy) examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmPTFile : public forms::FormOf<frmPTFile> {
public:
    frmPTFile() : FormOf("frmPTFile") {}

    controls::ListBox *lstListPT = nullptr;
    controls::TextBox *txtPtDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdPTExit = nullptr;

    PickList picks{rehabilitationPicks};

    void lstListPT_Click();
    void cmdPTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
