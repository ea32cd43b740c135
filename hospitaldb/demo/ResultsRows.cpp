/*
 * Fills the demo hospital's result tables: ResultsBuilder writes one row per call into the
 * laboratory, radiology and station result tables, and ResultsGenerator decides which rows a stay
 * gets. generateDemoResults, which does nothing for the test scale, runs the generator once; it
 * reads stays in slices ordered by admission number and, for each stay, requests laboratory
 * examinations and now and then a heart-station, pulmonary, rehabilitation, nuclear, MRI or
 * neurology study. Each study is first charged through ChartBuilder as a department request, and
 * then its result rows are written. The request and slip counters run across the whole run, while
 * the per-test levels in m_course are reset for each stay. Every choice comes from one seeded
 * DemoRandom, so the order of the draws decides the data that comes out.
 */
#include "hospitaldb/demo/ResultsRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoRandom.h"
#include "hospitaldb/demo/DemoStaff.h"
#include "hospitaldb/demo/RowValues.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace caretide::hospitaldb {

// ---- The builder ----

void ResultsBuilder::labValue(const LabValueRow &row)
{
    // One line of a laboratory examination; the result, unit, normal value and flag pass through
    // textOrNull, while the request number, line and test name are bound as they are.
    m_connection.execute(QStringLiteral("INSERT INTO LABORATORY..tbLabResultDetail (RequestNum, LineNo, TestName, Result, Unit, "
                                        "NormalValue, Flag) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                         {row.requestNum, row.line, row.test, textOrNull(row.result), textOrNull(row.unit),
                          textOrNull(row.normalValue), textOrNull(row.flag)});
}

// The three departments share one column layout apart from their table and the name of the doctor
// column, so the switch only chooses the statement and the values are bound the same way for each.
void ResultsBuilder::readResult(ReadResult department, const ReadResultRow &row)
{
    const char *insert = nullptr;
    switch (department) {
    case ReadResult::MRI:
        insert = "INSERT INTO RADIOLOGY..tbMRIResult (Requestnum, IDNum, ItemCode, TransDate, ResultDate, RadiologistID, "
                 "Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?)";
        break;
    case ReadResult::Nuclear:
        insert = "INSERT INTO RADIOLOGY..tbNucResult (Requestnum, IDNum, ItemCode, TransDate, ResultDate, DoctorID, "
                 "Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?)";
        break;
    case ReadResult::Pulmonary:
        insert = "INSERT INTO STATION..tbRTSResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, DoctorID, "
                 "Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?)";
        break;
    }
    // The seven values follow the column order of all three statements: request, admission, item,
    // time taken, result date, doctor, interpretation.
    m_connection.execute(QLatin1String(insert), {row.requestNum, row.idNum, row.itemCode, row.taken, dateOrNull(row.resulted),
                                                 textOrNull(row.doctor), textOrNull(row.interpretation)});
}

// Twelve values in column order; the attending doctor, cardiologist and reader are separate
// columns, and the form type and echo classification are filled by the caller per kind of study.
void ResultsBuilder::heartStationResult(const HeartStationResultRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbHSResult (RequestNum, IDNum, ItemCode, TransDate, ResultDate, Form, "
                                        "AttendingDoctorID, CardiologistID, ReaderID, NsFormType, EchoClassification, "
                                        "Interpretation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.requestNum, row.idNum, row.itemCode, row.taken, dateOrNull(row.resulted), textOrNull(row.form),
                          textOrNull(row.attendingDoctor), textOrNull(row.cardiologist), textOrNull(row.reader),
                          textOrNull(row.formType), textOrNull(row.echoClassification), textOrNull(row.interpretation)});
}

// Rehabilitation results are keyed by their own reference number; the request number, result date
// and the three texts may be empty.
void ResultsBuilder::rehabilitationResult(const RehabilitationResultRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbPTResult (RefNum, RequestNum, IDNum, ItemCode, ResultDate, Result, "
                                        "InitialEvaluation, Endorsement) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.refNum, textOrNull(row.requestNum), row.idNum, row.itemCode, dateOrNull(row.resulted),
                          textOrNull(row.result), textOrNull(row.initialEvaluation), textOrNull(row.endorsement)});
}

