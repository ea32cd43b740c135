#pragma once

#include <QString>
#include <optional>

namespace caretide {

namespace ChartFinder {
class Finder;
}

// What the clinical summary tells of one confinement besides its dates and results, as the
// patient-search component gives it.
struct ConfinementParticulars {
    QString lastName, firstName, middleName;
    QString age;
    QString admissionNumber;
    QString sex;
    QString hospitalNumber;
    QString civilStatus;
    QString room;      // "ER/OPD" for an out-patient visit
    QString birthDate; // as text, trailing blanks removed; empty when none is recorded
    QString attendingPhysician;
    QString admittingDoctor;    // in-patients only
    QString admittingDiagnosis; // in-patients only
    QString chiefComplaint;
    QString finalDiagnosis;
};

// An out-patient visit's number ends in an upper-case "B" (blanks around it ignored).
bool isOutPatientVisit(const QString &idNum);

// Loads confinement idNum of patient hospNum into the component (an in-patient confinement as its
// current admission, an out-patient visit as its out-patient) and reads it; nothing when the component
// does not find it. The caller loads the open chart's admission again afterwards.
std::optional<ConfinementParticulars> loadConfinement(ChartFinder::Finder &finder, const QString &idNum,
                                                      const QString &hospNum);

// The blanks that centre a text on a line of about 80 characters: 40 less half its length, a half
// rounded to the even neighbour; none for a text longer than the line.
int centringBlanks(const QString &text);

} // namespace caretide
