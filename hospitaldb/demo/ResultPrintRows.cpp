/*
 * Fills the demo hospital with a result of every printout. It first adds the heart-station
 * examinations to both catalogues. Then, for up to the first two confined MED2 admissions, a
 * Showcase writes and charges results for the heart station, radiology, pulmonary spirometry, EEG
 * and EMG, spaced ten minutes apart. Set-based statements run last, so that they also cover the
 * showcase rows: radiology rows get print numbers and RTF interpretations, unread ECGs get their
 * readings and vital signs, and neurology results get their studies.
 */
#include "hospitaldb/demo/ResultPrintRows.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoDay.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/ResultsRows.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <vector>

namespace caretide::hospitaldb {

namespace {

// The interpretation as the radiology editors store it: rich text with a bold heading.
QString richText(const QString &findings, const QString &impression)
{
    // Example: findings "Clear." and impression "Normal." give a bold FINDINGS heading, "Clear.",
    // a blank paragraph, a bold IMPRESSION heading and "Normal.". The texts are inserted as they
    // are, with no RTF escaping.
    return QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20"
                          "\\b FINDINGS:\\b0\\par %1\\par\\par\\b IMPRESSION:\\b0\\par %2\\par}")
        .arg(findings, impression);
}

// Completes the print fields of the x-ray, ultrasound and CT results, then of the MRI results,
// touching only rows whose XrayNum is still NULL.
void radiologyPrintData(db::Connection &cn)
{
    struct Department {
        const char *table;
        const char *prefix;
        const char *tel;
    };
    // Each department's result table, the prefix of its print number and its telephone line.
    const Department departments[] = {{"RADIOLOGY..tbXRResult", "XR", "Local 2150"},
                                      {"RADIOLOGY..tbUlResult", "US", "Local 2152"},
                                      {"RADIOLOGY..tbCTResult", "CT", "Local 2154"}};
    for (const Department &d : departments) {
        // A request number ending in 000123 gives XrayNum "XR-000123" and ControlNum "C000123".
        // The XrayNum IS NULL condition leaves rows numbered by an earlier pass alone.
        cn.execute(QStringLiteral("UPDATE %1 SET XrayNum = CONCAT(?, RIGHT(Requestnum, 6)), ControlNum = CONCAT('C', RIGHT(Requestnum, 6)), "
                                  "TelNum = ?, Remarks = 'For clinical correlation.' WHERE XrayNum IS NULL")
                       .arg(QLatin1String(d.table)),
                   {QStringLiteral("%1-").arg(QLatin1String(d.prefix)), QLatin1String(d.tel)});
        // Puts the same RTF opening as richText, up to the FINDINGS heading, before the stored
        // text and "\par}" after it. It adds no IMPRESSION heading, and only non-NULL
        // interpretations outside the NOT LIKE pattern are rewritten.
        cn.execute(QStringLiteral("UPDATE %1 SET Interpretation = CONCAT(?, Interpretation, ?) "
                                  "WHERE Interpretation IS NOT NULL AND Interpretation NOT LIKE '{\\rtf%'")
                       .arg(QLatin1String(d.table)),
                   {QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\b FINDINGS:\\b0\\par "),
                    QStringLiteral("\\par}")});
    }
    // The first radiology staff member becomes the MRI encoder; NULL is bound when the list is
    // empty.
    const QStringList encoders = employeesOf(cn, QLatin1String(RadiologyStaff));
    // MRI takes a fixed "MRI-" prefix, its own line and a films remark, and its interpretation is
    // not wrapped here.
    cn.execute(QStringLiteral("UPDATE RADIOLOGY..tbMRIResult SET XrayNum = CONCAT('MRI-', RIGHT(Requestnum, 6)), "
                              "ControlNum = CONCAT('C', RIGHT(Requestnum, 6)), TelNum = 'Local 2156', Remarks = 'Films released to the ward.', "
                              "Encoder = ? WHERE XrayNum IS NULL"),
               {encoders.isEmpty() ? QVariant() : QVariant(encoders.first())});
}

// The time of day a heart-station reading gives, as the heart station writes it.
QString readingTime(const QDateTime &taken)
{
    // Qt's hh gives a 12-hour hour when AP is present: 14:05 prints as "02:05 PM".
    return taken.time().toString(QStringLiteral("hh:mm AP"));
}

// A value of the admission's (H.IDNum) vital-sign reading nearest to the tracing (H.TransDate): the last
// one before it, or the first after.
QString nearestReading(const QString &column)
{
    // Returns an SQL expression that only works inside a query aliasing STATION..tbHSResult as H.
    // When no reading precedes the tracing, ISNULL falls back to the admission's earliest reading,
    // which is then the first one after it.
    return QStringLiteral("ISNULL((SELECT V.%1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = H.IDNum AND V.TransDate <= H.TransDate "
                          "ORDER BY V.TransDate DESC LIMIT 1), (SELECT V.%1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = H.IDNum "
                          "ORDER BY V.TransDate LIMIT 1))")
        .arg(column);
}

// A value of the admission's (H.IDNum) last vital-sign reading at the tracing (H.TransDate) or before it.
QString readingAtTheTracing(const QString &column)
{
    // Yields NULL when the admission has no reading at or before the tracing, unlike
    // nearestReading, which has no such gap.
    return QStringLiteral("(SELECT V.%1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = H.IDNum AND V.TransDate <= H.TransDate "
                          "ORDER BY V.TransDate DESC LIMIT 1)")
        .arg(column);
}

// The vital signs an ECG is taken with are the chart's of its time: where the chart holds no reading of the
// four hours before the tracing, the station recorded one with it, of the values the patient's nearest
// reading gives.
void vitalSignsWithTheTracing(db::Connection &cn, const QString &requestNum, const QDateTime &taken)
{
    // Six expressions, in the order of the INSERT's value columns; Encoder is copied too.
    QStringList values;
    for (const char *column : {"BloodPressure", "Temperature", "PulseRate", "RespiratoryRate", "OxygenSaturation", "Encoder"})
        values << nearestReading(QLatin1String(column));
    // Inserts nothing when the admission has no readings at all, or when one lies between four
    // hours before the tracing and the tracing. Example: tracing at 10:00 with readings at 05:00
    // and 12:00 adds a 10:00 row with the 05:00 values.
    cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseVitalSigns (IDNum, TransDate, BloodPressure, Temperature, PulseRate, "
                              "RespiratoryRate, OxygenSaturation, Encoder, Status, EntryDate) "
                              "SELECT H.IDNum, H.TransDate, %1, 'DONE', H.TransDate FROM STATION..tbHSResult H WHERE H.RequestNum = ? "
                              "AND EXISTS (SELECT 1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = H.IDNum) "
                              "AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = H.IDNum "
                              "AND V.TransDate <= H.TransDate AND V.TransDate >= ?)")
                   .arg(values.join(QStringLiteral(", "))),
               {requestNum, taken.addSecs(-4 * 3600)});
}

