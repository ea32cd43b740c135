#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "Neurology Examinations": the neurology examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmNeuRoExams : public forms::FormOf<frmNeuRoExams> {
public:
    frmNeuRoExams() : FormOf("frmNeuRoExams") {}

    controls::ListBox *lstListNeuro = nullptr;
    controls::TextBox *txtNEDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdNEexit = nullptr;

    PickList picks{neurologyPicks};

    void lstListNeuro_Click();
    void cmdNEexit_Click();
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
