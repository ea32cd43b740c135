#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"
#include "requests/entry/PickListWindow.h"

namespace caretide {

// "Heart Station Examinations": the heart station examinations, one line each with a check box, which the main window's
// reset fills and the other-departments list opens. A tick orders the examination, an untick takes
// the order out; "&Close" unticks the department in the other-departments list and hides the window.
class frmHeart : public forms::FormOf<frmHeart> {
public:
    frmHeart() : FormOf("frmHeart") {}

    controls::ListBox *lstListHS = nullptr;
    controls::TextBox *txtHSDept = nullptr; // the other-departments line that opened the window
    controls::CommandButton *cmdHSexit = nullptr;

    PickList picks{heartStationPicks};

    void lstListHS_Click();
    void cmdHSexit_Click();

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
