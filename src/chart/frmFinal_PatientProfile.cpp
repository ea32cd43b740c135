// The patient-profile tab.
#include "mainwindow/frmFinal.h"

#include "platform/forms/Twips.h"

namespace caretide {

void frmFinal::buildProfileTab(QWidget *page)
{
    auto *admitting = new controls::Frame(page);
    admitting->setCaption(QStringLiteral("Admitting Information"));
    forms::placeTwips(admitting, 120, 90, 7200, 4200);
    const struct {
        controls::TextArea *&box;
        const char *name;
        const char *label;
        int top, height;
    } boxes[] = {{txtADMDiagnosis, "txtADMDiagnosis", "Admitting Diagnosis:", 300, 900},
                 {txtChiefComplaints, "txtChiefComplaints", "Chief Complaints:", 1260, 900},
                 {txtImpression, "txtImpression", "Impression:", 2220, 900}};
    for (const auto &b : boxes) {
        addLabel(admitting, QLatin1String(b.label), 120, b.top, 2520);
        add(b.box, QLatin1String(b.name), admitting);
        b.box->setLocked(true);
        forms::placeTwips(b.box, 2700, b.top, 4380, b.height);
    }
    addLabel(admitting, QStringLiteral("Manner of Admission:"), 120, 3240, 2520);
    add(txtMannerOfAdmission, QStringLiteral("txtMannerOfAdmission"), admitting);
    txtMannerOfAdmission->setLocked(true);
    forms::placeTwips(txtMannerOfAdmission, 2700, 3210, 4380, 315);
}



void frmFinal::Load_PatientProfile()
{
    // For now: the admitting information is what the chart load fills; the profile itself comes later.
}

} // namespace caretide
