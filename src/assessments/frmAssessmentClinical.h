#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

namespace controls {
class ListView;
}

// "Assessment Entry For Clinical Department": the priced items of the clinical departments that the
// patient pays at the cashier. Its opener fills the department list, the station and the copy of the
// patient header before showing it. For now it shows what the opener gave; the entry, its pricing and
// its save come with the clinical assessments' own work.
class frmAssessmentClinical : public forms::FormOf<frmAssessmentClinical> {
public:
    frmAssessmentClinical() : FormOf("frmAssessmentClinical") {}

    controls::Frame *Frame1 = nullptr;
    controls::ListView *lvwDepartments = nullptr; // item text the department code, sub-item 1 its name
    controls::Label *lblDeptCode = nullptr;       // the station; hidden
    controls::Frame *fraPatient = nullptr;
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
    controls::CommandButton *cmdClose = nullptr;

protected:
    void build(QWidget *window) override;
};

} // namespace caretide