// Adds a tbHSECGReading row for each heart-station result with ReaderID 'E' that has none yet, in
// request-number order.
void ecgReadings(db::Connection &cn)
{
    // Rhythm and rates from what the cardiologist read, at the time the tracing was taken, of the patient's
    // own: the blood pressure and pulse of the chart's reading at the tracing (a fast sinus rhythm beats a
    // tenth above the fastest pulse usual at his age), the intervals of his age and rate (a child's
    // conduction is quicker; the QT shortens as the heart beats faster, to a corrected QT of 0.41 s) and his
    // weight from the chart.
    const db::Recordset unread = cn.execute(
        QStringLiteral("SELECT H.RequestNum, H.TransDate, H.Interpretation, M.BirthDate "
                       "FROM STATION..tbHSResult H JOIN PATIENT_DATA..tbPatient P ON P.IDNum = H.IDNum "
                       "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE H.ReaderID = 'E' "
                       "AND NOT EXISTS (SELECT 1 FROM STATION..tbHSECGReading G WHERE G.RequestNum = H.RequestNum) ORDER BY H.RequestNum"));
    for (const auto &row : unread.rows()) {
        const QDateTime taken = row.value(1).toDateTime();
        // Must run before the pulse query, so that readingAtTheTracing finds the row it may have
        // just added.
        vitalSignsWithTheTracing(cn, row.value(0).toString(), taken);
        // The chart's pulse at the tracing, used as the rate unless the reading says sinus
        // tachycardia.
        const int pulse = cn.execute(QStringLiteral("SELECT %1 FROM STATION..tbHSResult H WHERE H.RequestNum = ?")
                                         .arg(readingAtTheTracing(QStringLiteral("PulseRate"))),
                                     {row.value(0)})
                              .value(0)
                              .toInt();
        const QString reading = row.value(2).toString();
        const bool fibrillation = reading.startsWith(QLatin1String("Atrial fib"));
        const QDate born = row.value(3).toDate();
        // The age is passed in days. Example: if fastestUsualPulseAt gives 160, the rate is
        // qRound(176.0) = 176.
        const int rate = reading.startsWith(QLatin1String("Sinus tachy"))
                             ? qRound(fastestUsualPulseAt(static_cast<int>(born.daysTo(taken.date()))) * 1.1)
                             : pulse;
        const int years = ageInYears(born, taken.date());
        // Under one year picks the baby value, 1 to 12 years the child value, 13 and over the
        // older one.
        const auto byAge = [years](const char *baby, const char *child, const char *older) {
            return QString::fromLatin1(years < 1 ? baby : years < 13 ? child : older);
        };
        // Atrial fibrillation has no P waves, so it has no PR interval.
        const QString pr = fibrillation ? QStringLiteral("---") : byAge("0.10", "0.13", "0.16");
        const QString qrs = byAge("0.06", "0.07", "0.08");
        // QT = 0.41·√(60/rate). At rate 60 this gives "0.41", and at rate 100, 0.41·0.775 gives
        // "0.32". The floor of 30 caps QT at 0.58 and keeps a rate of 0 from dividing by zero.
        const QString qt = QString::number(0.41 * std::sqrt(60.0 / std::max(rate, 30)), 'f', 2);
        // Atrial rate is "---" in fibrillation, otherwise the same rate as the ventricular one. ST
        // segment and T wave follow whether the interpretation mentions ST-T. BP comes from the
        // reading at the tracing, WT from the history's non-empty weight, and ResidentID stays
        // NULL.
        cn.execute(QStringLiteral(
                       "INSERT INTO STATION..tbHSECGReading (RequestNum, rhythm, atrial, ventric, pwave, pr_inter, qrs, st_seg, twave, "
                       "qt_inter, interpret, ExamTime, ResidentID, BP, WT) "
                       "SELECT H.RequestNum, "
                       "CASE WHEN H.Interpretation LIKE 'Atrial fib%' THEN 'Atrial fibrillation' "
                       "     WHEN H.Interpretation LIKE 'Sinus tachy%' THEN 'Sinus tachycardia' ELSE 'Normal sinus rhythm' END, "
                       "?, ?, "
                       "CASE WHEN H.Interpretation LIKE 'Atrial fib%' THEN 'Absent' ELSE 'Normal' END, "
                       "?, ?, "
                       "CASE WHEN H.Interpretation LIKE '%ST-T%' THEN 'Nonspecific changes' ELSE 'Isoelectric' END, "
                       "CASE WHEN H.Interpretation LIKE '%ST-T%' THEN 'Flat in V5-V6' ELSE 'Upright' END, "
                       "?, H.Interpretation, ?, NULL, %1, "
                       "(SELECT CONCAT(X.Weight, ' kg') FROM PATIENT_DATA..tbPatientHistory X WHERE X.IDNum = H.IDNum "
                       " AND ISNULL(X.Weight, '') <> '') "
                       "FROM STATION..tbHSResult H WHERE H.RequestNum = ?")
                       .arg(readingAtTheTracing(QStringLiteral("BloodPressure"))),
                   {fibrillation ? QStringLiteral("---") : QString::number(rate), QString::number(rate), pr, qrs, qt, readingTime(taken),
                    row.value(0)});
    }
}