// A neurology study carries its request date rather than a result date, along with its charge
// slip, section and file number.
void ResultsBuilder::neurologyResult(const NeurologyResultRow &row)
{
    m_connection.execute(QStringLiteral("INSERT INTO STATION..tbNeuroResult (RequestNum, IDNum, ExamCode, Description, RequestDate, "
                                        "ChargeSlip, Section, FileNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {row.requestNum, row.idNum, row.examCode, textOrNull(row.description), row.requested,
                          textOrNull(row.chargeSlip), textOrNull(row.section), textOrNull(row.fileNumber)});
}

// Uses the age from ageInYears on the day of the examination: a patient of 17 gets "B", and one of
// 18 or more gets "A".
QString echoClassificationOf(const QDate &born, const QDate &examined)
{
    return ageInYears(born, examined) < 18 ? QStringLiteral("B") : QStringLiteral("A");
}

// ---- The demo and bench hospitals ----

namespace {

// A test of a laboratory examination: a measured value with its normal range and the range a patient's
// value can lie in at all, or a text with the answers it may take (the first is the normal one).
struct LabTest {
    const char *name;
    const char *unit;
    double low, high; // the normal values
    // Digits after the point, used both to round generated values and to print them and the normal
    // range; hematocrit's 2 gives results such as "0.42".
    int decimals;
    std::array<const char *, 3> answers{}; // a text test: its answers
    double least = 0, most = 0;            // what a patient's value can be
    bool share = false;                    // a share of the white cells: the shares of one count leave room for the others
};

// The id is the item code that is requested and charged; the tests' order sets the line numbers,
// starting at 1.
struct LabExam {
    const char *id;
    std::vector<LabTest> tests;
};

// The two white-cell shares come one after the other, and neutrophils come first, so lymphocytes
// are held to what the neutrophils leave below 0.97.
const LabExam CBC{"L001",
                  {{"HEMOGLOBIN", "g/L", 120, 160, 0, {}, 50, 200},
                   {"HEMATOCRIT", "", 0.37, 0.47, 2, {}, 0.15, 0.60},
                   {"WBC COUNT", "x10^9/L", 5.0, 10.0, 1, {}, 1.0, 40.0},
                   {"NEUTROPHILS", "", 0.50, 0.70, 2, {}, 0.10, 0.92, true},
                   {"LYMPHOCYTES", "", 0.20, 0.40, 2, {}, 0.05, 0.80, true},
                   {"PLATELET COUNT", "x10^9/L", 150, 400, 0, {}, 20, 900}}};
const LabExam RandomBloodSugar{"L011", {{"RANDOM BLOOD SUGAR", "mmol/L", 3.9, 7.8, 1, {}, 2.0, 30.0}}};
const LabExam Creatinine{"L014", {{"CREATININE", "umol/L", 53, 115, 0, {}, 20, 1200}}};
const LabExam BloodUreaNitrogen{"L015", {{"BLOOD UREA NITROGEN", "mmol/L", 2.5, 7.1, 1, {}, 1.0, 50.0}}};
const LabExam Sgpt{"L017", {{"SGPT / ALT", "U/L", 7, 40, 0, {}, 3, 2000}}};
const LabExam Sodium{"L019", {{"SODIUM", "mmol/L", 135, 145, 0, {}, 115, 165}}};
const LabExam Potassium{"L020", {{"POTASSIUM", "mmol/L", 3.5, 5.1, 1, {}, 2.5, 7.0}}};
const LabExam TroponinI{"L024", {{"TROPONIN I", "ng/mL", 0, 0.04, 2, {}, 0, 50}}};
const LabExam CapillaryGlucose{"L027", {{"CAPILLARY BLOOD GLUCOSE", "mmol/L", 3.9, 7.8, 1, {}, 2.0, 30.0}}};
const LabExam CReactiveProtein{"L044", {{"C-REACTIVE PROTEIN", "mg/L", 0, 5, 1, {}, 0, 300}}};
// With no third answer, an abnormal result can only be "Positive".
const LabExam DengueNS1{"L041", {{"DENGUE NS1 ANTIGEN", "", 0, 0, 0, {"Negative", "Positive", nullptr}}}};
// Mixes text tests with numeric ones; specific gravity is generated and printed with three
// decimals.
const LabExam Urinalysis{"L030",
                         {{"COLOR", "", 0, 0, 0, {"Yellow", "Light yellow", "Amber"}},
                          {"TRANSPARENCY", "", 0, 0, 0, {"Clear", "Slightly turbid", "Turbid"}},
                          {"SPECIFIC GRAVITY", "", 1.005, 1.030, 3, {}, 1.001, 1.040},
                          {"PH", "", 5.0, 8.0, 1, {}, 4.5, 8.5},
                          {"PROTEIN", "", 0, 0, 0, {"Negative", "Trace", "1+"}},
                          {"SUGAR", "", 0, 0, 0, {"Negative", "1+", nullptr}},
                          {"PUS CELLS", "/hpf", 0, 0, 0, {"0-2", "5-8", "10-15"}},
                          {"RED BLOOD CELLS", "/hpf", 0, 0, 0, {"0-2", "3-5", nullptr}}}};

// Fixed-point text with exactly the given decimals, so 0 with 2 decimals prints as "0.00".
QString numberText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// A text test's normal value is its first answer. A numeric test gives "low - high", followed by
// the unit when the unit is not empty: hemoglobin gives "120 - 160 g/L", hematocrit "0.37 - 0.47",
// troponin "0.00 - 0.04 ng/mL".
QString normalValueOf(const LabTest &test)
{
    if (test.answers[0])
        return QLatin1String(test.answers[0]);
    const QString range = QStringLiteral("%1 - %2").arg(numberText(test.low, test.decimals), numberText(test.high, test.decimals));
    return *test.unit ? range + u' ' + QLatin1String(test.unit) : range;
}

// What the departments read, by examination: a reading speaks of the part examined.
struct Readings {
    // The item code the reading belongs to; it is compared with the requested item.
    const char *item;
    std::array<const char *, 3> texts;
};
// The heart station tells an ECG from its other studies by the address of this object, so the
// kinds must refer to it and not to a copy.
const Readings ecgReadings{"H001", {"Normal sinus rhythm. Normal ECG.", "Sinus tachycardia. Nonspecific ST-T wave changes.",
                                    "Atrial fibrillation with controlled ventricular response."}};
const Readings echoReadings{"H002", {"Normal left ventricular dimensions and systolic function. Ejection fraction 62%.",
                                     "Concentric left ventricular hypertrophy with preserved systolic function.",
                                     "Dilated left ventricle with global hypokinesia. Ejection fraction 35%."}};
const Readings treadmillReadings{"H003", {"Negative for inducible ischemia at 10.1 METs; 92% of the maximum predicted heart rate.",
                                          "Equivocal: 1 mm upsloping ST depression in II, III and aVF at peak exercise.",
                                          "Positive for inducible ischemia: 2 mm horizontal ST depression in V4-V6 at 7 METs."}};
const std::array pulmonaryReadings = {
    Readings{"R002", {"Normal spirometry.", "Mild obstructive ventilatory defect, reversible with bronchodilator.",
                      "Moderate restrictive ventilatory defect."}},
    Readings{"R003", {"Compensated respiratory acidosis.", "Mild hypoxemia on room air.", "Normal arterial blood gases on room air."}},
};
const std::array nuclearReadings = {
    Readings{"N001", {"Normal thyroid scan.", "Diffusely enlarged thyroid with increased uptake.", "Cold nodule in the right thyroid lobe."}},
    Readings{"N002", {"Normal bone scan.", "No scintigraphic evidence of osseous metastasis.",
                      "Increased uptake in the lumbar spine, likely degenerative."}},
    Readings{"N003", {"Normal renal function of both kidneys.", "Reduced function of the left kidney; split function 38% to 62%.",
                      "Obstructive pattern of the right kidney, not relieved by furosemide."}},
};
const std::array mriReadings = {
    Readings{"MR001", {"No acute intracranial abnormality.", "Small lacunar infarct, left basal ganglia.",
                       "Mild periventricular white matter changes."}},
    Readings{"MR002", {"Disc protrusion at L4-L5 indenting the thecal sac.", "Degenerative changes of the lumbar spine; no canal stenosis.",
                       "Normal MRI of the lumbosacral spine."}},
};

// Looks up the readings for an item by code; when no entry matches it returns the first one, so
// the list must not be empty.
template <typename List>
const Readings &readingsOf(const List &list, const QString &item)
{
    for (const Readings &r : list)
        if (item == QLatin1String(r.item))
            return r;
    return list[0];
}

class ResultsGenerator {
public:
    // The seed adds the scale to a constant, so the same scale on the same stays gives the same
    // draws. m_now, demo today at seven, is when a stay still confined ends. Each specialty's
    // doctor list may be empty, and then the attending doctor stands in.
    ResultsGenerator(db::Connection &connection, Scale scale)
        : m_build(connection), m_chart(connection), m_random(0x5E5017ED + static_cast<int>(scale)),
          m_now(demoToday(), QTime(7, 0)), m_cardiologists(doctorsOf(connection, QStringLiteral("Cardiology"))),
          m_pulmonologists(doctorsOf(connection, QStringLiteral("Pulmonology"))), m_readers(connection)
    {
    }

