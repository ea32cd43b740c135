#include "chart/frmHtWt.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmHtWt::build(QWidget *window)
{
    setCaption(QStringLiteral("Height and Weight Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(4200, 1500);
    centerOnScreen();
    add(lblCurrent, QStringLiteral("lblCurrent"), window);
    forms::placeTwips(lblCurrent, 240, 240, 3720, 300);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 2760, 840, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmHtWt::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    lblCurrent->setCaption(QStringLiteral("Ht. ") + main.txtHt->Text() + QStringLiteral(" cm.   Wt. ") + main.txtWt->Text() + QStringLiteral(" kg."));
}

} // namespace caretide
