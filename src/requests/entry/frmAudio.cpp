#include "requests/entry/frmAudio.h"

#include "requests/entry/PickListWindow.h"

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
    layOutPickList(lstListAudio, txtAUDept, cmdAUexit);
    cmdAUexit->Click = [this] { cmdAUexit_Click(); };
}

void frmAudio::cmdAUexit_Click()
{
    Hide();
}

} // namespace caretide
