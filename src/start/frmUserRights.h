#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

#include <optional>

namespace caretide {

// The rights editor: find a user of the station, tick the rights from the catalogue, save.
class frmUserRights : public forms::FormOf<frmUserRights> {
public:
    frmUserRights() : FormOf("frmUserRights") {}

    controls::Label *lblTitle = nullptr;
    controls::Frame *fraSearch = nullptr;
    controls::TextBox *txtEmployeeID = nullptr;
    controls::CommandButton *cmdSearch = nullptr;
    controls::TextBox *txtEmployee = nullptr;
    controls::Frame *fraRights = nullptr;
    controls::CheckBox *chkSelectAll = nullptr;
    controls::ListBox *lstRights = nullptr;
    controls::Frame *fmeUsers = nullptr;
    controls::FlexGrid *grdUsers = nullptr;
    controls::CommandButton *cmdSave = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

protected:
    void build(QWidget *window) override;

private:
    void Load_RightsCatalogue();
    void Search_NurseUsers();
    void Pick_User();
    void Load_UserRightsOfUser();

    void cmdSearch_Click();
    void txtEmployeeID_KeyPress(int &KeyAscii);
    void txtEmployeeID_KeyDown(int &KeyCode, int Shift);
    void grdUsers_KeyPress(int &KeyAscii);
    void chkSelectAll_Click();
    void cmdSave_Click();

    // The user whose rights the list shows and the rights text they were ticked from: a save of that
    // user's rights writes only over that text.
    struct RightsRead {
        QString employeeId;
        QString rights;
    };
    std::optional<RightsRead> m_rightsRead;
};

} // namespace caretide
