/*
 * Edits one station user's rights. The catalogue fills a checked list once, at load. A search
 * fills a user grid laid over that list, and picking a row loads the user's stored rights as ticks
 * and unlocks the list and Save. Rights travel as a text of codes, each preceded by '|':
 * Load_UserRightsOfUser reads that text into ticks and cmdSave_Click writes ticks back as that
 * text. m_rightsRead records which user and which stored text the ticks came from, so Save refuses
 * a different typed code and writes only over that same stored text.
 */
#include "start/frmUserRights.h"

#include "common/WriteOverLoaded.h"
#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/NurseUsers.h"
#include "start/UserRights.h"
#include "start/modStart.h"

#include <QStringList>

namespace caretide {

namespace {

// A catalogue entry ends in its code; the blanks before it keep the code out of sight in the list.
QString codeOfEntry(const QString &entry)
{
    // The code is read from the last two characters, trimmed: an entry ending in blanks then '7'
    // gives '7', and one ending in '12' gives '12'.
    return Trim(entry.right(2));
}

} // namespace

void frmUserRights::build(QWidget *window)
{
    setCaption(QString());
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(6600, 6420);
    centerOnScreen();
    // Lets Form_KeyPress see every key before the focused control does.
    KeyPreview = true;

    add(lblTitle, QStringLiteral("lblTitle"), window);
    forms::placeTwips(lblTitle, 0, 0, 6600, 600);
    lblTitle->setCaption(QStringLiteral("Add/ Edit User Rights "));
    lblTitle->setHeadingBand(forms::vbColor(0x808000)); // the desktop's colour

    add(fraSearch, QStringLiteral("fraSearch"), window);
    fraSearch->setCaption(QStringLiteral("1. Search User"));
    forms::placeTwips(fraSearch, 120, 720, 6360, 900);
    add(txtEmployeeID, QStringLiteral("txtEmployeeID"), fraSearch);
    forms::placeTwips(txtEmployeeID, 180, 360, 1300, 315);
    add(cmdSearch, QStringLiteral("cmdSearch"), fraSearch);
    forms::placeTwips(cmdSearch, 1500, 345, 900, 345);
    cmdSearch->setCaption(QStringLiteral("Search"));
    add(txtEmployee, QStringLiteral("txtEmployee"), fraSearch);
    forms::placeTwips(txtEmployee, 2460, 360, 3720, 315);
    txtEmployee->setLocked(true);
    // No label names the two boxes; the list's columns do.
    txtEmployeeID->setAccessibleName(QStringLiteral("Employee Code"));
    txtEmployee->setAccessibleName(QStringLiteral("Employee Name"));

    add(fraRights, QStringLiteral("fraRights"), window);
    fraRights->setCaption(QStringLiteral("2. Select User Rights"));
    forms::placeTwips(fraRights, 120, 1740, 6360, 4020);
    add(chkSelectAll, QStringLiteral("chkSelectAll"), fraRights);
    chkSelectAll->setCaption(QStringLiteral("Select &All"));
    forms::placeTwips(chkSelectAll, 180, 300, 2000, 285);
    add(lstRights, QStringLiteral("lstRights"), fraRights);
    lstRights->setCheckBoxStyle(true);
    lstRights->setFont(QFont(QStringLiteral("Courier New"), 9));
    // Ticks are the list's selection; with the horizontal bar off, the code pushed 120 blanks past
    // its description stays out of view.
    lstRights->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    forms::placeTwips(lstRights, 180, 660, 6000, 3210);

    // The user list lies over the rights until a user is picked.
    add(fmeUsers, QStringLiteral("fmeUsers"), window);
    // Same place and size as fraRights, so the shown grid covers the rights list until Pick_User
    // hides it.
    forms::placeTwips(fmeUsers, 120, 1740, 6360, 4020);
    add(grdUsers, QStringLiteral("grdUsers"), fmeUsers);
    forms::placeTwips(grdUsers, 120, 240, 6120, 3660);
    grdUsers->setSelectionMode(controls::flexSelectionByRow);
    fmeUsers->QWidget::setVisible(false);

    add(cmdSave, QStringLiteral("cmdSave"), window);
    cmdSave->setCaption(QStringLiteral("&Save"));
    QFont saveFont = cmdSave->font();
    saveFont.setBold(true);
    cmdSave->setFont(saveFont);
    forms::placeTwips(cmdSave, 3960, 5880, 1200, 420);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 5280, 5880, 1200, 420);