    void run()
    {
        // In slices by admission number, so that ten years of a hospital never sit in memory at once.
        constexpr int SliceRows = 5000;
        // The greatest admission number read so far; each slice asks only for stays after it.
        QString last;
        for (;;) {
            // The rate-class column is named by ChartBuilder and spliced into the query text; the
            // last number and the slice size are bound.
            const db::Recordset slice = cn().execute(
                QStringLiteral("SELECT P.IDNum, P.HospNum, P.AdmDate, P.DischargeDate, P.AttendingDr1, R.StationID, %1, "
                               "M.BirthDate "
                               "FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                               "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum "
                               "WHERE P.IDNum > ? ORDER BY P.IDNum LIMIT ?")
                    .arg(ChartBuilder::rateClassColumn()),
                {last, SliceRows});
            for (const auto &row : slice.rows()) {
                Stay s;
                s.idNum = row.value(0).toString();
                s.hospNum = row.value(1).toString();
                s.admitted = row.value(2).toDateTime();
                // A stay with no discharge date is still confined, and its results may run only up
                // to m_now.
                s.confined = row.value(3).isNull();
                s.until = s.confined ? m_now : row.value(3).toDateTime();
                s.doctor = row.value(4).toString();
                s.station = row.value(5).toString();
                s.rateClass = row.value(6).toString();
                s.born = row.value(7).toDate();
                // A stay that does not end after it begins, such as one admitted after the demo
                // morning, gets no results and draws nothing from the random source.
                if (s.admitted < s.until)
                    results(s);
            }
            // A short slice is the last one; when the stays are an exact multiple of the slice
            // size, one more query comes back empty and ends the loop here.
            if (slice.recordCount() < SliceRows)
                return;
            last = slice.rows().back().value(0).toString();
        }
    }

private:
    struct Stay {
        QString idNum, hospNum, doctor, station, rateClass;
        QDateTime admitted, until;
        bool confined = false;
        QDate born;
    };

