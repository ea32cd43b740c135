/*
 * Builds the audiometry pick list window and hands its list clicks and its Close to the shared
 * PickList for audiometryPicks, which checks, prices and writes the orders.
 */
#include "requests/entry/frmCTfile.h"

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
    // Comes after the three add calls, which give these members their controls before they are
    // laid out and wired.
    layOutPickList(lstListCT, txtCtdept, cmdCTExit);
    lstListCT->Click = [this] { lstListCT_Click(); };
    cmdCTExit->Click = [this] { cmdCTExit_Click(); };
    // Escape takes the same Close path.
    setCancelButton(cmdCTExit);
}

void frmCTfile::lstListCT_Click()
{
    picks.Click(*lstListCT);
}

void frmCTfile::cmdCTExit_Click()
{
    picks.Close(*txtCtdept, *this);
}

} // namespace caretide
