#include "discharge/transfer/frmDischargeComm.h"

#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmDischargeComm::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(10800, 5400);
    centerOnScreen();
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("Discharge Menu"));
    lblTitle->setHeadingBand(forms::vbColor(0x800000));
    forms::placeTwips(lblTitle, 0, 0, 10800, 540);
    add(mshFlexDcrList, QStringLiteral("mshFlexDcrList"), window);
    mshFlexDcrList->setSelectionMode(controls::flexSelectionByRow);
    forms::placeTwips(mshFlexDcrList, 120, 660, 10560, 4080);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 9480, 4860, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

} // namespace caretide
