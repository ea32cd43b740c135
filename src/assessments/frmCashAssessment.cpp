#include "assessments/frmCashAssessment.h"

#include "common/PatientHeaderCopy.h"
#include "platform/controls/ListView.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmCashAssessment::build(QWidget *window)
{
    setCaption(QStringLiteral("Assessment Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(15195, 8625);
    centerOnScreen();

    add(frame3, QStringLiteral("frame3"), window);
    forms::placeTwips(frame3, 0, -60, 11835, 1620);
    controls::TextBox **slots[] = {&txtPatient, &txtDoctor1, &txtDoctor2, &txtDoctor3, &txtId, &txtPno,
                                   &txtDateAdmitted, &txtDob, &txtRoom, &txtDateDischarged, &txtAge, &txtSex,
                                   &txtBloodType, &txtStatus, &txtAdiet, &txtDiagnosis};
    layOutPatientHeader([&](int i, const QString &name) { return add(*slots[i], name, frame3); },
                        [&](int i) { return addAt(lblHeader, i, QStringLiteral("lblHeader"), frame3); }, QStringLiteral("Diag."));

    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("Department Codes"));
    forms::placeTwips(Frame1, 11880, 0, 3255, 8535);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    lvwDepartments->addColumnHeader(QStringLiteral("Code"), 700);
    lvwDepartments->addColumnHeader(QStringLiteral("Department"), 2200);
    forms::placeTwips(lvwDepartments, 120, 360, 3015, 8055);
    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    lblDeptCode->setVisible(false);

    // For now: the entry grid, "&Save", the list and its reprint and revoke come with the cash assessment.
    addAt(Command1, 2, QStringLiteral("Command1"), window);
    Command1[2]->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(Command1[2], 10635, 8130, 1200, 420);
    Command1[2]->Click = [this] { Unload(); };
    setCancelButton(Command1[2]);
}

} // namespace caretide
