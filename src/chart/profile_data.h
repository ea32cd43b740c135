#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace caretide {

class ChartToWrite;

// The nursing profile of a patient and his admission, its code tables and its statements on the shared
// connection. Database failures reach the caller.

// One tick box of the profile: what it says and the code stored when it is ticked.
struct ProfileCode {
    const char *caption;
    const char *code;
};

// The boxes of each table, in their order on the tab (a box's index is its place here), and how many
// of each may be ticked at once (0: no limit).
extern const std::array<ProfileCode, 12> AllergyCodes;
extern const std::array<ProfileCode, 18> PastHistoryCodes;
extern const std::array<ProfileCode, 8> FamilyHistoryCodes;
extern const std::array<ProfileCode, 3> SocialHistoryCodes;
constexpr int MaxAllergies = 5;
constexpr int MaxPastHistory = 4;
constexpr int MaxFamilyHistory = 4;

// The index of the box whose code is given (blanks and case as stored), or -1 for an empty text or one
// that is no code of the table.
int indexOfCode(std::span<const ProfileCode> table, const QString &code);

// The codes of the ticked boxes in index order, followed by empty texts up to places.
QStringList tickedCodes(std::span<const ProfileCode> table, const std::vector<bool> &ticked, int places);

// The twelve allergy codes of a patient, slot 1 first; empty where a slot holds none.
using AllergySlots = std::array<QString, 12>;

// The slots a save writes. Slots 1 to 5 are the codes ticked now; slots 6 to 12 keep what the patient
// had there, but without the codes the tab showed ticked when it loaded (the nurse has seen them, so
// they are saved as ticked now or not at all) and without the codes ticked now (they are in slots 1 to
// 5 already). A code the tab could not show (past the five it ticks) and a text that is no code stay.
AllergySlots allergySlotsToSave(const AllergySlots &loaded, const QStringList &ticked);

// The codes the load ticks: the first five distinct codes of the slots, in slot order.
QStringList allergyCodesShown(const AllergySlots &slots);

// An in-patient's admission number does not end in "B" (blanks around it ignored).
bool isInPatientAdmission(const QString &idNum);

struct MasterAllergies {
    AllergySlots slots;
    QString others;
    bool operator==(const MasterAllergies &) const = default;
};

struct NurseProfile {
    std::array<QString, 4> pastHistory;   // PH1 to PH4
    std::array<QString, 4> familyHistory; // FH1 to FH4
    std::array<QString, 3> socialHistory; // PSH1 to PSH3
    QString briefHistory;
    QString skin, headNeck, thorax, abdomen, extremeties, lympNodes, genitalia, rectal, neurological;
    QString familyOthers;   // Others
    QString otherPE;        // PEOthers
    bool operator==(const NurseProfile &) const = default;
};

// What an in-patient's admission history holds of the profile: the tab shows all four and a save writes
// them back.
struct HistoryNotes {
    QString admittingDiagnosis;
    QString chiefComplaint;
    QString briefHistory;
    QString physicalExamination;
    bool operator==(const HistoryNotes &) const = default;
};

// The profile as stored, each part as its row holds it (nothing where there is no row; a Null reads as
// an empty text): what the tab shows and a save writes back whole.
struct StoredProfile {
    std::optional<MasterAllergies> allergies;
    std::optional<NurseProfile> profile;
    std::optional<HistoryNotes> history; // in-patients only
    bool operator==(const StoredProfile &) const = default;
};

// How the rows are read: to be shown, or inside a save's transaction, under an update lock held to its
// commit.
enum class ProfileRead { Show, ForUpdate };

StoredProfile readStoredProfile(const QString &hospNum, const QString &idNum, ProfileRead how = ProfileRead::Show);

// One save of the profile, values as typed.
struct ProfileSave {
    AllergySlots allergies;
    QString allergyOthers;
    NurseProfile profile;
    QString savedAt; // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString userID;
    // For an in-patient, the admission's history gets these four, trimmed.
    bool inPatient = false;
    QString admittingDiagnosis;
    QString chiefComplaint;
};

// Writes the patient's allergies, the admission's nursing profile and, for an in-patient, the
// admission's history, in one transaction: all of it or, on a failure, nothing. The transaction takes the
// admission's lock and first finds the rows as the tab loaded them (`loaded`); when another station
// changed any of them meanwhile it writes nothing and throws ChangedMeanwhile, naming what changed.
// Gives the rows as this save left them, for the next save to be checked against.
StoredProfile savePatientProfile(const ChartToWrite &chart, const ProfileSave &save, const StoredProfile &loaded);

} // namespace caretide
