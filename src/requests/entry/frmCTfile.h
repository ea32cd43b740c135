#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "CT Scan Examinations": the CT scan examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmCTfile : public forms::FormOf<frmCTfile> {
public:
    frmCTfile() : FormOf("frmCTfile") {}

    controls::ListBox *lstListCT = nullptr;
    controls::TextBox *txtCtdept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdCTExit = nullptr;

    PickList picks{ctScanPicks};

    void lstListCT_Click();
    void cmdCTExit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
