#include "requests/entry/frmPTFile.h"

#include "requests/entry/PickListWindow.h"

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
    cmdPTExit->Click = [this] { cmdPTExit_Click(); };
}

void frmPTFile::cmdPTExit_Click()
{
    Hide();
}

} // namespace caretide