    db::Connection &cn() { return m_build.connection(); }

    // Draws from the specialty's doctors when there are any, otherwise uses the stay's attending
    // doctor without a draw.
    QString doctorOf(const QStringList &doctors, const Stay &s) { return doctors.isEmpty() ? s.doctor : m_random.pick(doctors); }

    // One counter for every department, zero-padded to eight digits, so numbers never repeat
    // across departments: the 42nd request overall is "LB00000042" if it goes to the laboratory
    // and "HS00000042" if it goes to the heart station.
    QString number(const char *department) { return QStringLiteral("%1%2").arg(QLatin1String(department)).arg(++m_requests, 8, 10, QLatin1Char('0')); }
    // The laboratory's charge slips, one for the examinations requested together.
    QString chargeSlip() { return QStringLiteral("CL%1").arg(++m_slips, 6, 10, QLatin1Char('0')); }
    // Another department's slip for one request: its code and the request's last six digits, as wide as
    // the laboratory's.
    static QString slipOf(const QString &requestNum) { return requestNum.left(2) + requestNum.right(6); }

    // A moment of the stay, between its first and its last hour.
    QDateTime during(const Stay &s)
    {
        // Leaves the first and last hour out: a ten-hour stay has a span of 28800 seconds, giving
        // a moment between one and nine hours after admission. The span is capped to fit an int,
        // and a stay shorter than two hours gets exactly one hour after admission, which may fall
        // past its end; callers check that against the stay.
        const qint64 span = std::max<qint64>(0, s.admitted.secsTo(s.until) - 7200);
        return s.admitted.addSecs(3600 + m_random.between(0, static_cast<int>(std::min<qint64>(span, 2000000000))));
    }

