#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class ListView;
}

// "Assessment Entry": the services, doctors' fees, medicines and supplies a patient pays in cash at the
// cashier. frmFinal::Post_Assessment fills its department list, its station and its copy of the patient
// header, then shows it. For now it shows what the opener gave; its entry grid, save and list come with
// the cash assessment's own work.
class frmCashAssessment : public forms::FormOf<frmCashAssessment> {
public:
    frmCashAssessment() : FormOf("frmCashAssessment") {}

    controls::Frame *frame3 = nullptr;
    // The copy of the main window's patient header, box for box.
    controls::TextBox *txtPatient = nullptr;
    controls::TextBox *txtDoctor1 = nullptr;
    controls::TextBox *txtDoctor2 = nullptr;
    controls::TextBox *txtDoctor3 = nullptr;
    controls::TextBox *txtId = nullptr;
    controls::TextBox *txtPno = nullptr;
    controls::TextBox *txtDateAdmitted = nullptr;
    controls::TextBox *txtDateDischarged = nullptr;
    controls::TextBox *txtDob = nullptr;
    controls::TextBox *txtRoom = nullptr;
    controls::TextBox *txtAge = nullptr;
    controls::TextBox *txtSex = nullptr;
    controls::TextBox *txtBloodType = nullptr;
    controls::TextBox *txtStatus = nullptr;
    controls::TextBox *txtAdiet = nullptr;
    controls::TextBox *txtDiagnosis = nullptr;
    std::vector<controls::Label *> lblHeader; // the boxes' captions
    controls::Frame *Frame1 = nullptr;
    controls::ListView *lvwDepartments = nullptr; // item text the department code, sub-item 1 its name
    controls::Label *lblDeptCode = nullptr;       // the station; hidden
    std::vector<controls::CommandButton *> Command1;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
