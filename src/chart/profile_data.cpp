/*
 * Keeps the code tables of the profile's tick lists and turns ticks into stored codes and back. In
 * the allergy slots, the first MaxAllergies are the tab's ticks and the rest keep codes the tab
 * does not show. readStoredProfile reads the allergies, the nursing profile and, for in-patient
 * admissions, the history notes; each part is empty when its row is missing. savePatientProfile
 * writes all three through writeOverLoaded with a locked re-read. It then either throws
 * ChangedMeanwhile, naming what changed elsewhere, or returns the rows as stored after the write.
 */
#include "chart/profile_data.h"

#include "common/WriteOverLoaded.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

#include <QSet>

namespace caretide {

// Pairs of label and code. tickedCodes matches the i-th tick with the i-th entry, so each table's
// order is the order of its ticks.
const std::array<ProfileCode, 12> AllergyCodes = {{
    {"Fish (tuna)", "F1"},    {"Eggs", "F2"},        {"Shrimps", "F3"},        {"Crabs", "F4"},
    {"Chicken", "F5"},        {"Salted Fish", "F6"}, {"Anchovy Sauce", "F7"},  {"Penicillin", "M1"},
    {"Aspirin", "M2"},        {"Urobison (IVP)", "M3"}, {"Pollens", "O1"},     {"House Dust", "O2"},
}};

// The codes are numbers as text: indexOfCode compares text, so " 1" matches after trimming but
// "01" does not.
const std::array<ProfileCode, 18> PastHistoryCodes = {{
    {"Measles", "1"},        {"Whooping Cough", "2"},   {"Mumps", "3"},       {"Chicken Pox", "4"},
    {"Tonsilitis", "5"},     {"Scarlet Fever", "6"},    {"Diptheria", "7"},   {"Rheumatic Fever", "8"},
    {"Typhoid Fever", "9"},  {"Malaria", "10"},         {"Pleurisy", "11"},   {"Asthma", "12"},
    {"Influenza", "13"},     {"Arthritis", "14"},       {"Amoebiasis", "15"}, {"HIV", "16"},
    {"Gonorrhea", "17"},     {"Syphilis", "18"},
}};

const std::array<ProfileCode, 8> FamilyHistoryCodes = {{
    {"Cancer", "1"},   {"Tuberculosis", "2"}, {"Kidney Disease", "3"}, {"Heart Disease", "4"},
    {"Diabetes", "5"}, {"Henophilia", "6"},   {"Arthritis", "7"},      {"Nervous", "8"},
}};

const std::array<ProfileCode, 3> SocialHistoryCodes = {{
    {"Smoking", "1"}, {"Alcohol Intake", "2"}, {"Use/Abuse of Prohibited Drugs", "3"},
}};

int indexOfCode(std::span<const ProfileCode> table, const QString &code)
{
    // Trimmed first, so " M2 " gives 8 (Aspirin). An empty or blank code, or one not in the table,
    // gives -1; the match is case-sensitive and the first hit wins.
    const QString wanted = Trim(code);
    if (wanted.isEmpty())
        return -1;
    for (size_t i = 0; i < table.size(); ++i)
        if (wanted == QLatin1String(table[i].code))
            return static_cast<int>(i);
    return -1;
}

QStringList tickedCodes(std::span<const ProfileCode> table, const std::vector<bool> &ticked, int places)
{
    QStringList codes;
    // Takes the ticked entries in table order, up to places of them, and pads with empty strings
    // to places entries; ticks past the table or past places are dropped. With Measles and Asthma
    // ticked and four places, the result is "1", "12", "", "".
    for (size_t i = 0; i < table.size() && i < ticked.size(); ++i)
        if (ticked[i] && codes.size() < places)
            codes << QLatin1String(table[i].code);
    while (codes.size() < places)
        codes << QString();
    return codes;
}

QStringList allergyCodesShown(const AllergySlots &slots)
{
    QStringList shown;
    for (const QString &slot : slots) {
        // Unknown or blank slots are skipped; a code found in two slots is listed once, and at
        // most MaxAllergies are listed, in slot order.
        const int index = indexOfCode(AllergyCodes, slot);
        if (index < 0)
            continue;
        const QString code = QLatin1String(AllergyCodes[static_cast<size_t>(index)].code);
        if (!shown.contains(code) && shown.size() < MaxAllergies)
            shown << code;
    }
    return shown;
}

AllergySlots allergySlotsToSave(const AllergySlots &loaded, const QStringList &ticked)
{
    AllergySlots out;
    // The first MaxAllergies slots are the ticks in order, blank where there are fewer ticks;
    // ticks beyond that many are not saved.
    for (int i = 0; i < MaxAllergies; ++i)
        out[static_cast<size_t>(i)] = i < ticked.size() ? ticked[i] : QString();

    const QStringList shown = allergyCodesShown(loaded);
    QSet<QString> kept;
    // The later slots keep, at their own position and untrimmed, only codes the tab neither shows
    // nor has ticked, each once. An unknown "Z3" in two of them stays in the first; a known code
    // the tab shows is cleared, and the nurse's ticks decide it.
    for (size_t i = MaxAllergies; i < loaded.size(); ++i) {
        const QString slot = Trim(loaded[i]);
        const bool onTheTab = shown.contains(slot) || ticked.contains(slot);
        if (slot.isEmpty() || onTheTab || kept.contains(slot))
            continue; // written in slots 1 to 5, unticked by the nurse, or there already
        kept.insert(slot);
        out[i] = loaded[i];
    }
    return out;
}

bool isInPatientAdmission(const QString &idNum)
{
    // An IDNum that ends in B after trimming is not in-patient; any other, the empty one included,
    // is.
    return !Trim(idNum).endsWith(u'B');
}

namespace {

// The hint of a read inside a save's transaction: the row (or its absence) stays as read to the commit.
QString lockedIf(ProfileRead how)
{
    // Inserted right after the table name, so the hint applies to that table's read.
    return how == ProfileRead::ForUpdate ? QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") : QString();
}

std::optional<MasterAllergies> readMasterAllergies(const QString &hospNum, ProfileRead how)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT * FROM PATIENT_DATA..tbMasterAllergies%1 WHERE Hospnum = ?").arg(lockedIf(how)), {hospNum});
    if (rs.eof())
        return std::nullopt;
    MasterAllergies a;
    // Reads columns AllergyID1 onward, one per slot, so the slot count decides how many columns
    // are read.
    for (size_t i = 0; i < a.slots.size(); ++i)
        a.slots[i] = textOf(rs.value(QStringLiteral("AllergyID%1").arg(i + 1)));
    a.others = textOf(rs.value(QStringLiteral("Others")));
    return a;
}

std::optional<NurseProfile> readNurseProfile(const QString &hospNum, const QString &idNum, ProfileRead how)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT * FROM STATION..tbNurseProfile%1 WHERE Hospnum = ? AND IDNum = ?").arg(lockedIf(how)), {hospNum, idNum});
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](const char *field) { return textOf(rs.value(QLatin1String(field))); };
    // Fills each array from the columns named by the prefix plus a 1-based position (PH1, PH2 and
    // so on), as many as the array holds.
    const auto codes = [&rs](std::span<QString> places, const char *column) {
        for (size_t i = 0; i < places.size(); ++i)
            places[i] = textOf(rs.value(QStringLiteral("%1%2").arg(QLatin1String(column)).arg(i + 1)));
    };
    NurseProfile p;
    codes(p.pastHistory, "PH");
    codes(p.familyHistory, "FH");
    codes(p.socialHistory, "PSH");
    p.briefHistory = text("BriefHistory");
    p.skin = text("PEskin");
    p.headNeck = text("PEheadneck");
    p.thorax = text("PEthorax");
    p.abdomen = text("PEabdomen");
    p.extremeties = text("PEextremeties");
    p.lympNodes = text("PElympnodes");
    p.genitalia = text("PEgenitalia");
    p.rectal = text("PErectal");
    p.neurological = text("PEneurological");
    p.familyOthers = text("Others");
    p.otherPE = text("PEOthers");
    return p;
}

