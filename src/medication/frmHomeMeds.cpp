#include "medication/frmHomeMeds.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmHomeMeds::build(QWidget *window)
{
    setCaption(QStringLiteral("Take Home Medicines"));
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

void frmHomeMeds::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    // For now: the take-home entry and its list come here with the take-home medicines' own work.
    lblPatient->setCaption(main.txtId->Text() + QStringLiteral("  ") + main.txtPatient->Text());
}

} // namespace caretide
