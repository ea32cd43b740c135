#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Discharge Order": the nurse's discharge order (processing sheet) of the admission in the main
// window's header. For now it shows the admission and closes; the order itself comes with the discharge
// order's work.
class frmHBPS : public forms::FormOf<frmHBPS> {
public:
    frmHBPS() : FormOf("frmHBPS") {}

    controls::Label *lblPatient = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
