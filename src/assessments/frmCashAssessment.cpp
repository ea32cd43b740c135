#include "assessments/frmCashAssessment.h"

#include "platform/controls/ListView.h"
#include "platform/forms/Twips.h"

namespace caretide {

void frmCashAssessment::build(QWidget *window)
{
    setCaption(QStringLiteral("Assessment Entry"));
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(11400, 5280);
    centerOnScreen();

    add(frame3, QStringLiteral("frame3"), window);
    forms::placeTwips(frame3, 120, 60, 7200, 4560);
    struct HeaderBox {
        controls::TextBox *&box;
        const char *name;
        const char *label;
    };
    const HeaderBox boxes[] = {
        {txtPatient, "txtPatient", "Patient Name"},   {txtDoctor1, "txtDoctor1", "Admitting Dr.:"},
        {txtDoctor2, "txtDoctor2", "Attending Dr.:"}, {txtDoctor3, "txtDoctor3", "Attending Dr.:"},
        {txtId, "txtId", "Admission #"},              {txtPno, "txtPno", "Hospital #"},
        {txtDateAdmitted, "txtDateAdmitted", "ADM. Date"}, {txtDateDischarged, "txtDateDischarged", "DCR. Date"},
        {txtDob, "txtDob", "Birthdate"},              {txtRoom, "txtRoom", "Room #"},
        {txtAge, "txtAge", "Age"},                    {txtSex, "txtSex", "Sex"},
        {txtBloodType, "txtBloodType", "B.T."},       {txtStatus, "txtStatus", "Status"},
        {txtAdiet, "txtAdiet", "Diet"},               {txtDiagnosis, "txtDiagnosis", "Diag."},
    };
    int top = 240;
    for (const HeaderBox &b : boxes) {
        auto *label = new controls::Label(frame3);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, 120, top + 30, 1500, 255);
        add(b.box, QLatin1String(b.name), frame3);
        b.box->setLocked(true);
        forms::placeTwips(b.box, 1680, top, 5400, 255);
        top += 262;
    }
    // The two attending doctors share one label; their names tell them apart.
    txtDoctor2->setAccessibleName(QStringLiteral("Attending Dr. (first)"));
    txtDoctor3->setAccessibleName(QStringLiteral("Attending Dr. (second)"));

    add(Frame1, QStringLiteral("Frame1"), window);
    Frame1->setCaption(QStringLiteral("Department Codes"));
    forms::placeTwips(Frame1, 7440, 60, 3840, 4560);
    add(lvwDepartments, QStringLiteral("lvwDepartments"), Frame1);
    lvwDepartments->addColumnHeader(QStringLiteral("Code"), 900);
    lvwDepartments->addColumnHeader(QStringLiteral("Department"), 2520);
    forms::placeTwips(lvwDepartments, 120, 300, 3600, 4140);
    add(lblDeptCode, QStringLiteral("lblDeptCode"), window);
    lblDeptCode->setVisible(false);

    // For now: the entry grid, "&Save", the list and its reprint and revoke come with the cash assessment.
    addAt(Command1, 2, QStringLiteral("Command1"), window);
    Command1[2]->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(Command1[2], 10080, 4740, 1200, 420);
    Command1[2]->Click = [this] { Unload(); };
    setCancelButton(Command1[2]);
}

} // namespace caretide
