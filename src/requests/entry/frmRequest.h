#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The request entry of one department, in which the nurse orders its examinations by code or name. The
// opener sets the caption ("MRI Request Entry", ...), txtDept and Department, then shows it modally. For
// now it shows the department it was opened for; the entry grid and its save come with the request entry.
class frmRequest : public forms::FormOf<frmRequest> {
public:
    frmRequest() : FormOf("frmRequest") {}

    QString Department; // the department the entry orders for ("LB", "MI", "WC", ...)

    controls::Label *lblDept = nullptr;
    controls::TextBox *txtDept = nullptr;
    controls::CommandButton *cmdClose = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
