#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// The user picked in frmUser: code and name, both empty when the picker was closed without a pick.
extern QString strPickedUserCode;
extern QString strPickedUserName;

// The nurse user picker: search the station's users and pick one with a double-click.
class frmUser : public forms::FormOf<frmUser> {
public:
    frmUser() : FormOf("frmUser") {}

    controls::Label *lblTitle = nullptr;
    controls::TextBox *txtEmployeeID = nullptr;
    controls::CommandButton *cmdSearch = nullptr;
    controls::TextBox *txtEmployee = nullptr;
    controls::Frame *fmeUsers = nullptr;
    controls::FlexGrid *grdUsers = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

protected:
    void build(QWidget *window) override;

private:
    void Search_NurseUsers();

    void txtEmployeeID_KeyPress(int &KeyAscii);
    void txtEmployeeID_KeyDown(int &KeyCode, int Shift);
    void grdUsers_DblClick();
};

} // namespace caretide
