#include "requests/entry/frmCTfile.h"

#include "requests/entry/PickListWindow.h"

namespace caretide {

void frmCTfile::build(QWidget *window)
{
    setCaption(QStringLiteral("CT Scan Examinations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListCT, QStringLiteral("lstListCT"), window);
    add(txtCtdept, QStringLiteral("txtCtdept"), window);
    add(cmdCTExit, QStringLiteral("cmdCTExit"), window);
    layOutPickList(lstListCT, txtCtdept, cmdCTExit);
    cmdCTExit->Click = [this] { cmdCTExit_Click(); };
}

void frmCTfile::cmdCTExit_Click()
{
    Hide();
}

} // namespace caretide
