#include "assessments/frmAssessmentClinical.h"

#include "platform/controls/ListView.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmAssessmentClinical::build(QWidget *window)
{
    setCaption(QStringLiteral("Assessment Entry For Clinical Department"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11400, 5280);
    centerOnScreen();

    add(fraPatient, QStringLiteral("fraPatient"), window);
    fraPatient->setCaption(QStringLiteral("Patient"));
    forms::placeTwips(fraPatient, 120, 60, 7200, 4560);
    struct HeaderBox {
        controls::TextBox *&box;
        const char *name;
        const char *label;
    };
    const HeaderBox boxes[] = {
        {txtPatient, "txtPatient", "Patient"},          {txtId, "txtId", "Admission No."},
        {txtPno, "txtPno", "Hospital No."},             {txtRoom, "txtRoom", "Room"},
        {txtDateAdmitted, "txtDateAdmitted", "Admitted"}, {txtDateDischarged, "txtDateDischarged", "Discharged"},
        {txtDob, "txtDob", "Birth Date"},               {txtAge, "txtAge", "Age"},
        {txtSex, "txtSex", "Sex"},                      {txtStatus, "txtStatus", "Civil Status"},
        {txtBloodType, "txtBloodType", "Blood Type"},   {txtAdiet, "txtAdiet", "Diet"},
        {txtDoctor1, "txtDoctor1", "Admitting Dr."},    {txtDoctor2, "txtDoctor2", "Attending Dr. 1"},
        {txtDoctor3, "txtDoctor3", "Attending Dr. 2"},  {txtDiagnosis, "txtDiagnosis", "Diagnosis"},
    };
    int top = 300;
    for (const HeaderBox &b : boxes) {
        auto *label = new controls::Label(fraPatient);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, 120, top + 30, 1500, 255);
        add(b.box, QLatin1String(b.name), fraPatient);
        b.box->setLocked(true);
        forms::placeTwips(b.box, 1680, top, 5400, 255);
        top += 262;
    }

    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("Department Codes"));
    forms::placeTwips(Frame1, 7440, 60, 3840, 4560);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    lvwDepartments->addColumnHeader(QStringLiteral("Code"), 900);
    lvwDepartments->addColumnHeader(QStringLiteral("Department"), 2520);
    forms::placeTwips(lvwDepartments, 120, 300, 3600, 4140);
    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    lblDeptCode->setVisible(false);

    // For now: the assessment's entry, pricing and save come here with the clinical assessments.
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 10080, 4740, 1200, 420);
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

} // namespace caretide
