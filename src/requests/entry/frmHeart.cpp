/*
 * Builds the heart station pick-list window and passes its events to the PickList it owns: a click
 * on the list goes to picks.Click, and Close hands picks.Close the department box and this window.
 */
#include "requests/entry/frmHeart.h"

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
    lstListHS->Click = [this] { lstListHS_Click(); };
    cmdHSexit->Click = [this] { cmdHSexit_Click(); };
    // Registered as the cancel button, so cancelling runs the same close path.
    setCancelButton(cmdHSexit);
}

void frmHeart::lstListHS_Click()
{
    picks.Click(*lstListHS);
}

void frmHeart::cmdHSexit_Click()
{
    picks.Close(*txtHSDept, *this);
}

} // namespace caretide
