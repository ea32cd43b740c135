#include "medication/frmCSREntry.h"

#include "mainwindow/frmFinal.h"
#include "platform/forms/Twips.h"
#include "requests/entry/RequestValues.h"

namespace caretide {

void frmCSREntry::build(QWidget *window)
{
    setCaption(QStringLiteral("Central Supply Request Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6000, 1800);
    centerOnScreen();
    add(lblPatient, QStringLiteral("lblPatient"), window);
    forms::placeTwips(lblPatient, 240, 240, 5520, 300);
    add(lblStat, QStringLiteral("lblStat"), window);
    forms::placeTwips(lblStat, 240, 600, 5520, 300);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 4560, 1140, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmCSREntry::Form_Load()
{
    frmFinal &main = frmFinal::instance().loaded();
    // For now: the entry grid and its save come here with the central-supply request entry.
    lblPatient->setCaption(main.txtId->Text() + QStringLiteral("  ") + main.txtPatient->Text());
    lblStat->setCaption(blnCashBasisBypass ? QStringLiteral("STAT requests (cash basis bypassed)") : QString());
}

} // namespace caretide
