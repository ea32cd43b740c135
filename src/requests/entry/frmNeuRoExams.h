#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Neurology Examinations": the neurology examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmNeuRoExams : public forms::FormOf<frmNeuRoExams> {
public:
    frmNeuRoExams() : FormOf("frmNeuRoExams") {}

    controls::ListBox *lstListNeuro = nullptr;
    controls::TextBox *txtNEDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdNEexit = nullptr;

    void cmdNEexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