std::optional<HistoryNotes> readHistoryNotes(const QString &idNum, ProfileRead how)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral(" Select Isnull(BriefHistory,'') As BriefHistory,  Isnull(PhysicalExamination,'') As PhysicalExamination, "
                       " Isnull(ADMDiagnosis,'') As ADMDiagnosis, Isnull(ChiefComplaint,'') As ChiefComplaint "
                       " From PATIENT_DATA..tbPatientHistory%1 Where IDNum = ?")
            .arg(lockedIf(how)),
        {idNum});
    if (rs.eof())
        return std::nullopt;
    const auto text = [&rs](const char *field) { return textOf(rs.value(QLatin1String(field))); };
    return HistoryNotes{text("ADMDiagnosis"), text("ChiefComplaint"), text("BriefHistory"), text("PhysicalExamination")};
}

// What another station changed of the profile, in the nurse's words.
QString changedParts(const StoredProfile &loaded, const StoredProfile &now)
{
    QStringList parts;
    if (now.allergies != loaded.allergies)
        parts << QStringLiteral("the allergies");
    if (now.profile != loaded.profile)
        parts << QStringLiteral("the nursing profile");
    if (now.history != loaded.history)
        parts << QStringLiteral("the admitting diagnosis, chief complaints, brief history or physical examination");
    // Two changed parts give "the allergies and the nursing profile"; three give the first two
    // joined by a comma, then "and" before the last.
    const QString last = parts.takeLast();
    return parts.isEmpty() ? last : parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

StoredProfile readStoredProfile(const QString &hospNum, const QString &idNum, ProfileRead how)
{
    StoredProfile stored;
    stored.allergies = readMasterAllergies(hospNum, how);
    stored.profile = readNurseProfile(hospNum, idNum, how);
    // The history is read only for in-patient admissions and with the trimmed IDNum, while the
    // nursing profile takes the IDNum as given; for other admissions the history stays nullopt.
    if (isInPatientAdmission(idNum))
        stored.history = readHistoryNotes(Trim(idNum), how);
    return stored;
}

StoredProfile savePatientProfile(const ChartToWrite &chart, const ProfileSave &save, const StoredProfile &loaded)
{
    db::Connection &cn = sharedConnection();
    const auto write = [&] {
        const AllergySlots &a = save.allergies;
        // The procedure takes the hospital number, the first five slots, then Others, then the
        // sixth to the twelfth slot.
        cn.call(QStringLiteral("STATION..Nurse_Save_Allergy"),
                {chart.hospNum(), a[0], a[1], a[2], a[3], a[4], save.allergyOthers, a[5], a[6], a[7], a[8], a[9], a[10], a[11]});

        const NurseProfile &p = save.profile;
        cn.call(QStringLiteral("STATION..Nurse_Save_Profile"),
                {chart.hospNum(), chart.idNum(), p.briefHistory, p.skin, p.headNeck, p.thorax, p.abdomen, p.extremeties, p.lympNodes,
                 p.genitalia, p.rectal, p.neurological, p.pastHistory[0], p.pastHistory[1], p.pastHistory[2], p.pastHistory[3],
                 p.socialHistory[0], p.socialHistory[1], p.socialHistory[2], p.familyHistory[0], p.familyHistory[1],
                 p.familyHistory[2], p.familyHistory[3], save.savedAt, save.userID, p.familyOthers, p.otherPE});

        // Decided by the save's inPatient flag, not by isInPatientAdmission. The texts are
        // trimmed, and the physical examination column takes otherPE.
        if (save.inPatient)
            cn.execute(QStringLiteral("Update PATIENT_DATA..tbPatientHistory  Set ADMDiagnosis = ? , ChiefComplaint= ? , "
                                      "BriefHistory= ? , PhysicalExamination= ? Where IDNum = ?"),
                       {Trim(save.admittingDiagnosis), Trim(save.chiefComplaint), Trim(p.briefHistory), Trim(p.otherPE), chart.idNum()});
    };
    // The rows are read back after the write: the server's procedures store the values their own way.
    const WriteOverLoaded<StoredProfile> outcome = writeOverLoaded(
        chart, loaded, [&] { return readStoredProfile(chart.hospNum(), chart.idNum(), ProfileRead::ForUpdate); }, write);
    if (!outcome.written)
        throw ChangedMeanwhile(QStringLiteral("The patient profile was changed at another terminal meanwhile (") + changedParts(loaded, outcome.stored) +
                               QStringLiteral(")."));
    // The rows as stored after the write, in the form the next save takes as loaded.
    return outcome.stored;
}

} // namespace caretide
