#include "common/PatientHeaderCopy.h"

#include "platform/controls/Controls.h"
#include "platform/forms/Twips.h"

#include <QFont>
#include <map>

namespace caretide {

void placePatientHeaderFrame(QWidget *frame)
{
    forms::placeTwips(frame, 0, -60, 15135, PatientHeaderBottom);
}

void nameAttendingDoctors(QWidget *first, QWidget *second)
{
    first->setAccessibleName(QStringLiteral("Attending Dr., first"));
    second->setAccessibleName(QStringLiteral("Attending Dr., second"));
}

void layOutPatientHeader(const AddHeaderBox &addBox, const AddHeaderLabel &addLabel, const QString &diagnosisCaption)
{
    // Columns: names and doctors; numbers and dates; birth date, room and the discharge's date; age,
    // sex and blood type; status and diet. The diagnosis takes the fourth row right of the last doctor.
    const struct {
        const char *name;
        const char *label;
        int left, top, width, labelLeft;
    } boxes[] = {
        {"txtPatient", "Patient Name", 1080, 180, 2895, 30},
        {"txtDoctor1", "Admitting Dr.:", 1080, 540, 2895, 30},
        {"txtDoctor2", "Attending Dr.:", 1080, 900, 2895, 30},
        {"txtDoctor3", "Attending Dr.:", 1080, 1265, 2895, 30},
        {"txtId", "Admission #", 5025, 180, 2040, 4035},
        {"txtPno", "Hospital #", 5025, 540, 2040, 4035},
        {"txtDateAdmitted", "ADM. Date", 5025, 900, 2040, 4035},
        {"txtDob", "Birthdate", 7935, 180, 2040, 7125},
        {"txtRoom", "Room #", 7935, 540, 2040, 7125},
        {"txtDateDischarged", "DCR. Date", 7935, 900, 2040, 7125},
        {"txtAge", "Age", 10390, 180, 540, 10035},
        {"txtSex", "Sex", 10390, 540, 540, 10035},
        {"txtBloodType", "B.T.", 10390, 900, 540, 10035},
        {"txtStatus", "Status", 11785, 180, 3290, 10990},
        {"txtAdiet", "Diet", 11785, 540, 3290, 10990},
        {"txtDiagnosis", nullptr, 5025, 1265, 10050, 4035},
    };
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(false); // not the frame's bold
    int n = 0;
    std::map<QString, controls::TextBox *> made;
    for (const auto &b : boxes) {
        controls::Label *label = addLabel(n);
        label->setCaption(b.label ? QLatin1String(b.label) : diagnosisCaption);
        label->setFont(font);
        forms::placeTwips(label, b.labelLeft, b.top + 45, b.left - b.labelLeft, 255);
        controls::TextBox *box = addBox(n, QLatin1String(b.name));
        box->setFont(font);
        box->setLocked(true);
        forms::placeTwips(box, b.left, b.top, b.width, 315);
        made[QLatin1String(b.name)] = box;
        ++n;
    }
    nameAttendingDoctors(made.at(QStringLiteral("txtDoctor2")), made.at(QStringLiteral("txtDoctor3")));
}

} // namespace caretide
