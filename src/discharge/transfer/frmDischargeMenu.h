#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The chart's discharge and room-transfer window. For now it sets up its two tabs by the user's rights
// and shows the admission's date and time; discharging and transferring come with their own work.
class frmDischargeMenu : public forms::FormOf<frmDischargeMenu> {
public:
    frmDischargeMenu() : FormOf("frmDischargeMenu") {}

    controls::TabControl *SSTab1 = nullptr;
    controls::TextBox *txtADMDate = nullptr;
    controls::TextBox *txtADMTime = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
