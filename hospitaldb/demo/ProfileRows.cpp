/*
 * Writes patients' allergies and nurse profiles, and fills them in for the demo hospital.
 * ProfileBuilder turns a row into one insert into the allergy master or the nurse profile, and
 * copies the brief history and examination note onto the admission's history. ProfileGenerator
 * walks the confined admissions once: a patient seen for the first time may get allergies, and up
 * to three earlier confinements get medicines and radiology readings through ChartBuilder, while
 * each admission may get a nurse profile. All choices come from one seeded random source.
 */
#include "hospitaldb/demo/ProfileRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoInventory.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QSet>
#include <array>

namespace caretide::hospitaldb {

void ProfileBuilder::allergies(const QString &hospNum, const std::array<QString, 12> &slots, const QString &others)
{
    // Values follow the column order: HospNum, the twelve allergy slots in order, then Others.
    QVariantList values{hospNum};
    for (const QString &slot : slots)
        values << textOrNull(slot);
    values << textOrNull(others);
    m_connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMasterAllergies (Hospnum, AllergyID1, AllergyID2, AllergyID3, "
                                        "AllergyID4, AllergyID5, AllergyID6, AllergyID7, AllergyID8, AllergyID9, AllergyID10, "
                                        "AllergyID11, AllergyID12, Others) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values);
}

void ProfileBuilder::nurseProfile(const NurseProfileRow &row)
{
    // Values must keep the column order: HospNum, IDNum, four past, four family and three social
    // history codes, the thirteen texts below, then the entry date, 27 in all.
    QVariantList values{row.hospNum, row.idNum};
    for (const QString &code : row.pastHistory)
        values << textOrNull(code);
    for (const QString &code : row.familyHistory)
        values << textOrNull(code);
    for (const QString &code : row.socialHistory)
        values << textOrNull(code);
    // This order maps onto BriefHistory through UserID, so familyOthers lands in Others and
    // otherPE in PEOthers; reordering the list shifts every later column.
    for (const QString *text : {&row.briefHistory, &row.skin, &row.headNeck, &row.thorax, &row.abdomen, &row.extremeties,
                                &row.lympNodes, &row.genitalia, &row.rectal, &row.neurological, &row.familyOthers, &row.otherPE,
                                &row.user})
        values << textOrNull(*text);
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseProfile (Hospnum, IDNum, PH1, PH2, PH3, PH4, FH1, FH2, FH3, FH4, "
                                        "PSH1, PSH2, PSH3, BriefHistory, PEskin, PEheadneck, PEthorax, PEabdomen, PEextremeties, "
                                        "PElympnodes, PEgenitalia, PErectal, PEneurological, Others, PEOthers, UserID, EntryDate) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values << generationNow());
}

void ProfileBuilder::historyNotes(const QString &idNum, const QString &briefHistory, const QString &physicalExamination)
{
    // Changes only an existing history row of the admission; an admission without one is left as
    // it is.
    m_connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET BriefHistory = ?, PhysicalExamination = ? "
                                        "WHERE IDNum = ?"),
                         {textOrNull(briefHistory), textOrNull(physicalExamination), idNum});
}

namespace {

// ---- What nurses write, as they write it ----

const std::array allergyCodes = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "M1", "M1", "M2", "M3", "O1", "O2", "O2"};
const std::array otherAllergies = {"Sulfa drugs", "Latex", "Peanuts", "Mango", "Cotrimoxazole", "Mefenamic acid",
                                   "Seafood in general"};
const std::array familyOthers = {"Hypertension (father)", "Asthma (mother)", "Stroke (grandfather)", "Goiter (mother)"};

// One is drawn per profile and also copied to the admission's history.
const std::array briefHistories = {
    "Came in due to chest pain of 2 hours duration, radiating to the left arm, with diaphoresis. Known hypertensive for "
    "10 years, maintained on amlodipine.",
    "Fever of 4 days duration, with myalgia, headache and retro-orbital pain; no bleeding. Took paracetamol with temporary "
    "relief.",
    "Productive cough of 1 week, with undocumented fever and shortness of breath on exertion. Non-smoker.",
    "Abdominal pain, initially periumbilical, later localized to the right lower quadrant, with vomiting twice.",
    "Progressive bipedal edema and easy fatigability of 2 weeks. Known diabetic on metformin, poor compliance.",
    "Loose watery stools, 6 episodes since yesterday, with vomiting and weakness. Ate at a street food stall.",
    "Sudden weakness of the right arm and leg upon waking, with slurred speech. Hypertensive, no maintenance.",
    "Elective admission for the planned operation. No known comorbidities; cleared by the attending physician.",
};
const std::array skin = {"Warm to touch, good turgor, no rashes", "Pale, no jaundice, no petechiae",
                         "Flushed, warm, with petechiae on both forearms", "Dry, poor turgor"};
const std::array headNeck = {"Anicteric sclerae, pink palpebral conjunctivae, no neck vein distention",
                             "Pale palpebral conjunctivae, supple neck", "No cervical lymphadenopathy, no thyromegaly"};
const std::array thorax = {"Symmetrical chest expansion, clear breath sounds", "Crackles at both lung bases",
                           "Decreased breath sounds, right lower lung field", "Adynamic precordium, regular rhythm, no murmur"};
const std::array abdomen = {"Soft, non-tender, normoactive bowel sounds", "Tender at the right lower quadrant, with guarding",
                            "Globular, with fluid wave", "Flat, hyperactive bowel sounds, diffuse tenderness"};
const std::array extremities = {"No edema, full and equal pulses", "Grade 2 bipedal pitting edema",
                                "Capillary refill under 2 seconds", "Weak right upper and lower extremity, 3/5"};
const std::array lymphNodes = {"Not palpable", "Not palpable", "Shotty inguinal nodes"};
const std::array genitalia = {"Grossly normal", "Deferred"};
const std::array rectal = {"Deferred", "Deferred", "Good sphincteric tone, no mass"};
const std::array neurological = {"Conscious, coherent, oriented to 3 spheres, GCS 15", "Awake, drowsy, GCS 14",
                                 "Right hemiparesis, slurred speech, GCS 14"};
// Drawn as the profile's other examination note, which also becomes the admission's physical
// examination.
const std::array examinationNotes = {"Vital signs stable on admission.", "Weight on admission taken standing.",
                                     "Seen and examined with the attending physician.", "Pain score 6/10 on admission."};

// An earlier confinement's medicines (of the pharmacy's catalogue) and readings, for its clinical summary.
const std::array dosages = {"OD", "BID", "TID", "Q8", "PRN"};
// A radiology examination with its reading; department chooses both the request's department code
// and where its result is written.
struct Examination {
    Radiology department;
    const char *code;
    const char *name;
    const char *reading;
};
const std::array examinations = {
    Examination{Radiology::Xray, "X001", "CHEST PA", "No active infiltrates. Heart is not enlarged."},
    Examination{Radiology::Xray, "X004", "ABDOMEN SUPINE AND UPRIGHT", "Non-specific bowel gas pattern. No free air."},
    Examination{Radiology::Ultrasound, "U001", "WHOLE ABDOMEN ULTRASOUND", "Fatty liver, grade 1. Gallbladder without stones."},
    Examination{Radiology::Ultrasound, "U003", "KUB ULTRASOUND", "Normal sized kidneys. No hydronephrosis or stones."},
    Examination{Radiology::CT, "C001", "CRANIAL CT SCAN, PLAIN", "Acute infarct, left basal ganglia. No hemorrhage."},
};

class ProfileGenerator {
public:
    // The pharmacy medicines are loaded once here and drawn from for every earlier confinement.
    ProfileGenerator(db::Connection &connection, Scale scale)
        : m_cn(connection), m_build(connection), m_chart(connection), m_random(0x9F0F11E + static_cast<int>(scale)),
          m_medicines(pharmacyMedicines(connection)), m_readers(connection)
    {
    }

