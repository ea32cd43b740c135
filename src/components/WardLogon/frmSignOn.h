#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide::WardLogon {

class SignOn;

// The sign-on component's own dialog: a user ID and a password, checked against the hospital's users.
// A wrong pair lets the user try again; Cancel or Esc gives up.
class frmSignOn : public forms::FormOf<frmSignOn> {
public:
    frmSignOn() : FormOf("frmSignOn") {}

    controls::TextBox *txtUserID = nullptr;
    controls::TextBox *txtPassword = nullptr;
    controls::CommandButton *cmdOK = nullptr;
    controls::CommandButton *cmdCancel = nullptr;

    // The component that checks the pair; set before the dialog is shown.
    SignOn *signOn = nullptr;
    bool accepted = false;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void cmdOK_Click();
};

} // namespace caretide::WardLogon
