/*
 * Builds the CT scan pick list window and hands its list clicks and its Close to the shared
 * PickList for ctScanPicks, which checks, prices and writes the orders.
 */
#include "requests/entry/frmAudio.h"

namespace caretide {

void frmAudio::build(QWidget *window)
{
    setCaption(QStringLiteral("Audiometry Examinations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListAudio, QStringLiteral("lstListAudio"), window);
    add(txtAUDept, QStringLiteral("txtAUDept"), window);
    add(cmdAUexit, QStringLiteral("cmdAUexit"), window);
    // Comes after the three add calls, which give these members their controls before they are
    // laid out and wired.
    layOutPickList(lstListAudio, txtAUDept, cmdAUexit);
    lstListAudio->Click = [this] { lstListAudio_Click(); };
    cmdAUexit->Click = [this] { cmdAUexit_Click(); };
    // Escape takes the same Close path.
    setCancelButton(cmdAUexit);
}

void frmAudio::lstListAudio_Click()
{
    picks.Click(*lstListAudio);
}

void frmAudio::cmdAUexit_Click()
{
    picks.Close(*txtAUDept, *this);
}

} // namespace caretide
