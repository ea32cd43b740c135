#include "requests/entry/frmRTfile.h"

#include "requests/entry/PickListWindow.h"

namespace caretide {

void frmRTfile::build(QWidget *window)
{
    setCaption(QStringLiteral("Pulmonary Examinations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListRTS, QStringLiteral("lstListRTS"), window);
    add(txtRTdept, QStringLiteral("txtRTdept"), window);
    add(cmdRTExit, QStringLiteral("cmdRTExit"), window);
    layOutPickList(lstListRTS, txtRTdept, cmdRTExit);
    cmdRTExit->Click = [this] { cmdRTExit_Click(); };
}

void frmRTfile::cmdRTExit_Click()
{
    Hide();
}

} // namespace caretide
