/*
 * Builds the pulmonary pick-list window on the common pick-list size and layout; a list click goes
 * to picks.Click, and the exit button calls picks.Close with txtRTdept and the window.
 */
#include "requests/entry/frmRTfile.h"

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
    lstListRTS->Click = [this] { lstListRTS_Click(); };
    cmdRTExit->Click = [this] { cmdRTExit_Click(); };
    // The exit button doubles as the cancel button.
    setCancelButton(cmdRTExit);
}

void frmRTfile::lstListRTS_Click()
{
    picks.Click(*lstListRTS);
}

void frmRTfile::cmdRTExit_Click()
{
    picks.Close(*txtRTdept, *this);
}

} // namespace caretide
