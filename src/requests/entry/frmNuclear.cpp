#include "requests/entry/frmNuclear.h"

#include "requests/entry/PickListWindow.h"

namespace caretide {

void frmNuclear::build(QWidget *window)
{
    setCaption(QStringLiteral("Nuclear Medicine Examinations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListNuclear, QStringLiteral("lstListNuclear"), window);
    add(txtNUDept, QStringLiteral("txtNUDept"), window);
    add(cmdNUexit, QStringLiteral("cmdNUexit"), window);
    layOutPickList(lstListNuclear, txtNUDept, cmdNUexit);
    cmdNUexit->Click = [this] { cmdNUexit_Click(); };
}

void frmNuclear::cmdNUexit_Click()
{
    Hide();
}

} // namespace caretide
