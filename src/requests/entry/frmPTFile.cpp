/*
 * Builds the rehabilitation pick-list window and forwards its two events to the owned PickList:
 * list clicks go to picks.Click, and the exit button passes txtPtDept and this window to
 * picks.Close.
 */
#include "requests/entry/frmPTFile.h"

namespace caretide {

void frmPTFile::build(QWidget *window)
{
    setCaption(QStringLiteral("PTExaminations"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListPT, QStringLiteral("lstListPT"), window);
    add(txtPtDept, QStringLiteral("txtPtDept"), window);
    add(cmdPTExit, QStringLiteral("cmdPTExit"), window);
    layOutPickList(lstListPT, txtPtDept, cmdPTExit);
    lstListPT->Click = [this] { lstListPT_Click(); };
    cmdPTExit->Click = [this] { cmdPTExit_Click(); };
    // Cancelling the window runs the exit button's handler.
    setCancelButton(cmdPTExit);
}

void frmPTFile::lstListPT_Click()
{
    picks.Click(*lstListPT);
}

void frmPTFile::cmdPTExit_Click()
{
    picks.Close(*txtPtDept, *this);
}

} // namespace caretide