void neurologyStudies(db::Connection &cn)
{
    // The first neurologist signs every new study; with none, NeurologistID is NULL.
    const QStringList neurologists = doctorsOf(cn, QStringLiteral("Neurology"));
    const QVariant neurologist = neurologists.isEmpty() ? QVariant() : QVariant(neurologists.first());
    // One study per neurology result that has a file number and no study yet. Section 'A' gets the
    // EEG findings; any other section gets the carpal tunnel findings that the lines below
    // describe.
    cn.execute(QStringLiteral(
                   "INSERT INTO STATION..tbNeuroStudy (FileNumber, HospNum, StudyDate, NeurologistID, Findings, Impression) "
                   "SELECT N.FileNumber, P.HospNum, N.RequestDate, ?, "
                   "CASE WHEN N.Section = 'A' THEN 'The background activity is an 9 to 10 Hz posterior dominant rhythm, reactive "
                   "to eye opening. No focal slowing. No epileptiform discharges during hyperventilation and photic stimulation.' "
                   "ELSE 'Prolonged distal latencies and slowed conduction across the wrist of the right median nerve. Needle "
                   "study of the right abductor pollicis brevis shows chronic neurogenic changes.' END, "
                   "CASE WHEN N.Section = 'A' THEN 'Normal awake and drowsy EEG.' "
                   "ELSE 'Right carpal tunnel syndrome, moderate, with axonal involvement.' END "
                   "FROM STATION..tbNeuroResult N JOIN PATIENT_DATA..tbPatient P ON P.IDNum = N.IDNum "
                   "WHERE N.FileNumber IS NOT NULL "
                   "AND NOT EXISTS (SELECT 1 FROM STATION..tbNeuroStudy S WHERE S.FileNumber = N.FileNumber)"),
               {neurologist});
    // Five texts whose meaning depends on the table they are written to.
    struct Line {
        const char *a, *b, *c, *d, *e;
    };
    // Nerve, stimulation site, latency, amplitude and velocity of each nerve conduction line.
    const Line nerves[] = {{"Median (motor), right", "Wrist", "5.8", "4.1", "44"},
                           {"Median (motor), left", "Wrist", "3.6", "8.9", "56"},
                           {"Ulnar (motor), right", "Wrist", "3.1", "9.4", "58"},
                           {"Median (sensory), right", "Digit II", "4.2", "11", "38"}};
    int line = 0;
    // Each study whose file is not a section 'A' result gets the same lines, numbered 1 to 4 by
    // the pre-incremented counter.
    for (const Line &n : nerves)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNeuroNCVData (FileNumber, Line, Nerve, Site, Latency, Amplitude, Velocity) "
                                  "SELECT FileNumber, ?, ?, ?, ?, ?, ? FROM STATION..tbNeuroStudy S "
                                  "WHERE FileNumber NOT IN (SELECT FileNumber FROM STATION..tbNeuroResult WHERE Section = 'A')"),
                   {++line, QLatin1String(n.a), QLatin1String(n.b), QLatin1String(n.c), QLatin1String(n.d), QLatin1String(n.e)});
    // Muscle, insertional activity, fibrillation, MUAP and recruitment; fasciculation is always
    // 'None'.
    const Line muscles[] = {{"Abductor pollicis brevis, right", "Increased", "2+", "Chronic neurogenic", "Reduced"},
                            {"First dorsal interosseous, right", "Normal", "None", "Normal", "Full"},
                            {"Biceps brachii, right", "Normal", "None", "Normal", "Full"}};
    line = 0;
    // The counter restarts, so the EMG lines are also numbered from 1.
    for (const Line &m : muscles)
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNeuroEMGData (FileNumber, Line, Muscle, Insertional, Fibrillation, "
                                  "Fasciculation, MUAP, Recruitment) "
                                  "SELECT FileNumber, ?, ?, ?, ?, 'None', ?, ? FROM STATION..tbNeuroStudy S "
                                  "WHERE FileNumber NOT IN (SELECT FileNumber FROM STATION..tbNeuroResult WHERE Section = 'A')"),
                   {++line, QLatin1String(m.a), QLatin1String(m.b), QLatin1String(m.c), QLatin1String(m.d), QLatin1String(m.e)});
}

