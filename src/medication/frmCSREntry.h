#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Central Supply Request Entry" for the admission in the main window's header. For now it shows the patient and
// whether the entry runs under the STAT bypass; the entry grid and its save come with the central-supply request entry.
class frmCSREntry : public forms::FormOf<frmCSREntry> {
public:
    frmCSREntry() : FormOf("frmCSREntry") {}

    controls::Label *lblPatient = nullptr;
    controls::Label *lblStat = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
