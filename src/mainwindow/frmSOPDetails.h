#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "SOP Details": one standard operating procedure, read only; both buttons go back to the list.
class frmSOPDetails : public forms::FormOf<frmSOPDetails> {
public:
    frmSOPDetails() : FormOf("frmSOPDetails") {}

    controls::Label *lblTitle = nullptr;
    controls::TextBox *txtSOPCode = nullptr;
    controls::TextBox *txtSOPNo = nullptr;
    controls::TextBox *txtTitle = nullptr;
    controls::TextArea *txtDescription = nullptr;
    controls::CommandButton *cmdBack = nullptr;
    controls::CommandButton *cmdClose = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
