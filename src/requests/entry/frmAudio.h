#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "Audiometry Examinations": the audiometry examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmAudio : public forms::FormOf<frmAudio> {
public:
    frmAudio() : FormOf("frmAudio") {}

    controls::ListBox *lstListAudio = nullptr;
    controls::TextBox *txtAUDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdAUexit = nullptr;

    PickList picks{audiometryPicks};

    void lstListAudio_Click();
    void cmdAUexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
