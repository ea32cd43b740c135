/*
 * Builds and runs the sign-on dialog. build lays out the labels, text boxes and buttons in twips
 * and wires their events, Form_Load resets the result, and cmdOK_Click checks the typed pair
 * through the SignOn that ShowMain attached. accepted is the dialog's only result: it becomes true
 * just before an approved OK unloads the form. Enter in the user ID moves to the password, Enter
 * in the password acts as OK, and Cancel or Esc unloads with accepted still false.
 */
#include "components/WardLogon/frmSignOn.h"

#include "components/WardLogon/SignOn.h"
#include "platform/compat/Convert.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "start/modEncryption.h"

namespace caretide::WardLogon {

void frmSignOn::build(QWidget *window)
{
    setCaption(QStringLiteral("Caretide - Sign On"));
    setBorder(Border::FixedDialog, false);
    // Sizes are in twips. The 2400-high client area fits the buttons, whose top is at 1740 and
    // whose height is 400.
    setClientSizeTwips(5400, 2400);

    auto *heading = new controls::Label(window);
    heading->setCaption(QStringLiteral("Please sign on with your user ID and password"));
    forms::placeTwips(heading, 240, 180, 4900, 300);

    auto *userLabel = new controls::Label(window);
    userLabel->setCaption(QStringLiteral("User ID"));
    forms::placeTwips(userLabel, 240, 660, 1300, 285);
    add(txtUserID, QStringLiteral("txtUserID"), window);
    forms::placeTwips(txtUserID, 1600, 630, 3500, 330);
    txtUserID->setMaxLength(10);

    auto *passwordLabel = new controls::Label(window);
    passwordLabel->setCaption(QStringLiteral("Password"));
    forms::placeTwips(passwordLabel, 240, 1140, 1300, 285);
    add(txtPassword, QStringLiteral("txtPassword"), window);
    forms::placeTwips(txtPassword, 1600, 1110, 3500, 330);
    txtPassword->setPasswordChar(QStringLiteral("*"));
    txtPassword->setMaxLength(PasswordMaxLength);

    add(cmdOK, QStringLiteral("cmdOK"), window);
    cmdOK->setCaption(QStringLiteral("&OK"));
    forms::placeTwips(cmdOK, 2400, 1740, 1250, 400);
    add(cmdCancel, QStringLiteral("cmdCancel"), window);
    cmdCancel->setCaption(QStringLiteral("&Cancel"));
    forms::placeTwips(cmdCancel, 3850, 1740, 1250, 400);
    // This makes Esc act as Cancel, which unloads without setting accepted.
    setCancelButton(cmdCancel);
    centerOnScreen();

    txtUserID->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            // Setting KeyAscii to 0 stops the Enter from going on to the box, and SendTab moves
            // the focus to the next control instead.
            KeyAscii = 0;
            forms::SendTab(txtUserID);
        }
    };
    txtPassword->KeyPress = [this](int &KeyAscii) {
        if (KeyAscii == vbKeyReturn) {
            // As in the user ID box, the Enter is swallowed, and then the same check as the OK
            // button runs.
            KeyAscii = 0;
            cmdOK_Click();
        }
    };
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdCancel->Click = [this] { Unload(); };
}

void frmSignOn::Form_Load()
{
    // accepted is reset on each load, because the form is a shared instance and an earlier
    // accepted run would otherwise still read true.
    accepted = false;
}

void frmSignOn::cmdOK_Click()
{
    // The password leaves the box as soon as it is read, whatever comes next.
    const QString userId = Trim(txtUserID->Text());
    const QString password = txtPassword->Text();
    txtPassword->clear();
    // An empty user ID is caught before any query runs; the password has already been cleared.
    if (userId.isEmpty()) {
        MsgBox(QStringLiteral("Please enter your user ID."), vbInformation, QStringLiteral("Sign On"));
        txtUserID->SetFocus();
        return;
    }
    // A missing SignOn is treated like a wrong pair, so the dialog never accepts without a check.
    if (!signOn || !signOn->checkUser(userId, password)) {
        MsgBox(QStringLiteral("The user ID or the password is not right. Please try again."), vbInformation,
               QStringLiteral("Sign On"));
        // The focus returns to the now empty password box, keeping the user ID for the next try.
        txtPassword->SetFocus();
        return;
    }
    accepted = true;
    Unload();
}

} // namespace caretide::WardLogon
