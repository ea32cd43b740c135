#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Height and Weight Entry" of the admission in the main window's header. For now it shows the
// header's height and weight and closes; the entry and its save come with the chart records' work.
class frmHtWt : public forms::FormOf<frmHtWt> {
public:
    frmHtWt() : FormOf("frmHtWt") {}

    controls::Label *lblCurrent = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
