#include "requests/entry/frmNeuRoExams.h"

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
    lstListNeuro->Click = [this] { lstListNeuro_Click(); };
    cmdNEexit->Click = [this] { cmdNEexit_Click(); };
}

void frmNeuRoExams::lstListNeuro_Click()
{
    picks.Click(*lstListNeuro);
}

void frmNeuRoExams::cmdNEexit_Click()
{
    picks.Close(*txtNEDept, *this);
}

} // namespace caretide