    // The department's request, processed and resulted, charged as the department charges it under the slip.
    void request(const Stay &s, const char *department, const QString &requestNum, const QString &itemId,
                 const QDateTime &requested, const QDateTime &resulted, const QString &slip)
    {
        // Every request is marked done with status "X", processed half an hour after it was
        // requested, under fixed user codes.
        RequestRow r;
        r.requestNum = requestNum;
        r.idNum = s.idNum;
        r.hospNum = s.hospNum;
        r.department = QLatin1String(department);
        r.itemId = itemId;
        r.requested = requested;
        r.doctor = s.doctor;
        r.user = QStringLiteral("1001");
        r.station = s.station;
        r.status = QStringLiteral("X");
        r.processed = requested.addSecs(1800);
        r.processedBy = QStringLiteral("2001");
        r.resulted = resulted;
        r.resultBy = QStringLiteral("2001");
        // ChartBuilder charges it by the stay's rate class and by whether the patient is still
        // confined, under the given slip.
        m_chart.departmentRequest(r, s.rateClass, s.confined, slip);
    }

    void results(const Stay &s)
    {
        // Levels belong to one stay, so the next patient starts without them.
        m_course.clear();
        labWorkUp(s);
        if (s.confined)
            labFollowUp(s);
        // A patient still here has been seen by more departments than a past stay shows.
        const int here = s.confined ? 1 : 0;
        // Each chance is drawn whatever the earlier ones gave, so the number of draws per stay
        // depends only on the stay and on what the called steps draw.
        if (m_random.chance(here ? 40 : 8))
            heartStation(s);
        if (m_random.chance(here ? 25 : 3))
            pulmonary(s);
        if (m_random.chance(here ? 20 : 2))
            rehabilitation(s);
        if (m_random.chance(here ? 10 : 1))
            readResult(s, ReadResult::Nuclear);
        if (m_random.chance(here ? 10 : 1))
            readResult(s, ReadResult::MRI);
        if (m_random.chance(here ? 10 : 1))
            neurology(s);
    }

    // ---- Laboratory ----

    // What the stay's examinations are done for: on admission the work-up, for a patient still here
    // the tests watched since, every day or every few days.
    void labWorkUp(const Stay &s)
    {
        // The whole admission work-up is taken an hour after admission and charged under one slip.
        const QDateTime taken = s.admitted.addSecs(3600);
        const QString slip = chargeSlip();
        if (!s.confined) {
            // A past stay: its blood count, and now and then one chemistry.
            if (m_random.chance(35))
                labExamination(s, CBC, taken, slip);
            if (m_random.chance(20))
                labExamination(s, m_random.chance(50) ? RandomBloodSugar : Creatinine, taken, slip);
            return;
        }
        // A confined patient always has these seven requested, though labExamination drops any
        // whose result would fall after the stay.
        for (const LabExam *exam : {&CBC, &RandomBloodSugar, &Creatinine, &BloodUreaNitrogen, &Sodium, &Potassium, &Urinalysis})
            labExamination(s, *exam, taken, slip);
        if (m_random.chance(15))
            labExamination(s, DengueNS1, taken, slip);
        if (m_random.chance(15))
            labExamination(s, TroponinI, taken, slip);
        if (m_random.chance(20))
            labExamination(s, Sgpt, taken, slip);
    }

