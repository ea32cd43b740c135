#include "medication/frmStopMeds.h"

#include "mainwindow/frmFinal.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmStopMeds::build(QWidget *window)
{
    setCaption(QStringLiteral("List of Medicines for Unit Dose"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(8400, 4800);
    centerOnScreen();
    add(lblPatient, QStringLiteral("lblPatient"), window);
    forms::placeTwips(lblPatient, 120, 120, 8160, 300);
    add(mshflexMeds, QStringLiteral("mshflexMeds"), window);
    forms::placeTwips(mshflexMeds, 120, 480, 8160, 3600);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 7080, 4200, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmStopMeds::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    lblPatient->setCaption(main.txtId->Text() + QStringLiteral("  ") + main.txtPatient->Text());
    // For now: the admission's unit-dose medicines are listed here once their statement exists.
    mshflexMeds->setEnabled(false);
}

} // namespace caretide
