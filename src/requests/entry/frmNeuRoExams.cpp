#include "requests/entry/frmNeuRoExams.h"

#include "platform/forms/VbConstants.h"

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
    setCancelButton(cmdNEexit);
}

void frmNeuRoExams::lstListNeuro_Click()
{
    picks.Click(*lstListNeuro);
}

void frmNeuRoExams::cmdNEexit_Click()
{
    picks.Close(*txtNEDept, *this);
}

// The window's close box does what "&Close" does: an unloaded window would lose its ticks while their
// orders stay, and the department's line would stay ticked.
void frmNeuRoExams::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode != vbFormControlMenu)
        return;
    Cancel = 1;
    cmdNEexit_Click();
}

} // namespace caretide
