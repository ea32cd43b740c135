#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Heart Station Examinations": the heart station examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. For now "&Close" only hides the window; the ticks
// that order the examinations come with the department pick lists.
class frmHeart : public forms::FormOf<frmHeart> {
public:
    frmHeart() : FormOf("frmHeart") {}

    controls::ListBox *lstListHS = nullptr;
    controls::TextBox *txtHSDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdHSexit = nullptr;

    void cmdHSexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
