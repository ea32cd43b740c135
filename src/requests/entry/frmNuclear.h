#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Nuclear Medicine Examinations": the nuclear medicine examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmNuclear : public forms::FormOf<frmNuclear> {
public:
    frmNuclear() : FormOf("frmNuclear") {}

    controls::ListBox *lstListNuclear = nullptr;
    controls::TextBox *txtNUDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdNUexit = nullptr;

    void cmdNUexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
