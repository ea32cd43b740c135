#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Take Home Medicines" of the admission in the main window's header. For now it shows the patient; the
// take-home entry, its list and its save come with the take-home medicines' own work.
class frmHomeMeds : public forms::FormOf<frmHomeMeds> {
public:
    frmHomeMeds() : FormOf("frmHomeMeds") {}

    controls::Label *lblPatient = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