    void labFollowUp(const Stay &s)
    {
        const bool electrolytes = m_random.chance(60);
        const bool glucose = m_random.chance(25);
        const bool inflammation = m_random.chance(30);
        // Follow-up runs from the day after admission, or from thirteen days before the end if
        // that is later, so it covers at most fourteen days. Admitted on day 0 and still here on
        // day 20, it starts on day 7 with day set to 7.
        const QDate first = std::max(s.admitted.date().addDays(1), s.until.date().addDays(-13));
        int day = static_cast<int>(s.admitted.date().daysTo(first));
        // day counts days since admission, so the blood count falls on even days, creatinine every
        // third day and CRP on the days after those.
        for (QDate date = first; date <= s.until.date(); date = date.addDays(1), ++day) {
            const QString slip = chargeSlip();
            // The morning draw falls between 5:30 and 5:59 and is also the time of every other
            // morning test that day.
            const QDateTime morning(date, QTime(5, 30 + m_random.between(0, 29)));
            if (day % 2 == 0)
                labExamination(s, CBC, morning, slip);
            if (electrolytes) {
                labExamination(s, Sodium, morning, slip);
                labExamination(s, Potassium, morning, slip);
            }
            if (day % 3 == 0)
                labExamination(s, Creatinine, morning, slip);
            if (inflammation && day % 3 == 1)
                labExamination(s, CReactiveProtein, morning, slip);
            // Three capillary glucose checks a day, at fixed hours, under the morning's slip.
            if (glucose)
                for (int hour : {6, 11, 17})
                    labExamination(s, CapillaryGlucose, QDateTime(date, QTime(hour, 0)), slip);
        }
    }

    // One examination: its request, its result row and its values; nothing when its result would come
    // after the stay.
    void labExamination(const Stay &s, const LabExam &exam, const QDateTime &taken, const QString &slip)
    {
        // This compares the id pointers, so it matches when the exam passed is CapillaryGlucose
        // itself; that test results in ten minutes and the rest in three hours.
        const QDateTime resulted = taken.addSecs(exam.id == CapillaryGlucose.id ? 600 : 3 * 3600);
        // On the last day of a confined stay ending at seven, a 5:45 sample would result at 8:45
        // and is dropped, and so are the 11:00 and 17:00 glucose checks, while the 6:00 check,
        // resulting at 6:10, is kept.
        if (taken < s.admitted || resulted > s.until)
            return;
        const QString requestNum = number("LB");
        const QString examId = QLatin1String(exam.id);
        request(s, "LB", requestNum, examId, taken, resulted, slip);
        std::vector<LabValueRow> values;
        // A running total across this examination's share tests, passed by reference to each
        // labValue call.
        double shares = 0; // of the white cells, so far
        for (const LabTest &test : exam.tests)
            values.push_back(labValue(requestNum, static_cast<int>(values.size()) + 1, test, shares));
        // An examination of one value carries it on its result row as well.
        const bool single = values.size() == 1;
        // The result row is written before its value lines.
        m_chart.labResult({requestNum, s.idNum, examId, resulted, slip,
                           single ? (values[0].result + u' ' + values[0].unit).trimmed() : QString(),
                           single ? values[0].normalValue : QString()});
        for (const LabValueRow &v : values)
            m_build.labValue(v);
    }

    // A value of the patient's course: each test keeps a level for the stay (within the normal
    // values for most patients, above or below them for some) around which the days' values vary by up
    // to a sixth of the normal range's width, never beyond what a patient's value can be. The shares of
    // the white cells leave at least 3% to the cells not counted.
    LabValueRow labValue(const QString &requestNum, int line, const LabTest &test, double &shares)
    {
        LabValueRow v;
        v.requestNum = requestNum;
        v.line = line;
        v.test = QLatin1String(test.name);
        v.unit = QLatin1String(test.unit);
        v.normalValue = normalValueOf(test);
        // A text test is abnormal only if it has a second answer and the 12 chance comes up; then
        // the third answer, when there is one, wins on a 40 chance. No flag is set.
        if (test.answers[0]) {
            const bool abnormal = test.answers[1] && m_random.chance(12);
            const char *answer = abnormal ? (test.answers[2] && m_random.chance(40) ? test.answers[2] : test.answers[1]) : test.answers[0];
            v.result = QLatin1String(answer);
            return v;
        }
        const QString key = v.test;
        const double width = test.high - test.low;
        const double spread = width / 6;
        // The level is kept by test name for the stay. A draw of 1 to 12 puts it above normal; 13
        // to 22 puts it below, but only when the low bound is above zero; otherwise it lies 20 to
        // 80 hundredths across the range. For sodium (135-145, width 10), a draw of 5 with 20
        // gives 147, and a low level lies at most min(40.5, 3) below 135.
        if (!m_course.contains(key)) {
            const int kind = m_random.between(1, 100);
            double level = test.low + width * m_random.between(20, 80) / 100.0;
            if (kind <= 12)
                level = test.high + width * m_random.between(5, 40) / 100.0;
            else if (kind <= 22 && test.low > 0)
                level = test.low - std::min(test.low * 0.3, width * m_random.between(5, 30) / 100.0);
            // Clamping the level a spread inside the possible range leaves room for the daily
            // variation on both sides.
            m_course.insert(key, std::clamp(level, test.least + spread, test.most - spread));
        }
        const double level = m_course.value(key);
        const double scale = std::pow(10.0, test.decimals);
        // Varies by up to one spread in sixths of it: sodium's spread is 10/6, so its values move
        // in steps of about 0.28 around the level.
        double value = level + spread * m_random.between(-6, 6) / 6.0;
        // A share is held to what earlier shares leave below 0.97 but not below its least value:
        // after neutrophils of 0.85, lymphocytes can be at most 0.12.
        if (test.share)
            value = std::max(test.least, std::min(value, 0.97 - shares));
        // Clamped to the possible range and then rounded to the printed decimals, so the flag
        // below judges the value that is shown.
        value = std::round(std::clamp(value, test.least, test.most) * scale) / scale;
        if (test.share)
            shares += value;
        v.result = numberText(value, test.decimals);
        // H above the normal high and L below the normal low, compared with the rounded value.
        v.flag = value > test.high ? QStringLiteral("H") : value < test.low ? QStringLiteral("L") : QString();
        return v;
    }

