#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The supervisor log-in, whose approval some request, charge and return steps need (the bypass of a
// cash basis among them). Hands back strSupervisorID, strCancelReason ("Allowed ") and the supervisor's
// name in strValidUserName.
class frmSupervisorAccessCode : public forms::FormOf<frmSupervisorAccessCode> {
public:
    frmSupervisorAccessCode() : FormOf("frmSupervisorAccessCode") {}

    controls::Label *lblHeading = nullptr;
    controls::Label *lblSignIn = nullptr;
    controls::Label *lblUserID = nullptr;
    controls::Label *lblAccessCode = nullptr;
    controls::TextBox *txtUserID = nullptr;
    controls::TextBox *txtAccessCode = nullptr;
    std::vector<controls::CommandButton *> cmdOption;
    controls::Frame *fraRemarks = nullptr;
    controls::TextArea *txtRemarks = nullptr;
    controls::CommandButton *Command1 = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void txtUserID_KeyPress(int &KeyAscii);
    void txtAccessCode_KeyPress(int &KeyAscii);
    void cmdOption_Click(int Index);
    void Command1_Click();
    bool Validate_User();
    // Whether the ID is the signed-on user's, who may not approve as a supervisor.
    static bool isSignedOnUser(const QString &userID);
};

} // namespace caretide
