#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The transaction validation dialog: the user ID and password of the person responsible for a save,
// post, cancellation or print, checked for the current station. Hands back strValidUserID and
// strValidUserName and, opened for a cancellation or return, strCancelReason.
class frmTransaction_UserValidation : public forms::FormOf<frmTransaction_UserValidation> {
public:
    frmTransaction_UserValidation() : FormOf("frmTransaction_UserValidation") {}

    // 1: the dialog serves a cancellation, revocation or return and asks for its reason; 0: plain
    // validation. Holds for one showing: it goes back to 0 whenever the dialog closes.
    short PostOrCancel() const { return m_PostOrCancel; }
    void setPostOrCancel(short value) { m_PostOrCancel = value; }

    controls::Label *lblHeading = nullptr;
    controls::Label *lblSignIn = nullptr;
    controls::Label *lblUserID = nullptr;
    controls::Label *lblAccessCode = nullptr;
    controls::TextBox *txtUserID = nullptr;
    controls::TextBox *txtAccessCode = nullptr;
    controls::Frame *fraRemarks = nullptr;
    controls::TextArea *txtRemarks = nullptr;
    controls::CommandButton *Command1 = nullptr;
    controls::CommandButton *cmdOK = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;
    void Form_Unload(int &Cancel) override;

protected:
    void build(QWidget *window) override;

private:
    void txtUserID_KeyPress(int &KeyAscii);
    void txtAccessCode_KeyPress(int &KeyAscii);
    void cmdOK_Click();
    void Command1_Click();
    bool Validate_User();

    short m_PostOrCancel = 0;
    // The user accepted while the reason was still missing: the password was checked and cleared, so
    // the next confirmation of the same ID needs only the reason.
    QString m_acceptedUserID;
};

} // namespace caretide
