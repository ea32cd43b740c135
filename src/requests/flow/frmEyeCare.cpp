#include "requests/flow/frmEyeCare.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmEyeCare::build(QWidget *window)
{
    setCaption(QStringLiteral("Ear Care Center and Eye Care Request Entry"));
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

void frmEyeCare::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    // For now: the request entry comes here with the ear and eye care requests.
    lblPatient->setCaption(main.txtId->Text() + QStringLiteral("  ") + main.txtPatient->Text());
}

} // namespace caretide