    void run()
    {
        const db::Recordset confined = m_cn.execute(QStringLiteral(
            "SELECT P.IDNum, P.HospNum, R.StationID FROM PATIENT_DATA..tbPatient P "
            "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.DischargeDate IS NULL ORDER BY P.IDNum"));
        // Keyed on HospNum: a patient with several open admissions gets allergies and earlier
        // confinements once, from the admission first by IDNum, but a profile chance for each
        // admission.
        QSet<QString> patients;
        for (const auto &row : confined.rows()) {
            const QString idNum = row.value(0).toString(), hospNum = row.value(1).toString();
            if (!patients.contains(hospNum)) {
                patients.insert(hospNum);
                if (m_random.chance(40))
                    allergies(hospNum);
                earlierConfinements(hospNum, idNum, row.value(2).toString());
            }
            if (m_random.chance(85))
                profile(hospNum, idNum);
        }
    }

private:
    void allergies(const QString &hospNum)
    {
        std::array<QString, 12> slots;
        // One to three draws; a code already taken is skipped, so a draw of M1, M1, F2 fills only
        // two slots, and M1 and O2, listed twice, come up more often. At most three of the twelve
        // slots are used.
        const int count = m_random.between(1, 3);
        for (int i = 0, slot = 0; i < count; ++i) {
            const QString code = QLatin1String(m_random.pick(allergyCodes));
            if (std::find(slots.begin(), slots.end(), code) == slots.end())
                slots[static_cast<size_t>(slot++)] = code;
        }
        // The free-text allergy is added only in some draws; otherwise Others gets an empty
        // string.
        m_build.allergies(hospNum, slots, m_random.chance(30) ? QLatin1String(m_random.pick(otherAllergies)) : QString());
    }

