/*
 * Builds the particulars a clinical summary prints for one confinement from the patient-search
 * component's records. The confinement number decides whether the component's admission or its
 * out-patient record is read. A birth date becomes text only when it holds a valid date and time.
 */
#include "chart/clinicalsummary_data.h"

#include "components/ChartFinder/Finder.h"
#include "platform/compat/Convert.h"

#include <algorithm>

namespace caretide {

namespace {

QString birthDateText(const QVariant &birthDate)
{
    // A null value, or one that does not convert to a valid date and time, gives an empty text
    // instead of a converted invalid date.
    if (birthDate.isNull() || !birthDate.toDateTime().isValid())
        return {};
    return RTrim(CStr(birthDate));
}

} // namespace

bool isOutPatientVisit(const QString &idNum)
{
    return Trim(idNum).endsWith(u'B');
}

std::optional<ConfinementParticulars> loadConfinement(ChartFinder::Finder &finder, const QString &idNum,
                                                      const QString &hospNum)
{
    ConfinementParticulars c;
    // For an in-patient, the age comes from the admission, while the out-patient branch takes it
    // from the patient.
    if (!isOutPatientVisit(idNum)) {
        if (!finder.ValidateAdmission(idNum))
            return std::nullopt;
        const ChartFinder::Admission &a = finder.Admission();
        const ChartFinder::Patient &p = a.Patient();
        c = {p.Lastname, p.FirstName, p.MiddleName, a.Age(), a.IDNumber(), p.Sex, a.HospitalNumber(),
             p.CivilStatus.Description, a.Room().text(), birthDateText(p.BirthDate),
             a.AttendingDoctor1().CompleteName, a.AdmittingDoctor().CompleteName, a.History().admittingdiagnosis,
             a.History().chiefcomplaint, a.History().FinalDiagnosis};
        return c;
    }
    ChartFinder::OutPatient &visit = finder.PatientClass().clsOutPatient;
    if (!visit.OpenOutPatient(idNum, hospNum))
        return std::nullopt;
    const ChartFinder::Patient &p = visit.Patient();
    // An out-patient visit has no admitting doctor or admitting diagnosis, and its final diagnosis
    // is the description of its first out-patient diagnosis.
    c = {p.Lastname, p.FirstName, p.MiddleName, p.Age, visit.IDNumber(), p.Sex, visit.HospitalNumber(),
         p.CivilStatus.Description, QStringLiteral("ER/OPD"), birthDateText(p.BirthDate),
         visit.Doctor1().CompleteName, QString(), QString(), visit.OPDHistory().chiefcomplaint,
         visit.OPDHistory().Diagnosis1.Description};
    return c;
}

int centringBlanks(const QString &text)
{
    // For example, a 30-character text gives 40 - 15 = 25 blanks, and a 25-character one gives
    // 27.5, rounded to the even 28; an 85-character one gives -2.5, which becomes 0.
    return std::max(0, static_cast<int>(roundHalfEven(40.0 - text.size() / 2.0)));
}

} // namespace caretide
