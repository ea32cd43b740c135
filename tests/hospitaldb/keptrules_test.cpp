// The demo generator's rows against the rules the program itself keeps, on every hospital it makes: the
// test hospital, the demo with a week of admissions and the demo of `make run` whole. Each rule counts
// the rows that break it and names one.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"
#include "support/DemoHospital.h"
#include "support/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace caretide::hospitaldb {
namespace {

// Each rule is a name printed on failure and a SQL fragment starting at FROM. expectKept prefixes
// the fragment with "SELECT COUNT(*), MIN(X.IDNum) ", so every fragment must give the alias X to
// the table or derived table whose IDNum identifies an offending row.
struct Rule {
    const char *name;
    // In joins the alias X still has to carry IDNum. In the ECG rule, for instance, X is the HS
    // result and G is the reading.
    QString breaks; // FROM and WHERE of the offending rows; X.IDNum names one for the message
};

// The examinations of the departments that charge from their catalogue, with their rates by class.
const char *const Catalogue =
    "(SELECT 'LB' AS Dept, LabexamID AS Code, RateA AS A, RateB AS B, RateC AS C, RateD AS D, RateE AS E, RateF AS F "
    " FROM BUILD_FILE..tbCoLabExam "
    " UNION ALL SELECT 'XR', XrayExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoXrayExam "
    " UNION ALL SELECT 'US', UltraExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoUltraExam "
    " UNION ALL SELECT 'CT', CTExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoCTExam "
    " UNION ALL SELECT 'HS', HSExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoHSExam "
    " UNION ALL SELECT 'NU', NucExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoNucExam "
    " UNION ALL SELECT 'PT', PTExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoPTExam "
    " UNION ALL SELECT 'PA', RTSExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoRTSExam "
    " UNION ALL SELECT 'NE', NeuroExamID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoNeuroExam "
    " UNION ALL SELECT 'MR', OtherRevenueID, RateA, RateB, RateC, RateD, RateE, RateF FROM BUILD_FILE..tbCoOtherRevenue "
    " WHERE OtherSectionID = 'MR')";

// The charged-request fragment ends in "WHERE ", so each rule built on it appends only its
// condition. Its derived table is aliased X again so the outer X.IDNum resolves. Class is 'F' when
// the patient has a special row with isSpecial 1 or 9. Otherwise it is the room class of the
// latest 'RB' bill line dated on or before the request, falling back to the patient's current
// room. Pending requests count only when the hospital's flag for that department is 1. The CASE
// gives 0 for any department other than LB, XR, US, CT or HS, so their pending requests never
// count.
std::vector<Rule> rules()
{
    // The requests a department has charged: processed ones, and pending ones of a department the
    // hospital charges on sending; each with the class the program prices it at (the special class, else
    // the class of the room the bill had the patient in that day) and its catalogue's rates.
    const QString charged = QStringLiteral(
        "FROM (SELECT X.IDNum, X.RequestNum, X.RevenueID, X.ItemID, X.Quantity, X.Amount, X.ReferenceNum, K.A, K.B, K.C, K.D, K.E, K.F, "
        "             CASE WHEN P.DischargeDate IS NULL AND P.RoomID IS NOT NULL THEN 1 ELSE 0 END AS Here, "
        "             CASE WHEN EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientSpecial S WHERE S.IDNum = X.IDNum AND S.isSpecial IN (1, 9)) "
        "                  THEN 'F' ELSE (SELECT R.RoomClassID FROM BUILD_FILE..tbCoRoom R WHERE R.RoomID = ISNULL( "
        "                      (SELECT B.ItemID FROM BILLING..tbBillDailyBill B WHERE B.IDNum = X.IDNum AND B.RevenueID = 'RB' "
        "                       AND B.TransDate <= X.RequestDate ORDER BY B.TransDate DESC LIMIT 1), P.RoomID)) END AS Class "
        "      FROM STATION..tbNurseCommunicationFile X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
        "      JOIN %1 K ON K.Dept = X.RevenueID AND K.Code = X.ItemID CROSS JOIN PATIENT_DATA..tbHospitalInfo H "
        "      WHERE X.RecordStatus = 'X' OR (ISNULL(X.RecordStatus, '') = '' AND CASE X.RevenueID WHEN 'LB' THEN H.IsLBDirectCharging "
        "            WHEN 'XR' THEN H.IsXRDirectCharging WHEN 'US' THEN H.IsUSDirectCharging WHEN 'CT' THEN H.IsCTDirectCharging "
        "            WHEN 'HS' THEN H.IsHSDirectCharging ELSE 0 END = 1)) X WHERE ")
                                .arg(QLatin1String(Catalogue));
    // The chart's vital-sign reading at an ECG's tracing: the last one of the four hours before it (a second
    // more for the fractions of days).
    const auto readingAtTracing = [](const char *column) {
        // The window is (4·3600+1)/86400 ≈ 0.166678 days. For a tracing at 12:00, a reading at
        // exactly 08:00 stays inside even if the julianday fractions round slightly. The latest
        // such reading wins, and with none the subquery is NULL, which the rule replaces with '-'.
        return QStringLiteral("(SELECT V.%1 FROM STATION..tbNurseVitalSigns V WHERE V.IDNum = X.IDNum AND V.TransDate <= X.TransDate "
                              "AND julianday(V.TransDate) >= julianday(X.TransDate) - (4 * 3600 + 1) / 86400.0 ORDER BY V.TransDate DESC LIMIT 1)")
            .arg(QLatin1String(column));
    };
    // Each fragment selects the rows that break its rule. Money is compared within 0.005: Amount
    // 150.00 for Quantity 2 at rate 75 passes. Requests of 'PA' are sought on the bill under
    // 'RTS'. A fee line is the doctor's name, fifteen spaces, then the fee stripped of commas and
    // regrouped ('12500' becomes '12,500'; '0' and '' stay as they are). Lines are joined by CR LF
    // in ORDERNUMBER order. Diagnoses prefer the case-rate description with the lowest PackageId,
    // are trimmed, and are joined by '; '. Without a discharge notice, the LEFT JOIN leaves the
    // order bounds NULL, so only the stay bounds apply. A stay with no discharge date is bounded
    // by GETDATE(). The pulse is compared only when the rhythm is not 'Sinus tachycardia'. A
    // height of 165 must read '165 cm'.
    return {
        {"no request is pending on an admission discharged (the program discharges no one with a request pending)",
         QStringLiteral("FROM STATION..tbNurseCommunicationFile X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
                        "WHERE ISNULL(X.RecordStatus, '') = '' AND P.DischargeDate IS NOT NULL")},
        {"a request listed with results has its result",
         QStringLiteral("FROM STATION..tbNurseCommunicationFile X WHERE X.RecordStatus = 'X' AND X.ResultDate IS NOT NULL AND NOT EXISTS ("
                        "SELECT 1 FROM (SELECT RequestNum AS N FROM LABORATORY..tbLabResult UNION ALL SELECT Requestnum FROM RADIOLOGY..tbXRResult "
                        "  UNION ALL SELECT Requestnum FROM RADIOLOGY..tbUlResult UNION ALL SELECT Requestnum FROM RADIOLOGY..tbCTResult "
                        "  UNION ALL SELECT Requestnum FROM RADIOLOGY..tbMRIResult UNION ALL SELECT Requestnum FROM RADIOLOGY..tbNucResult "
                        "  UNION ALL SELECT RequestNum FROM STATION..tbHSResult UNION ALL SELECT RequestNum FROM STATION..tbRTSResult "
                        "  UNION ALL SELECT RequestNum FROM STATION..tbPTResult UNION ALL SELECT RequestNum FROM STATION..tbNeuroResult) Y "
                        "WHERE Y.N = X.RequestNum)")},
        {"a charged request is priced at its catalogue's rate of the class the patient is priced at",
         charged + QStringLiteral("ABS(X.Amount - X.Quantity * CASE X.Class WHEN 'A' THEN X.A WHEN 'B' THEN X.B WHEN 'C' THEN X.C "
                                  "WHEN 'D' THEN X.D WHEN 'E' THEN X.E WHEN 'F' THEN X.F END) > 0.005")},
        {"a charged request of a patient here is on the bill under its slip, at its amount",
         charged + QStringLiteral("X.Here = 1 AND NOT EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill B WHERE B.IDNum = X.IDNum "
                                  "AND B.RevenueID = CASE X.RevenueID WHEN 'PA' THEN 'RTS' ELSE X.RevenueID END AND B.ItemID = X.ItemID "
                                  "AND B.RefNum = X.ReferenceNum AND ABS(B.Amount - X.Amount) < 0.005)")},
        {"a revoked request leaves nothing on the bill",
         QStringLiteral("FROM STATION..tbNurseCommunicationFile X WHERE X.RecordStatus = 'R' AND ABS(ISNULL((SELECT SUM(B.Amount) "
                        "FROM BILLING..tbBillDailyBill B WHERE B.IDNum = X.IDNum AND B.ItemID = X.ItemID AND B.RefNum = X.ReferenceNum), 0)) > 0.005")},
        {"every medicine on a bill is in the pharmacy's catalogue",
         QStringLiteral("FROM BILLING..tbBillDailyBill X WHERE X.RevenueID = 'PH' "
                        "AND NOT EXISTS (SELECT 1 FROM INVENTORY..tbInvMaster M WHERE M.ItemID = X.ItemID)")},
        {"a discharge order's fees name the doctors of its saved fees, as the order's window writes them",
         QStringLiteral("FROM STATION..TBNURSEDISCHARGENOTICE X WHERE ISNULL(X.MedicalFees, '') <> ISNULL((SELECT group_concat(L, CHAR(13) || CHAR(10)) "
                        "FROM (SELECT F.DoctorName || '               ' || CASE WHEN REPLACE(F.PF, ',', '') IN ('0', '') THEN REPLACE(F.PF, ',', '') "
                        "      ELSE printf('%,d', CAST(REPLACE(F.PF, ',', '') AS INTEGER)) END AS L "
                        "      FROM STATION..TBNURSEPROFFEES F WHERE F.IDNUM = X.IDNum ORDER BY F.ORDERNUMBER)), '')")},
        {"a discharge order's final diagnosis names its coded diagnoses, as the order's window writes it",
         QStringLiteral("FROM STATION..TBNURSEDISCHARGENOTICE X WHERE ISNULL(X.FinalDiagnosis, '') <> ISNULL((SELECT group_concat(D, '; ') "
                        "FROM (SELECT TRIM(ISNULL((SELECT C.Description FROM Medicare..tbMed_MedicalCaseRates C WHERE C.ICDCode = G.DIAGNOSISID "
                        "      ORDER BY C.PackageId LIMIT 1), (SELECT I.Description FROM BUILD_FILE..tbicddiagmain I WHERE I.code = G.DIAGNOSISID))) AS D "
                        "      FROM PATIENT_DATA..TBPATIENTDIAGNOSIS G WHERE G.IDNUM = X.IDNum ORDER BY G.ORDERNUMBER)), '')")},
        {"a discharge sheet is dated within the stay, and one started with the discharge order with the order",
         QStringLiteral("FROM STATION..tbNurseDischargeInstructions X JOIN PATIENT_DATA..tbPatient P ON P.IDNum = X.IDNum "
                        "LEFT JOIN STATION..TBNURSEDISCHARGENOTICE N ON N.IDNum = X.IDNum "
                        "WHERE X.PreparedDate < P.AdmDate OR X.PreparedDate > ISNULL(P.DischargeDate, GETDATE()) "
                        "OR X.PreparedDate < N.OrderedDate OR X.PreparedDate > N.NoticeDate")},
        {"an ECG's blood pressure and pulse are the chart's reading at the tracing",
         QStringLiteral("FROM STATION..tbHSECGReading G JOIN STATION..tbHSResult X ON X.RequestNum = G.RequestNum "
                        "WHERE ISNULL(G.BP, '') <> ISNULL(%1, '-') OR (G.rhythm <> 'Sinus tachycardia' AND ISNULL(G.ventric, '') <> ISNULL(%2, '-'))")
             .arg(readingAtTracing("BloodPressure"), readingAtTracing("PulseRate"))},
        {"a pulmonary function report's height is the chart's",
         QStringLiteral("FROM STATION..tbHSPulmoReading G JOIN STATION..tbHSResult X ON X.RequestNum = G.RequestNum "
                        "JOIN PATIENT_DATA..tbPatientHistory Y ON Y.IDNum = X.IDNum WHERE ISNULL(G.Height, '') <> CONCAT(Y.Height, ' cm')")},
    };
}

// Runs each rule as one query rather than fetching rows. EXPECT rather than ASSERT lets every rule
// run and report, even after an earlier one fails.
void expectKept(db::EmbeddedConnection &cn)
{
    for (const Rule &rule : rules()) {
        // MIN(X.IDNum) is one offending ID to quote; when nothing breaks the rule, COUNT is 0 and
        // MIN is NULL.
        const db::Recordset broken = cn.execute(QStringLiteral("SELECT COUNT(*), MIN(X.IDNum) ") + rule.breaks);
        // Column 0 is the count and column 1 the example ID. On failure the message reads as the
        // rule's name followed by ", for instance" and that ID.
        EXPECT_EQ(broken.value(0).toInt(), 0) << rule.name << ", for instance " << broken.at(0, 1).toString().toStdString();
    }
}

// The rules have rows to judge in a demo hospital: requests charged on sending and processed, revoked after
// a charge, discharged with requests, with results; bills with medicines; orders with fees and coded
// diagnoses, with their sheets; ECGs and pulmonary function tests read.
void expectRowsToJudge(db::EmbeddedConnection &cn)
{
    // Every query must find at least one row; otherwise a rule could pass only because its tables
    // hold nothing to judge. The first query covers pending LB and XR requests that already carry
    // a reference number, meaning charged on sending. The second covers processed requests of the
    // other departments. Later queries cover revoked requests with a reference, revoked requests
    // on discharged admissions, requests with a result date, medicine bill lines, and notices with
    // both fees and diagnoses. The last three cover sheets with a notice, ECG readings and
    // pulmonary readings.
    for (const char *some :
         {"SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile C JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum "
          "WHERE P.DischargeDate IS NULL AND ISNULL(C.RecordStatus, '') = '' AND C.RevenueID IN ('LB', 'XR') AND C.ReferenceNum IS NOT NULL",
          "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile C JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum "
          "WHERE P.DischargeDate IS NULL AND C.RecordStatus = 'X' AND C.RevenueID IN ('US', 'CT', 'HS', 'NU', 'PT', 'PA', 'NE', 'MR')",
          "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RecordStatus = 'R' AND ReferenceNum IS NOT NULL",
          "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile C JOIN PATIENT_DATA..tbPatient P ON P.IDNum = C.IDNum "
          "WHERE P.DischargeDate IS NOT NULL AND C.RecordStatus = 'R'",
          "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE ResultDate IS NOT NULL",
          "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE RevenueID = 'PH'",
          "SELECT COUNT(*) FROM STATION..TBNURSEDISCHARGENOTICE WHERE ISNULL(MedicalFees, '') <> '' AND ISNULL(FinalDiagnosis, '') <> ''",
          "SELECT COUNT(*) FROM STATION..tbNurseDischargeInstructions S JOIN STATION..TBNURSEDISCHARGENOTICE N ON N.IDNum = S.IDNum",
          "SELECT COUNT(*) FROM STATION..tbHSECGReading", "SELECT COUNT(*) FROM STATION..tbHSPulmoReading"})
        EXPECT_GT(cn.execute(QLatin1String(some)).value(0).toInt(), 0) << some;
}

// Only the rules are checked here; the demand for rows to judge is made of the two demos alone.
TEST(DemoRules, TheTestHospitalKeepsTheProgramsRules)
{
    test::TestDatabase db;
    expectKept(db.connection());
}

TEST(DemoRules, TheDemoOfAWeekKeepsTheProgramsRules)
{
    // The week-long demo is only read by these checks: every query in expectKept and
    // expectRowsToJudge is a SELECT.
    db::EmbeddedConnection &cn = test::demoHospital();
    expectKept(cn);
    expectRowsToJudge(cn);
}

TEST(DemoRules, TheWholeDemoKeepsTheProgramsRules)
{
    const test::WholeDemo &demo = test::wholeDemoHospital();
    // The server clock is fixed at the demo's day before open(), so the connection is made under
    // that day rather than the real one.
    db::ServerClock::setFixed(demo.today);
    const auto cn = open(demo.folder);
    // open() returns an owner of the connection; it lives until the end of the test, past both
    // checks.
    expectKept(*cn);
    expectRowsToJudge(*cn);
}

} // namespace
} // namespace caretide::hospitaldb