    template <size_t N>
    std::array<QString, N> codes(int highest, int most)
    {
        std::array<QString, N> out;
        QSet<int> taken;
        // Draws 0 to most times a code from 1 to highest, keeping distinct ones in order and
        // leaving later entries empty; each call below has most no larger than N, so place stays
        // in range. codes<3>(3, 2) can give {"2", "", ""} or {"3", "1", ""}.
        for (int i = m_random.between(0, most), place = 0; i > 0; --i) {
            const int code = m_random.between(1, highest);
            if (!taken.contains(code)) {
                taken.insert(code);
                out[static_cast<size_t>(place++)] = QString::number(code);
            }
        }
        return out;
    }

    void profile(const QString &hospNum, const QString &idNum)
    {
        NurseProfileRow p;
        p.hospNum = hospNum;
        p.idNum = idNum;
        // Past, family and social history codes are drawn from 1 to 18, 1 to 8 and 1 to 3.
        p.pastHistory = codes<4>(18, 3);
        p.familyHistory = codes<4>(8, 3);
        p.socialHistory = codes<3>(3, 2);
        p.briefHistory = QLatin1String(m_random.pick(briefHistories));
        p.skin = QLatin1String(m_random.pick(skin));
        p.headNeck = QLatin1String(m_random.pick(headNeck));
        p.thorax = QLatin1String(m_random.pick(thorax));
        p.abdomen = QLatin1String(m_random.pick(abdomen));
        p.extremeties = QLatin1String(m_random.pick(extremities));
        p.lympNodes = QLatin1String(m_random.pick(lymphNodes));
        p.genitalia = QLatin1String(m_random.pick(genitalia));
        p.rectal = QLatin1String(m_random.pick(rectal));
        p.neurological = QLatin1String(m_random.pick(neurological));
        p.familyOthers = m_random.chance(25) ? QLatin1String(m_random.pick(familyOthers)) : QString();
        p.otherPE = QLatin1String(m_random.pick(examinationNotes));
        // The profile is entered by one of two users, chosen by chance.
        p.user = m_random.chance(50) ? QStringLiteral("1001") : QStringLiteral("1002");
        m_build.nurseProfile(p);
        // The admission's history keeps the same brief history and examination, as a save leaves them.
        m_build.historyNotes(idNum, p.briefHistory, p.otherPE);
    }

