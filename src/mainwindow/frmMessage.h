#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// The answer of frmMessage: True when the nurse pressed "YES".
extern bool blnMessageYes;

// "IMPORTANT MESSAGE": asks whether the requests not yet sent are to be sent now (YES) or dropped (NO).
// Some windows show it as a one-button alert by setting its controls before showing it; every showing
// starts again from the design, since a click unloads it.
class frmMessage : public forms::FormOf<frmMessage> {
public:
    frmMessage() : FormOf("frmMessage") {}

    controls::Picture *Image1 = nullptr;
    controls::Label *lblMessage = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // (0) "YES", (1) "NO"

    void cmdOption_Click(int Index);

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
