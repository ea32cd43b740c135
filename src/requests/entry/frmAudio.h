#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Audiometry Examinations": the audiometry examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmAudio : public forms::FormOf<frmAudio> {
public:
    frmAudio() : FormOf("frmAudio") {}

    controls::ListBox *lstListAudio = nullptr;
    controls::TextBox *txtAUDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdAUexit = nullptr;

    void cmdAUexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