// ---- One result of every printout for the first patients of MED2 ----

struct HeartExam {
    // Code as both catalogues store it.
    const char *code;
    const char *name;
};
// Heart-station examinations the catalogue gets for the layouts the demo shows.
const HeartExam heartExams[] = {
    {"HS101", "ABDOMINAL AORTA DUPLEX SCAN"},        {"HS102", "CAROTID DUPLEX SCAN"},
    {"HS103", "ARTERIAL DUPLEX SCAN, LOWER LIMBS"},  {"HS104", "ARTERIAL DUPLEX SCAN, UPPER LIMBS"},
    {"HS105", "RENAL ARTERY DUPLEX SCAN"},           {"HS106", "TRANSCRANIAL DOPPLER"},
    {"HS107", "HEMODYNAMIC STUDY"},                  {"HS108", "VENOUS DUPLEX SCAN, UPPER LIMBS"},
    {"HS109", "VENOUS DUPLEX SCAN, LOWER LIMBS"},    {"HS110", "VASCULAR PACKAGE"},
    {"HS111", "PULMONARY FUNCTION TEST (HEART STATION)"},
};

// Every examination gets the same eight rates, 3500 to 5000, in the billing catalogue and an entry
// in the station's list, both with status 'A'.
void heartCatalogue(db::Connection &cn)
{
    for (const HeartExam &e : heartExams) {
        cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoHSExam (HSExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, "
                                  "RateG, RateH, Status) VALUES (?, ?, 3500, 3500, 3800, 4000, 4200, 4500, 4800, 5000, 'A')"),
                   {QLatin1String(e.code), QLatin1String(e.name)});
        cn.execute(QStringLiteral("INSERT INTO STATION..HSExams (Code, Description, Status) VALUES (?, ?, 'A')"),
                   {QLatin1String(e.code), QLatin1String(e.name)});
    }
}

