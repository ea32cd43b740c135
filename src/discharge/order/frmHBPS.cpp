#include "discharge/order/frmHBPS.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmHBPS::build(QWidget *window)
{
    setCaption(QStringLiteral("Discharge Order"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6000, 1800);
    centerOnScreen();
    add(lblPatient, QStringLiteral("lblPatient"), window);
    forms::placeTwips(lblPatient, 240, 240, 5520, 600);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 4560, 1140, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmHBPS::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    lblPatient->setCaption(main.txtId->Text() + QStringLiteral("  ") + main.txtPatient->Text());
}

} // namespace caretide
