#include "start/frmUser.h"

#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Twips.h"
#include "start/NurseUsers.h"
#include "start/modStart.h"

namespace caretide {

QString strPickedUserCode;
QString strPickedUserName;

void frmUser::build(QWidget *window)
{
    setCaption(QStringLiteral("List Of Users"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(6600, 5400);
    centerOnScreen();
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    forms::placeTwips(lblTitle, 0, 0, 6600, 600);
    lblTitle->setCaption(QStringLiteral("List Of Users"));
    lblTitle->setHeadingBand(forms::Colors::blue());

    add(txtEmployeeID, QStringLiteral("txtEmployeeID"), window);
    forms::placeTwips(txtEmployeeID, 120, 780, 1300, 315);
    add(cmdSearch, QStringLiteral("cmdSearch"), window);
    forms::placeTwips(cmdSearch, 1440, 765, 900, 345);
    cmdSearch->setCaption(QStringLiteral("Search"));
    add(txtEmployee, QStringLiteral("txtEmployee"), window);
    forms::placeTwips(txtEmployee, 2400, 780, 4080, 315);
    txtEmployee->setLocked(true);
    // No label names the two boxes; the list's columns do.
    txtEmployeeID->setAccessibleName(QStringLiteral("Employee Code"));
    txtEmployee->setAccessibleName(QStringLiteral("Employee Name"));

    add(fmeUsers, QStringLiteral("fmeUsers"), window);
    forms::placeTwips(fmeUsers, 120, 1200, 6360, 3480);
    add(grdUsers, QStringLiteral("grdUsers"), fmeUsers);
    forms::placeTwips(grdUsers, 120, 240, 6120, 3120);
    grdUsers->setSelectionMode(controls::flexSelectionByRow);

    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 5280, 4860, 1200, 420);

    cmdSearch->Click = [this] { Search_NurseUsers(); };
    txtEmployeeID->KeyPress = [this](int &KeyAscii) { txtEmployeeID_KeyPress(KeyAscii); };
    txtEmployeeID->KeyDown = [this](int &KeyCode, int Shift) { txtEmployeeID_KeyDown(KeyCode, Shift); };
    grdUsers->DblClick = [this] { grdUsers_DblClick(); };
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

void frmUser::Form_Load()
{
    txtEmployeeID->setText(QString());
    txtEmployee->setText(QString());
    strPickedUserCode.clear();
    strPickedUserName.clear();
}

void frmUser::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

void frmUser::Search_NurseUsers()
{
    listNurseUsers(*grdUsers, *fmeUsers, txtEmployeeID->Text()); // nobody found: an empty, greyed list stays in view
}

void frmUser::txtEmployeeID_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn)
        return;
    KeyAscii = 0;
    Search_NurseUsers();
}

void frmUser::txtEmployeeID_KeyDown(int &KeyCode, int)
{
    if (KeyCode == vbKeyDown && !grdUsers->TextMatrix(1, 1).isEmpty())
        grdUsers->SetFocus();
}

void frmUser::grdUsers_DblClick()
{
    txtEmployeeID->setText(grdUsers->TextMatrix(grdUsers->Row(), 1));
    txtEmployee->setText(grdUsers->TextMatrix(grdUsers->Row(), 2));
    strPickedUserCode = grdUsers->TextMatrix(grdUsers->Row(), 1);
    strPickedUserName = grdUsers->TextMatrix(grdUsers->Row(), 2);
    Unload();
}

namespace {
const ProgramStateReset pickedUserReset([] {
    strPickedUserCode.clear();
    strPickedUserName.clear();
});
} // namespace

} // namespace caretide