// Writes one result of each printout for one patient and charges it. Its request numbers and times
// come from counters local to that patient, so run() is meant to be called once per instance.
class Showcase {
public:
    // The patient's ordinal keeps its request numbers apart from the other showcase patient's.
    Showcase(db::Connection &cn, int patient, const QString &idNum, const QDateTime &admitted, const QString &doctor, const QDate &born)
        : m_cn(cn), m_results(cn), m_chart(cn), m_readers(cn), m_patient(patient), m_idNum(idNum), m_doctor(doctor),
          m_first(firstMorning(admitted)), m_born(born)
    {
        // A specialty with no doctors falls back to the attending doctor.
        const auto firstOf = [&](const char *specialty) {
            const QStringList doctors = doctorsOf(cn, QLatin1String(specialty));
            return doctors.isEmpty() ? doctor : doctors.first();
        };
        m_cardiologist = firstOf("Cardiology");
        m_pulmonologist = firstOf("Pulmonology");
    }

    void run()
    {
        heartStation();
        radiology();
        pulmonary();
        neurology();
    }

private:
    // The departments do a new patient's examinations from eight on the first morning after the admission
    // (the same morning for one admitted before seven), so that each is read on the day it was done; a
    // patient admitted too late for that has them from an hour after coming in.
    static QDateTime firstMorning(const QDateTime &admitted)
    {
        // Admitted at 06:00 on day D gives 08:00 on D; admitted at 09:00 on D gives 08:00 on D+1.
        const QDateTime morning(admitted.date().addDays(admitted.time() < QTime(7, 0) ? 0 : 1), QTime(8, 0));
        // The eight hours cover the 24 ten-minute steps (four hours) plus readings up to two hours
        // later. Example: admitted yesterday at 21:00, the morning is today at 08:00, and 16:00 is
        // past today's 07:00, so the examinations start at 22:00 yesterday.
        return morning.addSecs(8 * 3600) <= QDateTime(demoToday(), QTime(7, 0)) ? morning : admitted.addSecs(3600);
    }