    cmdSearch->Click = [this] { cmdSearch_Click(); };
    txtEmployeeID->KeyPress = [this](int &KeyAscii) { txtEmployeeID_KeyPress(KeyAscii); };
    txtEmployeeID->KeyDown = [this](int &KeyCode, int Shift) { txtEmployeeID_KeyDown(KeyCode, Shift); };
    grdUsers->DblClick = [this] { Pick_User(); };
    grdUsers->KeyPress = [this](int &KeyAscii) { grdUsers_KeyPress(KeyAscii); };
    chkSelectAll->Click = [this] { chkSelectAll_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdClose->Click = [this] { Unload(); };
    // Escape then presses Close, which unloads the form.
    setCancelButton(cmdClose);
}

void frmUserRights::Form_Load()
{
    // Cleared on every load, so Save is refused until a user is picked in this opening.
    m_rightsRead.reset();
    Load_RightsCatalogue();
    // The rights and Save stay disabled until Pick_User enables them.
    fraRights->QWidget::setEnabled(false);
    cmdSave->QWidget::setEnabled(false);
}

void frmUserRights::Form_KeyPress(int &KeyAscii)
{
    // Because KeyPreview is set, no control on the form ever receives an apostrophe.
    if (KeyAscii == '\'')
        KeyAscii = 0;
}

void frmUserRights::Load_RightsCatalogue()
{
    lstRights->Clear();
    const db::Recordset rs = rightsCatalogue();
    const int description = rs.fieldIndex(QStringLiteral("Description"));
    const int code = rs.fieldIndex(QStringLiteral("ItemID"));
    for (int r = 0; r < rs.recordCount(); ++r) {
        // Example: description 'Admit' and code '7' give 'Admit', 120 blanks, then '7';
        // codeOfEntry reads the code back from the end.
        lstRights->AddItem(textOf(rs.at(r, description)) + QString(120, u' ') + textOf(rs.at(r, code)));
    }
}

void frmUserRights::Search_NurseUsers()
{
    // The typed code is the filter; when listNurseUsers reports false, the grid's frame stays
    // shown but is disabled.
    if (!listNurseUsers(*grdUsers, *fmeUsers, txtEmployeeID->Text()))
        fmeUsers->QWidget::setEnabled(false); // an empty, greyed list
}

void frmUserRights::cmdSearch_Click()
{
    // The grid is shown over the rights on every search, also after a user was picked.
    fmeUsers->QWidget::setVisible(true);
    Search_NurseUsers();
}

void frmUserRights::txtEmployeeID_KeyPress(int &KeyAscii)
{
    if (KeyAscii != vbKeyReturn)
        return;
    // Zeroing the key keeps Enter out of the box; Enter searches as the button does.
    KeyAscii = 0;
    cmdSearch_Click();
}

void frmUserRights::txtEmployeeID_KeyDown(int &KeyCode, int)
{
    // Down moves into the grid only when the code cell of the first row under row 0 holds text, so
    // never into an empty list.
    if (KeyCode == vbKeyDown && !grdUsers->TextMatrix(1, 1).isEmpty())
        grdUsers->SetFocus();
}

void frmUserRights::grdUsers_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        Pick_User();
    }
}

