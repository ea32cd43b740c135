#include "common/PatientHeaderCopy.h"

#include "platform/controls/Controls.h"
#include "platform/forms/Twips.h"

#include <QFont>

namespace caretide {

void layOutPatientHeader(const AddHeaderBox &addBox, const AddHeaderLabel &addLabel, const QString &diagnosisCaption)
{
    const struct {
        const char *name;
        const char *label;
        int left, top, width, labelLeft;
    } boxes[] = {
        {"txtPatient", "Patient Name", 1080, 180, 2895, 30},
        {"txtDoctor1", "Admitting Dr.:", 1080, 540, 2895, 30},
        {"txtDoctor2", "Attending Dr.:", 1080, 900, 2895, 30},
        {"txtDoctor3", "Attending Dr.:", 1080, 1265, 2895, 30},
        {"txtId", "Admission #", 4980, 180, 1095, 3990},
        {"txtPno", "Hospital #", 4980, 540, 1095, 3990},
        {"txtDateAdmitted", "ADM. Date", 4980, 900, 1095, 3990},
        {"txtDob", "Birthdate", 6885, 180, 1095, 6075},
        {"txtRoom", "Room #", 6885, 540, 1095, 6075},
        {"txtDateDischarged", "DCR. Date", 6885, 900, 1095, 6075},
        {"txtAge", "Age", 8355, 180, 375, 8000},
        {"txtSex", "Sex", 8355, 540, 375, 8000},
        {"txtBloodType", "B.T.", 8355, 900, 375, 8000},
        {"txtStatus", "Status", 9540, 180, 2250, 8745},
        {"txtAdiet", "Diet", 9540, 540, 2250, 8745},
        {"txtDiagnosis", nullptr, 9540, 900, 2250, 8745},
    };
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(false); // not the frame's bold
    int n = 0;
    for (const auto &b : boxes) {
        controls::Label *label = addLabel(n);
        label->setCaption(b.label ? QLatin1String(b.label) : diagnosisCaption);
        label->setFont(font);
        forms::placeTwips(label, b.labelLeft, b.top + 45, b.left - b.labelLeft, 255);
        controls::TextBox *box = addBox(n, QLatin1String(b.name));
        box->setFont(font);
        box->setLocked(true);
        forms::placeTwips(box, b.left, b.top, b.width, 315);
        ++n;
    }
}

} // namespace caretide
