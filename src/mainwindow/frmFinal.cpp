#include "mainwindow/frmFinal.h"

#include "platform/forms/Twips.h"

namespace caretide {

QString strAttendingDoctor1;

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
        int left, top, width;
    };
    // Places in twips inside the header frame; the boxes below its height are filled but not seen.
    const Box boxes[] = {
        {txtPatient, "txtPatient", "Patient Name", 1200, 180, 3600},
        {txtId, "txtId", "Admission#", 6000, 180, 1300},
        {txtPno, "txtPno", "Hospital#", 8400, 180, 1300},
        {txtRoom, "txtRoom", "Room #", 10600, 180, 1000},
        {txtAge, "txtAge", "Age", 12300, 180, 600},
        {txtSex, "txtSex", "Sex", 13500, 180, 500},
        {txtDoctor2, "txtDoctor2", "Attending Dr.:", 1200, 500, 3600},
        {txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 6000, 500, 2200},
        {txtDob, "txtDob", "Birthdate", 9300, 500, 1300},
        {txtStatus, "txtStatus", "Status", 11400, 500, 1000},
        {txtBloodType, "txtBloodType", "B.T.", 13500, 500, 600},
        {txtAdiet, "txtAdiet", "Diet", 1200, 820, 3600},
        {txtWt, "txtWt", "Wt.           kg.", 6000, 820, 700},
        {txtHt, "txtHt", "Ht.            cm.", 7900, 820, 700},
        {txtDoctor1, "txtDoctor1", "Admitting Dr.:", 1200, 1400, 3600},
        {txtDoctor3, "txtDoctor3", "Attending Dr.:", 6000, 1400, 3600},
        {txtDateDischarged, "txtDateDischarged", "DCR. Date", 10600, 1400, 2200},
    };
    for (const Box &b : boxes) {
        add(b.box, QLatin1String(b.name), frame3);
        forms::placeTwips(b.box, b.left, b.top, b.width, 285);
        b.box->setLocked(true);
        auto *label = new controls::Label(frame3);
        label->setCaption(QLatin1String(b.label));
        forms::placeTwips(label, b.left - 1150, b.top + 30, 1100, 255);
    }
    txtPatient->setText(QStringLiteral(" "));
    txtWt->setMaxLength(6);
    txtHt->setMaxLength(6);
    add(txtDiagnosis, QStringLiteral("txtDiagnosis"), frame3);
    forms::placeTwips(txtDiagnosis, 10600, 820, 4500, 400);
    txtDiagnosis->setLocked(true);
}

} // namespace caretide
