#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The pharmacy request menu of the patient in the main window's header: the medicine request entry
// (through the account's gate, with the supervisor's STAT bypass of a cash basis), the returned medicines
// and the take-home medicines, the last two as the hospital's settings allow. The transcription button
// is never shown.
class frmPharmacyRequest : public forms::FormOf<frmPharmacyRequest> {
public:
    frmPharmacyRequest() : FormOf("frmPharmacyRequest") {}

    controls::Label *lblPharmacy = nullptr;
    std::vector<controls::CommandButton *> cmdRequest; // (0) transcription, (1) charge request, (2) close, (3) returns, (4) take-home

    void Form_Load() override;
    void Form_Activate() override;
    void cmdRequest_Click(int Index);

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
