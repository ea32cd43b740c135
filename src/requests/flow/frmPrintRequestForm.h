#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

namespace caretide {

// "Printing of Request Form": sends the laboratory request form of the last send that charged the
// laboratory, for the patient of the main window, to the printer, and sends it again when the nurse says
// it did not print.
class frmPrintRequestForm : public forms::FormOf<frmPrintRequestForm> {
public:
    frmPrintRequestForm() : FormOf("frmPrintRequestForm") {}

    std::vector<controls::Label *> lblMessage;
    controls::Picture *imgWarning = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // (0) "OK", (1) "REPRINT"

    void Print_LabRequestForm();

protected:
    void build(QWidget *window) override;

private:
    void cmdOption_Click(int Index);
};

} // namespace caretide