    // The result's examination on the bill, under the department's slip.
    void charge(const char *department, const QString &slip, const QString &item, const QDateTime &when)
    {
        // The slip is the charge's reference: the request number for most results, the CN slip for
        // neurology.
        m_chart.chargeResult({slip, m_idNum, QLatin1String(department), item, when, m_doctor});
    }

    // Prefix, patient ordinal, then a four-digit counter shared by every prefix. Example: patient
    // 2's twelfth number with "HSD" is "HSD20012".
    QString number(const char *prefix) { return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(m_patient).arg(++m_count, 4, 10, QLatin1Char('0')); }
    // Each call is ten minutes after the previous one; the first comes ten minutes after m_first.
    QDateTime when() { return m_first.addSecs(++m_step * 600); }

    // A package's member examinations are charged with the package, not each on its own.
    enum class Billed { Alone, WithItsPackage };

    // Writes one heart-station result, read an hour after it was taken, with the cardiologist as
    // reader when none is given. It returns the request number so that callers can link packages
    // or readings to it.
    QString heart(const char *item, const char *form, const char *letter, const char *reader, const char *reading,
                  Billed billed = Billed::Alone)
    {
        const QString requestNum = number("HSD");
        const QDateTime taken = when();
        // A 2D echo (layout "A") is classed by the patient's age; the other layouts have no class.
        const QString echoClass = qstrcmp(letter, "A") == 0 ? echoClassificationOf(m_born, taken.date()) : QString();
        m_results.heartStationResult({requestNum, m_idNum, QLatin1String(item), taken, taken.addSecs(3600), QLatin1String(form), m_doctor,
                                      m_cardiologist, reader ? QLatin1String(reader) : m_cardiologist, QLatin1String(letter),
                                      echoClass, QLatin1String(reading)});
        // Package members are not charged here; only their package is.
        if (billed == Billed::Alone)
            charge("HS", requestNum, QLatin1String(item), taken);
        return requestNum;
    }

