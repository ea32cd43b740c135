#include "start/frmSupervisorAccessCode.h"

#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Keys.h"
#include "platform/forms/Twips.h"
#include "start/Validation.h"
#include "start/modStart.h"
#include "start/modEncryption.h"

#include <QStyle>

namespace caretide {

void frmSupervisorAccessCode::build(QWidget *window)
{
    setBorder(Border::None, false);
    setClientSizeTwips(4500, 2940);
    centerOnScreen();

    add(lblHeading, QStringLiteral("lblHeading"), window);
    lblHeading->setCaption(QStringLiteral("Supervisor Access Code Entry"));
    lblHeading->setHeadingBand(forms::Colors::blue());
    lblHeading->setIndent(forms::twipsToPixels(120));
    forms::placeTwips(lblHeading, 0, 0, 4500, 450);

    add(lblSignIn, QStringLiteral("lblSignIn"), window);
    lblSignIn->setCaption(QStringLiteral("Please sign in to validate user........"));
    forms::placeTwips(lblSignIn, 120, 540, 4260, 255);

    add(lblUserID, QStringLiteral("lblUserID"), window);
    lblUserID->setCaption(QStringLiteral("User ID/Code"));
    forms::placeTwips(lblUserID, 120, 1005, 1400, 255);
    add(txtUserID, QStringLiteral("txtUserID"), window);
    forms::placeTwips(txtUserID, 1560, 960, 2820, 345);

    add(lblAccessCode, QStringLiteral("lblAccessCode"), window);
    lblAccessCode->setCaption(QStringLiteral("User Password"));
    forms::placeTwips(lblAccessCode, 120, 1500, 1400, 255);
    add(txtAccessCode, QStringLiteral("txtAccessCode"), window);
    txtAccessCode->setPasswordChar(QStringLiteral("*"));
    txtAccessCode->setMaxLength(PasswordMaxLength);
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // shows "*"
    forms::placeTwips(txtAccessCode, 1560, 1455, 2820, 345);

    const char *captions[] = {"OK", "Close"};
    for (int i = 0; i < 2; ++i) {
        addAt(cmdOption, i, QStringLiteral("cmdOption"), window);
        cmdOption[static_cast<size_t>(i)]->setCaption(QLatin1String(captions[i]));
        forms::placeTwips(cmdOption[static_cast<size_t>(i)], 1920 + i * 1260, 2220, 1200, 450);
        cmdOption[static_cast<size_t>(i)]->Click = [this, i] { cmdOption_Click(i); };
    }

    // The reason frame belongs to the window, but nothing in the program shows it.
    add(fraRemarks, QStringLiteral("fraRemarks"), window);
    fraRemarks->setCaption(QStringLiteral("Reason"));
    forms::placeTwips(fraRemarks, 120, 3060, 4260, 1020);
    add(txtRemarks, QStringLiteral("txtRemarks"), fraRemarks);
    forms::placeTwips(txtRemarks, 120, 270, 3600, 660);
    add(Command1, QStringLiteral("Command1"), fraRemarks);
    Command1->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Command1->setToolTipText(QStringLiteral("Search CM Remarks"));
    forms::placeTwips(Command1, 3780, 390, 390, 390);
    fraRemarks->widget()->setEnabled(false);
    fraRemarks->widget()->setVisible(false);

    KeyPreview = true;
    txtUserID->KeyPress = [this](int &KeyAscii) { txtUserID_KeyPress(KeyAscii); };
    txtAccessCode->KeyPress = [this](int &KeyAscii) { txtAccessCode_KeyPress(KeyAscii); };
    Command1->Click = [this] { Command1_Click(); };
}

void frmSupervisorAccessCode::Form_Load()
{
    strSupervisorID.clear();
    strCancelReason.clear();
}

void frmSupervisorAccessCode::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == 39) {
        KeyAscii = 0;
    } else if (KeyAscii == vbKeyEscape) {
        KeyAscii = 0;
        cmdOption_Click(1);
    }
}

// Without a control box the window frame cannot close it.
void frmSupervisorAccessCode::Form_QueryUnload(int &Cancel, int UnloadMode)
{
    if (UnloadMode == vbFormControlMenu)
        Cancel = 1;
}

void frmSupervisorAccessCode::txtUserID_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        forms::SendTab(txtUserID);
    }
}

void frmSupervisorAccessCode::txtAccessCode_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn) {
        KeyAscii = 0;
        cmdOption_Click(0);
    }
}

void frmSupervisorAccessCode::cmdOption_Click(int Index)
{
    if (Index == 0) {
        if (isSignedOnUser(txtUserID->Text())) {
            // An approval is another's: the nurse at the terminal cannot approve her own request.
            txtAccessCode->clear();
            MsgBox(QStringLiteral("The supervisor must be another user than the one signed on at this terminal."), vbInformation,
                   QStringLiteral("Notification!"));
            strSupervisorID.clear();
        } else if (Validate_User()) {
            strSupervisorID = Trim(txtUserID->Text());
            strCancelReason = QStringLiteral("Allowed ");
        } else {
            showUnauthorizedUser();
            strSupervisorID.clear();
        }
    } else {
        strSupervisorID.clear();
        strCancelReason.clear();
    }
    Unload();
}

void frmSupervisorAccessCode::Command1_Click()
{
    txtRemarks->setText(addPickedCMRemark(txtRemarks->Text()));
}

bool frmSupervisorAccessCode::isSignedOnUser(const QString &userID)
{
    // The server compares user IDs without regard to case or trailing blanks.
    return objSignOn && Trim(userID).compare(Trim(objSignOn->EmployeeCode), Qt::CaseInsensitive) == 0;
}

bool frmSupervisorAccessCode::Validate_User()
{
    const QString password = txtAccessCode->Text();
    // The password is not kept once it has been checked.
    txtAccessCode->clear();
    return acceptsStationUser(txtUserID->Text(), password);
}

} // namespace caretide
