#include "requests/entry/frmHeart.h"

#include "requests/entry/PickListWindow.h"

namespace caretide {

void frmHeart::build(QWidget *window)
{
    setCaption(QStringLiteral("Heart Station Examinations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListHS, QStringLiteral("lstListHS"), window);
    add(txtHSDept, QStringLiteral("txtHSDept"), window);
    add(cmdHSexit, QStringLiteral("cmdHSexit"), window);
    layOutPickList(lstListHS, txtHSDept, cmdHSexit);
    cmdHSexit->Click = [this] { cmdHSexit_Click(); };
}

void frmHeart::cmdHSexit_Click()
{
    Hide();
}

} // namespace caretide