    void heartStation()
    {
        heart("H002", "2D ECHO", "A", nullptr,
              "Normal cardiac chambers and valves. Normal left ventricular systolic function; ejection fraction 66%.");
        heart("HS101", "VASCULAR", "B", nullptr, "Normal caliber abdominal aorta; no aneurysm, no mural thrombus.");
        heart("HS102", "VASCULAR", "C", nullptr, "Minimal intimal thickening of both carotid bulbs; no significant stenosis.");
        heart("HS103", "VASCULAR", "D", nullptr, "Triphasic flow in all lower-limb arteries; no hemodynamically significant stenosis.");
        heart("HS104", "VASCULAR", "E", nullptr, "Normal arterial flow of both upper limbs.");
        heart("HS102", "VASCULAR", "F", nullptr, "Carotid duplex, follow-up: plaque at the left bulb, less than 50% stenosis.");
        heart("HS105", "VASCULAR", "G", nullptr, "Normal renal artery velocities; renal-aortic ratio 1.9.");
        heart("HS106", "VASCULAR", "H", nullptr, "Normal flow velocities of the circle of Willis.");
        heart("HS107", "CATH LAB", "J", nullptr, "Normal right heart pressures; cardiac index 3.1 L/min/m2.");
        heart("HS108", "VASCULAR", "K", nullptr, "Compressible upper-limb veins; no thrombus.");
        heart("HS109", "VASCULAR", "L", nullptr, "No deep vein thrombosis of either lower limb.");
        heart("77", "STRESS", "N", nullptr, "No inducible ischemia at peak dobutamine dose.");
        heart("H001", "ECG", "I", "E", "Normal sinus rhythm. Normal ECG."); // its readings come with every ECG's
        // A separate pulmonary reading row is added below for this result.
        const QString pulmonary = heart("HS111", "PULMO", "I", "R", "Mild restrictive pattern.");
        // Its time is read back from the stored result, because heart() keeps the time it chose to
        // itself.
        const QDateTime tested = m_cn.execute(QStringLiteral("SELECT TransDate FROM STATION..tbHSResult WHERE RequestNum = ?"), {pulmonary})
                                     .value(0)
                                     .toDateTime();
        // The height the test was computed for is the patient's in the chart.
        m_cn.execute(QStringLiteral("INSERT INTO STATION..tbHSPulmoReading (RequestNum, Transtime, Height, result) "
                                    "SELECT ?, ?, CONCAT(H.Height, ' cm'), 'FVC 78% of predicted, FEV1/FVC 0.84: mild restrictive pattern.' "
                                    "FROM PATIENT_DATA..tbPatientHistory H WHERE H.IDNum = ?"),
                     {pulmonary, readingTime(tested), m_idNum});
        // A package with its two examinations.
        const QString package = heart("HS110", "PACKAGE", "", nullptr, "");
        // A braced list is evaluated left to right, so HS101 takes the earlier time and number.
        // Each member then points to the package's request number through PackageNum.
        for (const QString &member : {heart("HS101", "VASCULAR", "B", nullptr, "Normal abdominal aorta.", Billed::WithItsPackage),
                                      heart("HS103", "VASCULAR", "D", nullptr, "Normal lower-limb arterial study.", Billed::WithItsPackage)})
            m_cn.execute(QStringLiteral("UPDATE STATION..tbHSResult SET PackageNum = ? WHERE RequestNum = ?"), {package, member});
    }

    // Three radiology results through the chart builder, each read two hours later by the next
    // reader in the list, then an MRI.
    void radiology()
    {
        struct Result {
            Radiology department;
            const char *item, *findings, *impression;
        };
        const Result results[] = {
            {Radiology::Xray, "X001", "Both lung fields are clear. The heart is not enlarged. The sulci are intact.", "Normal chest."},
            {Radiology::Ultrasound, "U001", "The liver is normal in size with increased echogenicity. The gallbladder has no stones.",
             "Fatty liver, grade 1."},
            {Radiology::CT, "C001", "No intracranial hemorrhage or mass. Small hypodensity in the left basal ganglia.",
             "Old lacunar infarct, left basal ganglia."},
        };
        for (const Result &r : results) {
            const QDateTime taken = when();
            const QString requestNum = number("RD");
            m_chart.radiologyResult(r.department, {requestNum, m_idNum, QLatin1String(r.item), taken, taken.addSecs(7200), m_readers.next(),
                                                   richText(QLatin1String(r.findings), QLatin1String(r.impression))});
            // Each result is charged under its own request number with its department's billing
            // code.
            charge(r.department == Radiology::Xray ? "XR" : r.department == Radiology::Ultrasound ? "US" : "CT", requestNum,
                   QLatin1String(r.item), taken);
        }
        const QDateTime taken = when();
        const QString mri = number("MRD");
        // MRI goes through ResultsBuilder rather than ChartBuilder and is charged under "MR".
        m_results.readResult(ReadResult::MRI, {mri, m_idNum, QStringLiteral("MR001"), taken, taken.addSecs(7200), m_readers.next(),
                                               richText(QStringLiteral("No acute infarct on diffusion imaging. Mild periventricular "
                                                                       "white matter changes."),
                                                        QStringLiteral("Small vessel ischemic changes."))});
        charge("MR", mri, QStringLiteral("MR001"), taken);
    }