    // ---- The other departments ----

    // The heart station works by day: an examination of the stay's moment is done that day between seven
    // and five, or the next day when that is before the patient came, and read the same day.
    QDateTime byDay(const Stay &s, const QDateTime &moment)
    {
        // Maps the hour onto seven to four o'clock by its last digit, keeping the minutes: 23:40
        // becomes 10:40 and 3:15 becomes 10:15 on the same date. A time earlier than an hour after
        // admission moves to the next day.
        QDateTime day(moment.date(), QTime(7 + moment.time().hour() % 10, moment.time().minute()));
        return day < s.admitted.addSecs(3600) ? day.addDays(1) : day;
    }

    void heartStation(const Stay &s)
    {
        struct Kind {
            const char *form, *letter;
            const Readings &readings;
        };
        // The ECG appears twice in the list the kind is picked from, so each pick is twice as
        // likely to be one.
        static const std::array kinds = {Kind{"ECG", "I", ecgReadings}, Kind{"ECG", "I", ecgReadings},
                                         Kind{"2D ECHO", "A", echoReadings}, Kind{"STRESS", "T", treadmillReadings}};
        const Kind &k = m_random.pick(kinds);
        const bool ecg = &k.readings == &ecgReadings;
        const QDateTime taken = byDay(s, during(s));
        // Read four hours after it is taken; a study that would be read after the stay ends is not
        // requested at all.
        if (taken.addSecs(4 * 3600) > s.until)
            return;
        const QString requestNum = number("HS");
        const QString item = QLatin1String(k.readings.item);
        const QString cardiologist = doctorOf(m_cardiologists, s);
        request(s, "HS", requestNum, item, taken, taken.addSecs(4 * 3600), slipOf(requestNum));
        QString echoClass;
        // Only the echo draws here, and it draws before the classification so the later picks see
        // the same random sequence.
        if (*k.letter == 'A') {
            m_random.chance(90); // the draw the class once took, so that the rest of the hospital stays as it was
            echoClass = echoClassificationOf(s.born, taken.date());
        }
        // The stay's doctor attends, the cardiologist signs, and the reader is "E" for an ECG or
        // the cardiologist otherwise; the letter is stored as the form type.
        m_build.heartStationResult({requestNum, s.idNum, item, taken, taken.addSecs(4 * 3600), QLatin1String(k.form), s.doctor,
                                    cardiologist, ecg ? QStringLiteral("E") : cardiologist, QLatin1String(k.letter), echoClass,
                                    QLatin1String(m_random.pick(k.readings.texts))});
    }

    void pulmonary(const Stay &s)
    {
        // Half of the studies are arterial blood gases (R003) and the rest spirometry (R002); the
        // reading is taken from that item's texts.
        const bool gas = m_random.chance(50);
        const QString item = gas ? QStringLiteral("R003") : QStringLiteral("R002");
        const QDateTime taken = during(s);
        if (taken.addSecs(2 * 3600) > s.until)
            return;
        const QString requestNum = number("PA");
        request(s, "PA", requestNum, item, taken, taken.addSecs(2 * 3600), slipOf(requestNum));
        m_build.readResult(ReadResult::Pulmonary, {requestNum, s.idNum, item, taken, taken.addSecs(2 * 3600), doctorOf(m_pulmonologists, s),
                                                   QLatin1String(m_random.pick(readingsOf(pulmonaryReadings, item).texts))});
    }

