#include "medication/frmReturn.h"

#include "platform/forms/Twips.h"

namespace caretide {

void frmReturn::build(QWidget *window)
{
    setCaption(QStringLiteral("Returned Medicines"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6000, 1500);
    centerOnScreen();
    add(lblPatient, QStringLiteral("lblPatient"), window);
    forms::placeTwips(lblPatient, 240, 240, 5520, 300);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 4560, 840, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmReturn::Form_Load()
{
    // For now: the returned medicines' entry and posting come here with their own work.
    lblPatient->setCaption(PatientID);
}

} // namespace caretide