void frmUserRights::Pick_User()
{
    // The boxes are filled first because Load_UserRightsOfUser reads the code back from
    // txtEmployeeID.
    txtEmployeeID->setText(grdUsers->TextMatrix(grdUsers->Row(), 1));
    txtEmployee->setText(grdUsers->TextMatrix(grdUsers->Row(), 2));
    Load_UserRightsOfUser();
    fmeUsers->QWidget::setVisible(false);
    fraRights->QWidget::setEnabled(true);
    cmdSave->QWidget::setEnabled(true);
}

void frmUserRights::Load_UserRightsOfUser()
{
    // A pick shows that user's rights alone, so a second user picked in the same opening is not saved
    // with the first one's ticks.
    for (int i = 0; i < lstRights->ListCount(); ++i)
        lstRights->setSelected(i, false);
    // Unchecked so the box matches the cleared ticks; the user's own rights are ticked below.
    chkSelectAll->setValue(vbUnchecked);

    const QString employeeId = Trim(txtEmployeeID->Text());
    const QString rights = userRightsText(employeeId);
    // Recorded before the length test, so a user with no stored rights is still the one Save may
    // write for, over that empty text.
    m_rightsRead = RightsRead{employeeId, rights};
    // Fewer than two characters cannot hold a '|' followed by a code, so nothing is ticked.
    if (rights.size() < 2)
        return;
    // Example: '|3|12' splits into '', '3', '12'; part 0 is skipped, and each code ticks only the
    // first entry that ends in it.
    const QStringList parts = rights.split(u'|');
    for (qsizetype p = 1; p < parts.size(); ++p) {
        for (int i = 0; i < lstRights->ListCount(); ++i) {
            if (codeOfEntry(lstRights->List(i)) == parts[p]) {
                lstRights->setSelected(i, true);
                break;
            }
        }
    }
}

void frmUserRights::chkSelectAll_Click()
{
    // Ticks or unticks every entry to match the box; entries changed by hand afterwards are not
    // tracked.
    const bool tick = chkSelectAll->Value() == vbChecked;
    for (int i = 0; i < lstRights->ListCount(); ++i)
        lstRights->setSelected(i, tick);
}

void frmUserRights::cmdSave_Click()
{
    QString rights;
    for (int i = 0; i < lstRights->ListCount(); ++i) {
        // Ticked codes join in list order, each after a '|', the form Load_UserRightsOfUser reads;
        // no ticks give an empty text.
        if (lstRights->Selected(i))
            rights += u'|' + codeOfEntry(lstRights->List(i));
    }
    const QString employeeId = Trim(txtEmployeeID->Text());
    // Empty when nobody is signed on.
    const QString savedBy = objSignOn ? objSignOn->EmployeeCode : QString();
    // The ticks are those of the user picked: a code typed over it afterwards is not given them unseen.
    if (!m_rightsRead || m_rightsRead->employeeId != employeeId) {
        // With no pick in this opening, the first user named in the message is empty.
        MsgBox(QStringLiteral("The rights shown are those of user ") + (m_rightsRead ? m_rightsRead->employeeId : QString()) +
                   QStringLiteral(", not of user ") + employeeId +
                   QStringLiteral(". Nothing was saved: search for the user and pick it from the list to see and change its rights."),
               vbExclamation, QStringLiteral("Notification"));
        return;
    }
    // Written only over the rights they were ticked from.
    const auto outcome = writeOverLoadedRow(m_rightsRead->rights, [&] { return lockedUserRightsText(employeeId); },
                                            [&] { saveUserRights(employeeId, rights, savedBy); });
    if (!outcome.written) {
        tellChangedMeanwhile(ChangedMeanwhile(QStringLiteral("The rights of this user were changed at another terminal meanwhile.")));
        Load_UserRightsOfUser();
        return;
    }
    MsgBox(QStringLiteral("User Rights successfully updated!"), vbInformation, QStringLiteral("Notification"));
    // The form closes only after a successful write.
    Unload();
}

} // namespace caretide
