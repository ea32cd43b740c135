#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// The station control panel: 34 of the hospital's switches as check boxes, shown as the database holds
// them and saved all at once.
class frmControlPanel : public forms::FormOf<frmControlPanel> {
public:
    frmControlPanel() : FormOf("frmControlPanel") {}

    controls::Frame *Frame1 = nullptr; // "GLOBAL SETTINGS"
    std::vector<controls::CheckBox *> chkBox;
    controls::CommandButton *cmdSave = nullptr;
    controls::CommandButton *cmdExit = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    void Show_HospitalFlags();
    void Save_HospitalFlags();
    void Enable_Settings(bool enabled);

    void cmdSave_Click();
    void cmdExit_Click();

    std::vector<bool> m_switchesShown; // as the boxes were last filled: a save writes only over these
};

} // namespace caretide
