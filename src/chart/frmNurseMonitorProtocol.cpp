#include "chart/frmNurseMonitorProtocol.h"

#include "platform/controls/FlexGrid.h"
#include "platform/forms/Twips.h"

namespace caretide {

bool blnProtocolPicked = false;
QString strProtocolAdmission;

void frmNurseMonitorProtocol::build(QWidget *window)
{
    setCaption(QStringLiteral("Nurse Monitoring Protocol"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11400, 6600);
    centerOnScreen();

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("Nurse Monitoring Protocol"));
    lblTitle->setHeadingBand(forms::Colors::blue());
    forms::placeTwips(lblTitle, 0, 0, 11400, 660);

    add(mshFlexList, QStringLiteral("mshFlexList"), window);
    forms::placeTwips(mshFlexList, 120, 780, 11160, 5040);
    mshFlexList->setSelectionMode(controls::flexSelectionByRow);
    mshFlexList->DblClick = [this] { Pick_Patient(); };
    mshFlexList->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn)
            Pick_Patient();
    };

    add(cmdOk, QStringLiteral("cmdOk"), window);
    cmdOk->setCaption(QStringLiteral("&Ok"));
    forms::placeTwips(cmdOk, 8700, 6000, 1200, 420);
    cmdOk->Click = [this] { Pick_Patient(); };
    add(cmdExit, QStringLiteral("cmdExit"), window);
    cmdExit->setCaption(QStringLiteral("Exit"));
    forms::placeTwips(cmdExit, 10020, 6000, 1200, 420);
    cmdExit->Click = [this] { Unload(); };
}

void frmNurseMonitorProtocol::Form_Load()
{
    blnProtocolPicked = false;
    mshFlexList->Clear();
    mshFlexList->setRows(2);
    mshFlexList->setCols(3);
}

void frmNurseMonitorProtocol::Pick_Patient()
{
    blnProtocolPicked = true;
    strProtocolAdmission = mshFlexList->TextMatrix(mshFlexList->Row(), 2);
    Unload();
}

} // namespace caretide
