#include "mainwindow/frmFinal.h"

#include "platform/forms/Twips.h"

namespace caretide {

QString strAttendingDoctor1;
bool blnSkipPatientList = false;

void frmFinal::build(QWidget *window)
{
    setCaption(QStringLiteral("Nursing Services"));
    setBorder(Border::Sizable, true, true, true);
    setStartMaximized(true);
    setClientSizeTwips(15360, 10800);

    add(frame3, QStringLiteral("frame3"), window);
    forms::placeTwips(frame3, 60, 0, 15240, 1275);

    struct Box {
        controls::TextBox *&box;
        const char *name;
        const char *label;
        int column, row;
    };
    // Five columns of label and box, three rows; a fourth row below the frame's height is filled but
    // not seen.
    const int left[] = {120, 4100, 7400, 10300, 12800};
    const int width[] = {2700, 2100, 1700, 1300, 1300};
    const Box boxes[] = {
        {txtPatient, "txtPatient", "Patient Name", 0, 0},  {txtId, "txtId", "Admission#", 1, 0},
        {txtPno, "txtPno", "Hospital#", 2, 0},             {txtRoom, "txtRoom", "Room #", 3, 0},
        {txtAge, "txtAge", "Age", 4, 0},                   {txtDoctor2, "txtDoctor2", "Attending Dr.:", 0, 1},
        {txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 1, 1}, {txtDob, "txtDob", "Birthdate", 2, 1},
        {txtStatus, "txtStatus", "Status", 3, 1},          {txtSex, "txtSex", "Sex", 4, 1},
        {txtAdiet, "txtAdiet", "Diet", 0, 2},              {txtWt, "txtWt", "Wt.           kg.", 1, 2},
        {txtHt, "txtHt", "Ht.            cm.", 2, 2},      {txtBloodType, "txtBloodType", "B.T.", 3, 2},
        {txtDoctor1, "txtDoctor1", "Admitting Dr.:", 0, 4}, {txtDoctor3, "txtDoctor3", "Attending Dr.:", 1, 4},
        {txtDateDischarged, "txtDateDischarged", "DCR. Date", 2, 4},
    };
    for (const Box &b : boxes) {
        const int top = 180 + b.row * 330;
        auto *label = new controls::Label(frame3);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, left[b.column], top + 30, 1100, 255);
        add(b.box, QLatin1String(b.name), frame3);
        forms::placeTwips(b.box, left[b.column] + 1100, top, width[b.column], 300);
        b.box->setLocked(true);
    }
    txtPatient->setText(QStringLiteral(" "));
    txtWt->setMaxLength(6);
    txtHt->setMaxLength(6);
    add(txtDiagnosis, QStringLiteral("txtDiagnosis"), frame3);
    forms::placeTwips(txtDiagnosis, 12800, 840, 2400, 400);
    txtDiagnosis->setLocked(true);
}

} // namespace caretide
