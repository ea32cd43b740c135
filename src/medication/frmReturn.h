#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Returned Medicines" of the admission PatientID, for a return (ReturnOrAdjustment 1) or an adjustment.
// For now it shows the admission; the returns' entry and posting come with the returned medicines' own
// work.
class frmReturn : public forms::FormOf<frmReturn> {
public:
    frmReturn() : FormOf("frmReturn") {}

    QString PatientID;
    int ReturnOrAdjustment = 0;

    controls::Label *lblPatient = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