    // The pulmonary department's own spirometry, besides the heart station's pulmonary function test.
    void pulmonary()
    {
        const QDateTime taken = when();
        const QString requestNum = number("PAD");
        // Charged under the respiratory department's code before the result is written.
        charge("RTS", requestNum, QStringLiteral("R002"), taken);
        m_results.readResult(ReadResult::Pulmonary,
                             {requestNum, m_idNum, QStringLiteral("R002"), taken, taken.addSecs(2 * 3600), m_pulmonologist,
                              QStringLiteral("FVC 3.1 L (86% of predicted), FEV1 2.2 L (74% of predicted), FEV1/FVC 0.71; "
                                             "after bronchodilator FEV1 improved by 14%. Mild obstructive ventilatory defect, "
                                             "reversible with bronchodilator.")});
    }

    void neurology()
    {
        // The EEG comes first, so its number and time precede the EMG's.
        for (const bool eeg : {true, false}) {
            const QString requestNum = number("NED");
            const QString code = QLatin1String(eeg ? NeurologyEeg : NeurologyEmg);
            // Example: request "NED10023" gives slip "CND10023", since right(6) is "D10023".
            const QString slip = QStringLiteral("CN") + requestNum.right(6);
            const QDateTime taken = when();
            // The price is the NE catalogue's for the patient's rate class. Section 'A' marks the
            // EEG, which decides the texts neurologyStudies gives each file; the file number is
            // "EEG-D" or "EMG-D" plus the last six characters.
            m_results.neurologyResult({requestNum, m_idNum, code,
                                       m_chart.catalogued(QStringLiteral("NE"), code, m_chart.rateClassOf(m_idNum)).first, taken, slip,
                                       eeg ? QStringLiteral("A") : QStringLiteral("B"),
                                       (eeg ? QStringLiteral("EEG-D") : QStringLiteral("EMG-D")) + requestNum.right(6)});
            charge("NE", slip, code, taken);
        }
    }

    db::Connection &m_cn;
    ResultsBuilder m_results;
    ChartBuilder m_chart;
    ReadingList m_readers;
    int m_patient;
    QString m_idNum, m_doctor, m_cardiologist, m_pulmonologist;
    QDateTime m_first;
    QDate m_born;
    // Shared by every prefix, so no two of one patient's request numbers are equal.
    int m_count = 0;
    // Step count behind when(); each step is ten minutes.
    int m_step = 0;
};

} // namespace

void generateResultPrintRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    heartCatalogue(connection);
    // Confined MED2 admissions whose IDNum does not end in B, in IDNum order.
    const db::Recordset patients = connection.execute(
        QStringLiteral("SELECT P.IDNum, P.AdmDate, P.AttendingDr1, M.BirthDate FROM PATIENT_DATA..tbPatient P "
                       "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                       "WHERE R.StationID = 'MED2' AND P.DischargeDate IS NULL AND P.IDNum NOT LIKE '%B' ORDER BY P.IDNum"));
    int patient = 0;
    for (const auto &row : patients.rows()) {
        Showcase(connection, ++patient, row.value(0).toString(), row.value(1).toDateTime(), row.value(2).toString(),
                 row.value(3).toDate())
            .run();
        // Only the first two patients get a showcase.
        if (patient == 2)
            break;
    }
    // These run after the showcases so that the rows the showcases wrote get print fields, ECG
    // readings and neurology studies too.
    radiologyPrintData(connection);
    ecgReadings(connection);
    neurologyStudies(connection);
}

} // namespace caretide::hospitaldb
