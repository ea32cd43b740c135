#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Ear Care Center and Eye Care Request Entry" for the admission in the main window's header. For now it
// shows the patient; the entry and its save come with the ear and eye care requests' own work.
class frmEyeCare : public forms::FormOf<frmEyeCare> {
public:
    frmEyeCare() : FormOf("frmEyeCare") {}

    controls::Label *lblPatient = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