    void rehabilitation(const Stay &s)
    {
        const QDateTime taken = during(s);
        if (taken.addSecs(3 * 3600) > s.until)
            return;
        const QString requestNum = number("PT");
        request(s, "PT", requestNum, QStringLiteral("P001"), taken, taken.addSecs(3 * 3600), slipOf(requestNum));
        // The reference number swaps the "PT" prefix for "RF", so PT00000123 becomes RF00000123;
        // the three texts are the same for every stay.
        m_build.rehabilitationResult(
            {QStringLiteral("RF") + requestNum.mid(2), requestNum, s.idNum, QStringLiteral("P001"), taken.addSecs(3 * 3600),
             QStringLiteral("Tolerated 20 minutes of ambulation with a walker; no desaturation."),
             QStringLiteral("Generalized weakness; muscle strength 4/5 on both lower limbs. Fair sitting and standing balance."),
             QStringLiteral("Continue ambulation twice a day with assistance; home exercise program on discharge.")});
    }

    void readResult(const Stay &s, ReadResult department)
    {
        const bool mri = department == ReadResult::MRI;
        // The department decides which list the examination and its readings come from; the prefix
        // and the result table follow the same choice.
        const Readings &readings = mri ? m_random.pick(mriReadings) : m_random.pick(nuclearReadings);
        const QString item = QLatin1String(readings.item);
        const QDateTime taken = during(s);
        if (taken.addSecs(6 * 3600) > s.until)
            return;
        const QString requestNum = number(mri ? "MR" : "NU");
        request(s, mri ? "MR" : "NU", requestNum, item, taken, taken.addSecs(6 * 3600), slipOf(requestNum));
        // The radiologist comes from m_readers rather than from the stay, and the interpretation
        // is picked from the item's three readings.
        m_build.readResult(department, {requestNum, s.idNum, item, taken, taken.addSecs(6 * 3600), m_readers.next(),
                                        QLatin1String(m_random.pick(readings.texts))});
    }

    void neurology(const Stay &s)
    {
        const bool eeg = m_random.chance(60);
        const QDateTime taken = during(s);
        if (taken.addSecs(24 * 3600) > s.until)
            return;
        const QString requestNum = number("NE");
        const QString code = QLatin1String(eeg ? NeurologyEeg : NeurologyEmg);
        // Neurology's slip is "CN" followed by the request's last six digits, the same width as
        // the other slips.
        const QString slip = QStringLiteral("CN") + requestNum.right(6);
        request(s, "NE", requestNum, code, taken, taken.addSecs(24 * 3600), slip);
        // The description is the first part of what ChartBuilder's catalogue gives for the code at
        // the stay's rate class; EEG goes to section A and EMG to section B.
        m_build.neurologyResult({requestNum, s.idNum, code, m_chart.catalogued(QStringLiteral("NE"), code, s.rateClass).first, taken, slip,
                                 eeg ? QStringLiteral("A") : QStringLiteral("B"),
                                 // the whole request counter: past a million requests its last six digits repeat,
                                 // and a file number names one study
                                 (eeg ? QStringLiteral("EEG-") : QStringLiteral("EMG-")) + requestNum.mid(2)});
    }

    ResultsBuilder m_build;
    ChartBuilder m_chart;
    DemoRandom m_random;
    QDateTime m_now;
    QStringList m_cardiologists, m_pulmonologists;
    ReadingList m_readers; // the radiologists read the MRI and nuclear scans
    // Holds levels by test name, so two tests sharing a name within one stay would share a level.
    QMap<QString, double> m_course; // the stay's level of each test
    // Shared by every department and never reset, so request numbers grow across all stays of the
    // run.
    int m_requests = 0;
    int m_slips = 0;
};

} // namespace

// Builds the generator fresh for each call, so its counters and random draws start over each time.
void generateDemoResults(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    ResultsGenerator(connection, scale).run();
}

} // namespace caretide::hospitaldb
