#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The pharmacy request menu of the patient in the main window's header: the medicine request entry,
// returned medicines and take-home medicines. For now it shows the menu with its entries disabled; they
// come with the pharmacy requests' own work.
class frmPharmacyRequest : public forms::FormOf<frmPharmacyRequest> {
public:
    frmPharmacyRequest() : FormOf("frmPharmacyRequest") {}

    controls::Label *lblPharmacy = nullptr;
    std::vector<controls::CommandButton *> cmdRequest; // (0) transcription, (1) charge request, (2) close, (3) returns, (4) take-home

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
