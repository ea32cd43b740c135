#include "requests/entry/frmNeuRoExams.h"

#include "requests/entry/PickListWindow.h"

namespace caretide {

void frmNeuRoExams::build(QWidget *window)
{
    setCaption(QStringLiteral("Neurology Examinations"));
    setBorder(Border::FixedDialog, true);
    setClientSizeTwips(PickListWidth, PickListHeight);
    centerOnScreen();
    add(lstListNeuro, QStringLiteral("lstListNeuro"), window);
    add(txtNEDept, QStringLiteral("txtNEDept"), window);
    add(cmdNEexit, QStringLiteral("cmdNEexit"), window);
    layOutPickList(lstListNeuro, txtNEDept, cmdNEexit);
    cmdNEexit->Click = [this] { cmdNEexit_Click(); };
}

void frmNeuRoExams::cmdNEexit_Click()
{
    Hide();
}

} // namespace caretide
