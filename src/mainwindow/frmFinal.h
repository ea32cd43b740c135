#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// The open chart's attending doctor 1 (his code), set when a chart loads; the requesting-doctor dialog
// proposes it.
extern QString strAttendingDoctor1;

// False when the main window must open its patient list (the station picker clears it).
extern bool blnSkipPatientList;

// The station's main window. For now it carries its caption and the patient header that the task
// windows read; its tabs, timers and menus come with the main window itself.
class frmFinal : public forms::FormOf<frmFinal> {
public:
    frmFinal() : FormOf("frmFinal") {}

    controls::Frame *frame3 = nullptr;
    // The patient header: what every task window reads of the open chart.
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr;
    controls::TextBox *txtDoctor2 = nullptr;
    controls::TextBox *txtDoctor3 = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtDateDischarged = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtDob = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAdiet = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtWt = nullptr;
    controls::TextBox *txtHt = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtBloodType = nullptr;
    controls::TextArea *txtDiagnosis = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
