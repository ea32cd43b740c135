#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "Nuclear Medicine Examinations": the nuclear medicine examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmNuclear : public forms::FormOf<frmNuclear> {
public:
    frmNuclear() : FormOf("frmNuclear") {}

    controls::ListBox *lstListNuclear = nullptr;
    controls::TextBox *txtNUDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdNUexit = nullptr;

    PickList picks{nuclearPicks};

    void lstListNuclear_Click();
    void cmdNUexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