    // The patient's latest earlier in-patient confinements that have no medicine or reading get some.
    void earlierConfinements(const QString &hospNum, const QString &openIdNum, const QString &station)
    {
        // Discharged earlier admissions of the same patient that had a room and have no pharmacy
        // or radiology request, latest first; the open admission is excluded by IDNum, and
        // ChartBuilder supplies the rate class column.
        const db::Recordset earlier = m_cn.execute(
            QStringLiteral("SELECT P.IDNum, P.AdmDate, P.DischargeDate, P.AttendingDr1, %1 FROM PATIENT_DATA..tbPatient P "
                           "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                           "WHERE P.HospNum = ? AND P.IDNum <> ? AND P.DischargeDate IS NOT NULL AND P.RoomID IS NOT NULL "
                           "AND P.RoomID <> '' AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile C "
                           "WHERE C.IDNum = P.IDNum AND C.RevenueID IN ('PH', 'XR', 'US', 'CT')) ORDER BY P.AdmDate DESC")
                .arg(ChartBuilder::rateClassColumn()),
            {hospNum, openIdNum});
        int left = 3; // the latest few are what a nurse looks back at
        for (const auto &row : earlier.rows()) {
            // Three rows pass before left reaches zero; the fourth stops the loop.
            if (left-- == 0)
                break;
            const QString idNum = row.value(0).toString();
            const QDateTime admitted = row.value(1).toDateTime(), discharged = row.value(2).toDateTime();
            const QString doctor = row.value(3).toString();
            const auto during = [&] {
                // Request times fall from admission to an hour before discharge, a range at least
                // an hour wide and capped to fit an int: a 48-hour stay (172800 s) allows up to
                // 169200 s after admission.
                const qint64 stayed = std::max<qint64>(3600, admitted.secsTo(discharged) - 3600);
                return admitted.addSecs(m_random.between(0, static_cast<int>(std::min<qint64>(stayed, 2000000000))));
            };
            // One to three medicine requests, each of 2 to 12, priced at the medicine's price
            // times quantity.
            for (int i = m_random.between(1, 3); i > 0; --i) {
                const PharmacyMedicine &m = m_random.pick(m_medicines);
                RequestRow r = request(idNum, hospNum, station, doctor, "PH", m.id, m.name, during());
                r.dosage = QLatin1String(m_random.pick(dosages));
                r.quantity = m_random.between(2, 12);
                r.amount = m.price * r.quantity;
                m_chart.request(r);
            }
            if (m_random.chance(70)) {
                const Examination &e = m_random.pick(examinations);
                // The examination's department maps to XR, US or CT; anything not X-ray or
                // ultrasound is taken as CT.
                const char *department = e.department == Radiology::Xray ? "XR" : e.department == Radiology::Ultrasound ? "US" : "CT";
                RequestRow r = request(idNum, hospNum, station, doctor, department, QLatin1String(e.code), QLatin1String(e.name), during());
                // The result is dated when the request was processed, half an hour after it was
                // made; request() always sets processed, so it holds a value here.
                r.resulted = *r.processed;
                r.resultBy = QStringLiteral("2001");
                // The request is written with the earlier admission's rate class, and the number
                // it returns ties the reading to it.
                const QString number = m_chart.departmentRequest(r, row.value(4).toString(), false);
                m_chart.radiologyResult(e.department, {number, idNum, QLatin1String(e.code), *r.processed, r.resulted, m_readers.next(),
                                                       QLatin1String(e.reading)});
            }
        }
    }

    // Every request is built already processed, with status X, 30 minutes after it was asked for,
    // processed by 2001 and entered by 1001.
    RequestRow request(const QString &idNum, const QString &hospNum, const QString &station, const QString &doctor,
                       const char *department, const QString &item, const QString &name, const QDateTime &when)
    {
        RequestRow r;
        r.idNum = idNum;
        r.hospNum = hospNum;
        r.department = QLatin1String(department);
        r.itemId = item;
        r.description = name;
        r.requested = when;
        r.doctor = doctor;
        r.user = QStringLiteral("1001");
        r.station = station;
        r.status = QStringLiteral("X");
        r.processed = when.addSecs(1800);
        r.processedBy = QStringLiteral("2001");
        return r;
    }

    db::Connection &m_cn;
    ProfileBuilder m_build;
    ChartBuilder m_chart;
    DemoRandom m_random;
    const std::vector<PharmacyMedicine> m_medicines;
    ReadingList m_readers;
};

} // namespace

void generateProfiles(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    ProfileGenerator(connection, scale).run();
}

} // namespace caretide::hospitaldb
