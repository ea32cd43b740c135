/*
 * Builds the nuclear medicine pick-list window on the shared pick-list layout, then wires it to
 * picks: a list click goes to picks.Click, and Close passes txtNUDept and the window to
 * picks.Close.
 */
#include "requests/entry/frmNuclear.h"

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
    lstListNuclear->Click = [this] { lstListNuclear_Click(); };
    cmdNUexit->Click = [this] { cmdNUexit_Click(); };
    // The exit button is also the cancel button, so both ways end in picks.Close.
    setCancelButton(cmdNUexit);
}

void frmNuclear::lstListNuclear_Click()
{
    picks.Click(*lstListNuclear);
}

void frmNuclear::cmdNUexit_Click()
{
    picks.Close(*txtNUDept, *this);
}

} // namespace caretide
