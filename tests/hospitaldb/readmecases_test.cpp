// The README's "Try these at MED2" table against a freshly generated demo hospital: each row's admission
// is the patient the row names, holds the case the row sends a newcomer to, and passes what the row's
// window asks before it opens, read as the windows read it; and every patient DEMO.md names is where its
// case puts them and holds it. So the README, DEMO.md and the demo generator can't drift apart.
#include "components/ChartFinder/Finder.h"
#include "components/WardLogon/SignOn.h"
#include "components/WardTasks/TaskOrders.h"
#include "discharge/transfer/dischargemenu_data.h"
#include "hospitaldb/HospitalDatabase.h"
#include "mainwindow/chartmenu_data.h"
#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"
#include "requests/entry/requestentry_data.h"
#include "requests/flow/sendorders_data.h"
#include "results/results_data.h"
#include "start/HospitalInfo.h"
#include "start/RequestChecks.h"
#include "start/SharedLookups.h"
#include "start/UserRights.h"
#include "start/modStart.h"
#include "support/DemoHospital.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace caretide::hospitaldb {
namespace {

// One row of the README table. Splitting the row at its bars gives an empty cell before the first
// bar, so the case is cell 1, the admission cell 2 and the patient cell 3. Cell 4, where to click,
// is not kept. Cell 5, what to see, is kept because some gates look for text in it.
struct TableRow {
    QString caseName;
    QString idNum;
    QString patient;
    QString shows; // "What you should see"
};

// The rows of the table under the README's "Try these at MED2" heading: case, admission, patient, where
// to click, what to see.
std::vector<TableRow> readmeCases()
{
    // If the README can't be opened, an empty list comes back. The test then fails on its check of
    // at least fifteen rows instead of passing with nothing to check.
    QFile file(QStringLiteral(CARETIDE_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::vector<TableRow> rows;
    bool inSection = false;
    for (const QString &line : lines) {
        // Every level-two heading turns the section on or off, so the table is read only until the
        // next "## " heading. A "### " heading does not start with "## " and leaves the section as
        // it is.
        if (line.startsWith(QLatin1String("## ")))
            inSection = line.startsWith(QLatin1String("## Try these at MED2"));
        if (!inSection || !line.startsWith(u'|'))
            continue;
        // A five-column row "| a | b | c | d | e |" splits into seven cells: an empty one, the
        // five, and an empty one after the last bar. That is why fewer than seven cells means the
        // line is not a full table row.
        QStringList cells = line.split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed().remove(u'`');
        // This skips the header row, whose first cell is "Case", and the "---" separator row under
        // it.
        if (cells.size() < 7 || cells[1] == QLatin1String("Case") || cells[1].startsWith(QLatin1String("---")))
            continue;
        rows.push_back({cells[1], cells[2], cells[3], cells[5]});
    }
    return rows;
}

// The patient as the table names them: "Last, First".
QString patientNamed(const QString &idNum)
{
    // "Last, First" is built from tbMaster, reached from the admission through its hospital
    // number. This is the same form the README table and DEMO.md write.
    return sharedConnection()
        .execute(QStringLiteral("SELECT CONCAT(M.LastName, ', ', M.FirstName) FROM PATIENT_DATA..tbPatient P "
                                "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE P.IDNum = ?"),
                 {idNum})
        .value(0)
        .toString();
}

// ---- What the windows ask before they open, each through the program's own read ----

// One question a row's window asks of its admission (or of the nurse): what it is, and whether the
// row's way through holds.
struct Gate {
    // Printed when the gate fails, so a failure names the question that did not hold.
    QString what;
    // Given the table row, it runs the program's own read for that row's admission and says
    // whether the row's way through holds.
    std::function<bool(const TableRow &)> holds;
};

// The admission as the chart's patient-search component reads it.
class ChartAdmission {
public:
    // A fresh finder is made for each gate that needs the admission, so every gate reads the
    // database as it stands at that moment. The server name handed to InitConnection is an empty
    // string.
    explicit ChartAdmission(const QString &idNum)
    {
        QString server;
        m_finder.InitConnection(sharedConnection(), server);
        m_finder.ValidateAdmission(idNum);
    }
    // Both accessors hand out the finder's admission as read by the ValidateAdmission call in the
    // constructor.
    const ChartFinder::Admission &operator*() { return m_finder.Admission(); }
    const ChartFinder::Admission *operator->() { return &m_finder.Admission(); }

private:
    ChartFinder::Finder m_finder;
};

// A null flag counts as not on credit. An unset flag and a false flag both give false, and only a
// value that converts to true gives true.
bool okeyTrue(const QVariant &okey) { return !okey.isNull() && okey.toBool(); }

using Okey = const QVariant &(ChartFinder::Admission::*)() const;

// This gate ignores the row: it asks about nurse 1001's rights. The code pointer is captured, not
// copied, so the text it points to must outlive the gate.
Gate right(const char *code)
{
    // The description appears in the failure message, for example "1001 holds right" followed by
    // the code.
    return {QStringLiteral("1001 holds right %1").arg(QLatin1String(code)), [code](const TableRow &) {
                return Check_UserRights(QLatin1String(code));
            }};
}
// The pending list the chart shows, which the chart menu's "Discharge Order" and "Discharge or Room
// Transfer" read.
Gate pendingListEmpty(bool empty = true)
{
    // This holds when the emptiness of the chart's pending list matches the argument. It is read
    // through the task-orders component with the connection string, the admission and the list
    // kind "2", as the chart passes them.
    return {empty ? QStringLiteral("no request pending on the chart") : QStringLiteral("a request pending on the chart"),
            [empty](const TableRow &r) {
                return WardTasks::TaskOrders().GetRequests(sharedConnection().connectionString(), r.idNum, QStringLiteral("2")).eof() == empty;
            }};
}
// What the discharge itself asks.
Gate pendingAtDischarge(bool pending)
{
    // This uses the discharge's own check for pending requests rather than the chart's list. The
    // two differ in the case where a processed notice still has a request pending.
    return {pending ? QStringLiteral("a request pending at the discharge") : QStringLiteral("no request pending at the discharge"),
            [pending](const TableRow &r) { return hasPendingRequests(r.idNum) == pending; }};
}
// By default this asks that the department has not cleared the admission. Clearance would shut the
// department's request list; the x-ray case passes true to ask the opposite.
Gate cleared(const char *department, bool isCleared = false)
{
    return {(isCleared ? QStringLiteral("cleared by ") : QStringLiteral("not cleared by ")) + QLatin1String(department),
            [department, isCleared](const TableRow &r) { return Check_ClearedDepartment(r.idNum, QLatin1String(department)) == isCleared; }};
}
// This holds when the closed state read from the admission's billing date is the opposite of the
// argument. With the default it needs an open account; with false it needs a closed one.
Gate accountOpen(bool open = true)
{
    return {open ? QStringLiteral("the account is open") : QStringLiteral("the account is closed"),
            [open](const TableRow &r) { return accountClosed(ChartAdmission(r.idNum)->BillingDate()) != open; }};
}
// The member pointer picks which of the admission's flags to read. The temporary ChartAdmission
// lives until the end of the full expression, so the reference the flag getter returns is still
// valid while okeyTrue reads it.
Gate onCredit(const char *name, Okey okey, bool credit = true)
{
    return {QStringLiteral("%1 %2").arg(QLatin1String(name), credit ? QStringLiteral("on credit") : QStringLiteral("in cash")),
            [okey, credit](const TableRow &r) { return okeyTrue(((*ChartAdmission(r.idNum)).*okey)()) == credit; }};
}
// Only an explicit false counts as cash. An empty optional, meaning nothing was read for the
// admission, fails the gate.
Gate patientFlagInCash(const char *column)
{
    return {QStringLiteral("%1 in cash").arg(QLatin1String(column)),
            [column](const TableRow &r) { return patientOkeyFlag(QLatin1String(column), r.idNum) == std::optional<bool>(false); }};
}
// This fails when no cash-basis row is found for the department, not only when the row says
// otherwise.
Gate departmentInCash(const char *department)
{
    return {QStringLiteral("%1 in cash").arg(QLatin1String(department)), [department](const TableRow &r) {
                const auto cash = otherDepartmentCashBasis(r.idNum, QLatin1String(department));
                return cash && cash->cashBasis;
            }};
}
// No answer, or an amount not above zero, lets the discharge order through. A zero or negative
// total holds; any positive amount fails.
Gate noRemoteControlCharges()
{
    return {QStringLiteral("no remote-control charges"), [](const TableRow &r) {
                const std::optional<Money> owed = remoteControlCharges(r.idNum);
                return !owed || !(*owed > Money());
            }};
}
// The notice's status must equal the code given. An admission with no notice gives an empty
// optional and fails.
Gate notice(const char *status)
{
    return {QStringLiteral("discharge notice %1").arg(QLatin1String(status)),
            [status](const TableRow &r) { return dischargeNoticeStatus(r.idNum) == std::optional<QString>(QLatin1String(status)); }};
}
// Nursing is on credit exactly when the program's cash-basis check answers false.
Gate nursingOnCredit()
{
    return {QStringLiteral("nursing on credit"), [](const TableRow &r) { return !Is_NursingCashBasis(r.idNum); }};
}
// The class is trimmed first, so a blank or space-padded class counts as missing.
Gate roomWithClass()
{
    return {QStringLiteral("the room has its class"), [](const TableRow &r) { return !ChartAdmission(r.idNum)->Room().RoomClassID.trimmed().isEmpty(); }};
}
// The admission is priced at the special class, and the row's example costs there what the row says, apart
// from what its room's class costs.
Gate specialClassPrice(const char *department, const char *code, const char *special, const char *ward)
{
    // For the "Special class prices" case this asks four things. The patient type for an inpatient
    // in the admission's room must be "F". HS102 must cost 4500 at class F and 3500 at the room's
    // class. And the row's cell must contain "4500, where a ward patient pays 3500".
    return {QStringLiteral("%1 %2 costs %3 in the special class, %4 in the room's").arg(QLatin1String(department), QLatin1String(code),
                                                                                       QLatin1String(special), QLatin1String(ward)),
            [=](const TableRow &r) {
                ChartAdmission admission(r.idNum);
                const QString shown = QStringLiteral("%1, where a ward patient pays %2").arg(QLatin1String(special), QLatin1String(ward));
                return Get_PatientType(r.idNum, QStringLiteral("I"), admission->Room().RoomID) == QLatin1String("F")
                       && examAmount(QLatin1String(department), QStringLiteral("F"), QLatin1String(code)).trimmed() == QLatin1String(special)
                       && examAmount(QLatin1String(department), admission->Room().RoomClassID, QLatin1String(code)).trimmed()
                              == QLatin1String(ward)
                       && r.shows.contains(shown);
            }};
}
// The hospital setting about assessments without validation is passed as the window passes it. The
// gate holds if at least one clinical department comes back.
Gate clinicalDepartmentsOffered()
{
    return {QStringLiteral("clinical departments paid in cash"), [](const TableRow &r) {
                return !clinicalDepartments(r.idNum, HospitalInfo.IsAllowClinicalAssessmentWithoutValidation).empty();
            }};
}
// The station's list of verified results waiting to be printed, as "LIST Of VERIFIED RESULTS" reads it,
// holds one of the admission's laboratory results.
Gate waitsToBePrinted()
{
    // This reads the station list for MED2, not for the admission. The gate holds if any row of
    // that list belongs to the row's admission.
    return {QStringLiteral("a laboratory result of the admission waits in MED2's list of verified results"), [](const TableRow &r) {
                const db::Recordset waiting = sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_LabAutoPrint"),
                                                                      {QStringLiteral("MED2")});
                // Column 5, counted from 0, is compared as text with the admission number.
                for (int i = 0; i < waiting.recordCount(); ++i) // the admission number is the sixth column
                    if (waiting.at(i, 5).toString() == r.idNum)
                        return true;
                return false;
            }};
}
// This holds when the given read returns at least one row for the admission.
Gate listed(const char *what, std::function<db::Recordset(const QString &)> read)
{
    return {QLatin1String(what), [read](const TableRow &r) { return !read(r.idNum).eof(); }};
}
// The station's own notices of a kind, each naming its patient and admission in the row's last cell.
Gate roomMoves(NoticeKind kind, int count)
{
    // The notice count must be exactly the number given, and every notice's admission must appear
    // in the row's cell as "Last, First (admission)". With count 2, a third notice at MED2 fails
    // the gate even if both named patients are in the cell.
    return {QStringLiteral("%1 MED2 room moves of kind %2, named in the row").arg(count).arg(static_cast<int>(kind)),
            [kind, count](const TableRow &r) {
                const db::Recordset notices = roomTransferNotices(QStringLiteral("MED2"), kind);
                bool named = notices.recordCount() == count;
                for (int i = 0; i < notices.recordCount(); ++i) {
                    const QString idNum = notices.at(i, 2).toString();
                    // Once named is false it stays false; the loop only goes on reading the rest
                    // of the notices.
                    named = named && r.shows.contains(QStringLiteral("%1 (%2)").arg(patientNamed(idNum), idNum));
                }
                return named;
            }};
}
Gate movedInFromTheIcu()
{
    // This only checks that an incoming notice at MED2 names the admission. That the move came
    // from the ICU is checked by the case's SQL condition, not here.
    return {QStringLiteral("waits for MED2 to confirm its move"), [](const TableRow &r) {
                const db::Recordset notices = roomTransferNotices(QStringLiteral("MED2"), NoticeKind::Incoming);
                for (int i = 0; i < notices.recordCount(); ++i)
                    if (notices.at(i, 2).toString() == r.idNum)
                        return true;
                return false;
            }};
}

// The ways into the request lists of the "Send Requests" tab and into the chart menu's buttons.
std::vector<Gate> requestGates(std::initializer_list<std::pair<const char *, Okey>> departments)
{
    // Every request case needs the Request right and an open account. Then, for each department,
    // it needs the department not to have cleared the admission, plus credit when a flag is given.
    // For example, {{"LB", &A::OkeyLab}} yields four gates. A null flag leaves the cash gate to
    // the case, which adds it with plus.
    std::vector<Gate> gates = {right(UserRightCode::Request.data()), accountOpen()};
    for (const auto &[department, okey] : departments) {
        gates.push_back(cleared(department));
        if (okey)
            gates.push_back(onCredit(department, okey));
    }
    return gates;
}
// Pharmacy uses the same three gates as a request with one department, but adds no credit check,
// so each pharmacy case adds its own.
std::vector<Gate> pharmacyGates() { return {right(UserRightCode::Request.data()), cleared("PH"), accountOpen()}; }
std::vector<Gate> dischargeOrderGates(const char *status)
{
    // Every discharge-order case shares the right, the empty pending list and the lack of
    // remote-control charges. The cases differ only in the notice's status code.
    return {right(UserRightCode::DischargeOrder.data()), pendingListEmpty(), noRemoteControlCharges(), notice(status)};
}
// The vector is taken by value, and each extra gate is appended in argument order through a fold
// over the comma operator.
template <typename... More>
std::vector<Gate> plus(std::vector<Gate> gates, More... more)
{
    (gates.push_back(more), ...);
    return gates;
}

using A = ChartFinder::Admission;

// What each case needs of its admission: the rows it holds (a condition bound to every ?; TODAY is the
// day's first moment) and what its window asks. "Confined at MED2" is part of each case.
struct Case {
    // A SQL boolean condition in which every ? is bound to the row's admission number. The word
    // TODAY is replaced before it runs.
    const char *data;
    std::vector<Gate> gates;
};

const std::map<QString, Case> &cases()
{
// Needs an undischarged admission whose room belongs to MED2. This uses one ? and starts every
// case's condition.
#define AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID " \
                "WHERE P.IDNum = ? AND P.DischargeDate IS NULL AND R.StationID = 'MED2')"
// The flag name is pasted in as a string literal, so this takes a column name such as OkeyLab. It
// adds one ? and needs that flag to be 0 in tbPatient2.
#define OKEY_CASH(flag) " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ? AND " flag " = 0)"
    // The map is built on first use and kept. Its keys must match the README's Case cells exactly,
    // including case and spacing, or that row fails with "a case the test doesn't know".
    static const std::map<QString, Case> all = {
        {QStringLiteral("Requests still pending"),
         {AT_MED2 " AND (SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID IN ('L001', 'U001') "
                  "AND ISNULL(RecordStatus, '') = '' AND RequestDate >= TODAY) >= 2",
          requestGates({{"LB", &A::OkeyLab}, {"US", &A::OkeyUltra}})}},
        {QStringLiteral("Requests processed this morning"),
         {AT_MED2 " AND (SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID IN ('X001', 'L010') "
                  "AND RecordStatus = 'X' AND ProcessDate >= TODAY) >= 2",
          requestGates({{"XR", &A::OkeyXray}, {"LB", &A::OkeyLab}})}},
        {QStringLiteral("Cleared by x-ray"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..tbNurseDepartmentClearance WHERE IDNum = ? AND RevenueID = 'XR' "
                  "AND ClearDate IS NOT NULL)",
          {right(UserRightCode::Request.data()), cleared("XR", true)}}},
        {QStringLiteral("Laboratory in cash"),
         {AT_MED2 OKEY_CASH("OkeyLab"), plus(requestGates({{"LB", nullptr}}), onCredit("LB", &A::OkeyLab, false))}},
        {QStringLiteral("Account closed"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND BillingDate IS NOT NULL)",
          {right(UserRightCode::Request.data()), cleared("LB"), cleared("XR"), cleared("US"), accountOpen(false)}}},
        {QStringLiteral("CT and heart station in cash"),
         {AT_MED2 OKEY_CASH("OkeyCT") OKEY_CASH("OkeyHS"),
          plus(requestGates({{"CT", nullptr}, {"HS", nullptr}}), onCredit("CT", &A::OkeyCT, false), onCredit("HS", &A::OkeyHS, false))}},
        {QStringLiteral("MRI, Centre for Women and eye care in cash"),
         {AT_MED2 OKEY_CASH("okeymri") OKEY_CASH("okeymammo")
                  " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientCashBasis WHERE IDNum = ? AND RevenueID = 'EC')",
          plus(requestGates({{"MR", nullptr}, {"WC", nullptr}, {"EC", nullptr}}), patientFlagInCash("okeymri"),
               patientFlagInCash("okeymammo"), departmentInCash("EC"))}},
        {QStringLiteral("Special class prices"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientSpecial WHERE IDNum = ? AND isSpecial = 1)",
          plus(requestGates({{"HS", &A::OkeyHS}, {"CT", &A::OkeyCT}}), specialClassPrice("HS", "HS102", "4500", "3500"))}},
        {QStringLiteral("The departments' reports"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM RADIOLOGY..tbXRResult WHERE IDNum = ?) AND EXISTS (SELECT 1 FROM RADIOLOGY..tbUlResult WHERE IDNum = ?) "
                  "AND EXISTS (SELECT 1 FROM RADIOLOGY..tbCTResult WHERE IDNum = ?) AND EXISTS (SELECT 1 FROM RADIOLOGY..tbMRIResult WHERE IDNum = ?)",
          {right(UserRightCode::ViewResults.data()), listed("heart-station results", heartStationResults),
           listed("pulmonary results", pulmonaryResults)}}},
        {QStringLiteral("Verified results to print"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID IN ('LB', 'CT') "
                  "AND RecordStatus = 'X' AND ResultDate IS NOT NULL AND PrintedDate IS NULL)",
          {waitsToBePrinted()}}},
        {QStringLiteral("Charged this morning"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'NS' AND ItemID = 'NS001' "
                  "AND TransDate >= TODAY)",
          {right(UserRightCode::PostCharges.data()), accountOpen(), roomWithClass(), nursingOnCredit()}}},
        {QStringLiteral("Clinical assessments"),
         {AT_MED2 OKEY_CASH("OkeyNU") " AND (SELECT COUNT(DISTINCT ISNULL(RecordStatus, '')) FROM STATION..tbNurseAssessment "
                                      "WHERE IDNum = ? AND AssessNum IN ('NS1007', 'NS1008', 'NS1009')) = 3",
          {clinicalDepartmentsOffered()}}},
        {QStringLiteral("Cash assessments"),
         {AT_MED2 " AND (SELECT COUNT(DISTINCT ISNULL(RecordStatus, '')) FROM STATION..tbNurseAssessment WHERE IDNum = ? "
                  "AND RevenueID IN ('NS', 'PH', 'OX', 'MD')) = 3",
          {right(UserRightCode::CashAssessment.data()), roomWithClass()}}},
        {QStringLiteral("Pharmacy in cash"), {AT_MED2 OKEY_CASH("OkeyPH"), plus(pharmacyGates(), onCredit("PH", &A::OkeyPH, false))}},
        {QStringLiteral("Company prices"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND AccountNum = 'HMO02')",
          plus(pharmacyGates(), onCredit("PH", &A::OkeyPH))}},
        {QStringLiteral("A returned medicine"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND TransType = 2 AND CreditMemoNum IS NOT NULL "
                  "AND ISNULL(Remarks, '') <> '')",
          pharmacyGates()}},
        {QStringLiteral("Discharge order saved"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND FinalDiagnosis LIKE 'DENGUE%')",
          dischargeOrderGates("S")}},
        {QStringLiteral("Discharge order sent"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND ICD = 'K80.2' AND RVS = '47562' AND CASETYPE = '1') "
                  "AND EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND FinalDiagnosis LIKE 'Cholelithiasis%') "
                  "AND EXISTS (SELECT 1 FROM BILLING..tbBillPostedProcedure WHERE IDNum = ? AND RVSCode = '47562')",
          dischargeOrderGates("F")}},
        {QStringLiteral("Discharge order returned"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND ISNULL(Remarks, '') <> '')",
          dischargeOrderGates("R")}},
        {QStringLiteral("Processed: may go home"),
         {AT_MED2, {right(UserRightCode::Discharge.data()), pendingListEmpty(), notice("P"), pendingAtDischarge(false)}}},
        {QStringLiteral("Processed: a request still pending"),
         {AT_MED2, {right(UserRightCode::Discharge.data()), notice("P"), pendingAtDischarge(true)}}},
        {QStringLiteral("Going home: sheet and home care plan"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?) "
                  "AND EXISTS (SELECT 1 FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ? AND DescriptionID IS NOT NULL)",
          {}}},
        {QStringLiteral("Moved in from the ICU"),
         {AT_MED2 " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T "
                  "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = T.OriginalRoomID WHERE T.IDNum = ? AND R.StationID = 'ICU')",
          {movedInFromTheIcu()}}},
        {QStringLiteral("Moved out to PVT4"),
         {AT_MED2, {right(UserRightCode::RoomTransfer.data()), pendingListEmpty(), roomMoves(NoticeKind::Outgoing, 2)}}},
    };
#undef OKEY_CASH
#undef AT_MED2
    // The macros were undefined above the return, so they do not reach the rest of the file.
    return all;
}

// Declared ahead because the table test calls it at its end, while its definition follows the
// DEMO.md helpers below.
void expectDemoMdCases();

// Nurse 1001 signed on at MED2 on a fresh demo hospital, as a newcomer finds it the day after it was
// made: the README tells them to keep using it.
class ReadmeCases : public ::testing::Test {
protected:
    // The demo hospital is the shared one. The server clock is fixed to the demo's own today, so
    // TODAY and "this morning" in the cases mean that day rather than the machine's date.
    void SetUp() override
    {
        const test::WholeDemo &demo = test::wholeDemoHospital();
        m_said = demo.said;
        db::ServerClock::setFixed(demo.today);
        objSignOn = std::make_unique<WardLogon::SignOn>();
        // The sign-on gets the demo's connection before the code, station and globals are set.
        // Load_HospitalInfo runs last, after the connection and station are in place.
        objSignOn->useConnection(open(demo.folder));
        objSignOn->EmployeeCode = QStringLiteral("1001");
        objSignOn->Station = QStringLiteral("MED2");
        strStationID = QStringLiteral("MED2");
        blnConnected = true;
        Load_HospitalInfo();
    }
    // This disconnects the sign-on made in SetUp, so each test starts from its own sign-on.
    void TearDown() override { objSignOn->disconnect(); }

    // What the demo reported when it was opened. The test expects a single message about moving
    // forward a day.
    QStringList m_said;
};

TEST_F(ReadmeCases, EachRowOfTheTryTheseTableOpensWhatItSaysInAFreshDemoHospital)
{
    const std::vector<TableRow> rows = readmeCases();
    // Fewer than fifteen rows means the README's heading, table layout or file location changed.
    ASSERT_GE(rows.size(), 15u) << "the README's \"Try these at MED2\" table";
    db::Connection &cn = sharedConnection();

    // No discharge order waits for a cut-off time.
    EXPECT_FALSE(HospitalInfo.IsCutoffClearance);

    // Exactly one message is expected, and it must be the one-day move. Any other notice the demo
    // gives fails here.
    EXPECT_EQ(m_said.size(), 1);
    EXPECT_TRUE(m_said.value(0).contains(QStringLiteral("move 1 day(s) forward"))) << m_said.value(0).toStdString();
    // The format's doubled single quotes produce literal quotes, so the date comes out already
    // quoted as a SQL literal. It has no time part, so a comparison ">= TODAY" means from that
    // day's first moment.
    const QString today = db::ServerClock::now().date().toString(QStringLiteral("''yyyy-MM-dd''"));
    // Counts the rows per case. It is used after the loop to demand each known case exactly once.
    std::map<QString, int> named;
    for (const TableRow &row : rows) {
        SCOPED_TRACE((row.caseName + QStringLiteral(": ") + row.idNum).toStdString());
        ++named[row.caseName];
        // A case name the map lacks ends the whole test, not just the row, because this is a fatal
        // assertion.
        const auto c = cases().find(row.caseName);
        ASSERT_NE(c, cases().end()) << "a case the test doesn't know";
        EXPECT_EQ(patientNamed(row.idNum).toStdString(), row.patient.toStdString());
        // Wrapping the condition in CASE WHEN gives 1 or 0 in one value, whatever the condition
        // reads.
        QString sql = QStringLiteral("SELECT CASE WHEN ") + QLatin1String(c->second.data) + QStringLiteral(" THEN 1 ELSE 0 END");
        sql.replace(QStringLiteral("TODAY"), today);
        // Every ? gets the same admission number, and the list is as long as the placeholders
        // counted. For example, AT_MED2 followed by OKEY_CASH("OkeyPH") has two, so two copies are
        // bound.
        const QVariantList idNums(sql.count(u'?'), row.idNum);
        EXPECT_EQ(cn.execute(sql, idNums).value(0).toInt(), 1) << "the case's rows";
        // A gate failure is non-fatal, so every gate of every row is reported.
        for (const Gate &gate : c->second.gates)
            EXPECT_TRUE(gate.holds(row)) << gate.what.toStdString();
    }
    // Every case the demo is checked for is in the table, once.
    for (const auto &[caseName, c] : cases())
        EXPECT_EQ(named[caseName], 1) << caseName.toStdString();

    // What the windows of those cases show: laboratory requests by name, medicines with their strength and
    // form, a receivable for every station's cancelled services.
    const auto count = [&](const char *sql) { return cn.execute(QLatin1String(sql)).value(0).toInt(); };
    // Every laboratory request carries a description, so request lists show names rather than
    // blank lines.
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'LB' AND ISNULL(Description, '') = ''"), 0);
    // Outside classifications S and O, no drug name appears on two inventory items, so a medicine
    // is told apart by its name with its strength and form.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DrugName FROM INVENTORY..tbInvMaster WHERE ClassificationID NOT IN ('S', 'O') "
                    "GROUP BY DrugName HAVING COUNT(*) > 1) X"),
              0);
    // Every station has a kind 2 receivable code that is not blank.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation S WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoARCode A "
                    "WHERE A.RevenueID = S.StationID AND A.Kind = '2' AND ISNULL(A.ARCode, '') <> '')"),
              0);
    // The only room moves waiting at a station are MED2's four: two in from the ICU, two out to PVT4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE ISNULL(RecordStatus, '') = ''"), 4);

    // The cases DEMO.md names, in the same hospital.
    expectDemoMdCases();
}

// ---- DEMO.md's patients ----

// Every patient DEMO.md names as "Last, First (admission number)", with the passage that names them.
struct Named {
    // The admission number, the "Last, First" name, and the text around it shown in a failure.
    QString idNum, patient, passage;
};
std::vector<Named> demoMdPatients()
{
    // An unreadable DEMO.md gives no patients, which the caller's count check turns into a
    // failure.
    QFile file(QStringLiteral(CARETIDE_SOURCE_DIR "/DEMO.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Whitespace is collapsed, so a name or sentence broken across lines in DEMO.md still matches
    // here and in the text checks of the cases.
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    // Surnames may run to several capitalised words and take apostrophes; first names may too,
    // without apostrophes. The admission in parentheses must be six digits starting with 2.
    static const QRegularExpression name(QStringLiteral("([A-Z][A-Za-z']*(?: [A-Z][A-Za-z']*)*, [A-Z][A-Za-z]*(?: [A-Z][A-Za-z]*)*) \\((2\\d{5})\\)"));
    std::vector<Named> named;
    for (auto m = name.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        // The passage starts 150 characters before the match, or at the text's start, and runs 300
        // characters.
        named.push_back({found.captured(2), found.captured(1), text.mid(std::max<qsizetype>(0, found.capturedStart() - 150), 300)});
    }
    return named;
}

// Where a case of DEMO.md puts the admission, read of the admission P in its room R: the station it is
// confined at now and what else the case says of it.
struct DemoCase {
    // It must appear word for word in the whitespace-collapsed DEMO.md. Several entries share one
    // sentence when it names several patients.
    const char *says; // DEMO.md's words for the case
    const char *idNum;
    const char *station;
    // It refers to the outer query's P and R, so it only works inside the query expectDemoMdCases
    // builds.
    QString holds;    // a condition on P and R
};

// The admission's place at its station, counted from 0: in room order (by room, then admission number) or
// in admission order.
QString roomPlace(int place)
{
    // Counts the other undischarged admissions at P's station that sort before P, by room and then
    // by admission number. Place 0 means no admission comes first.
    return QStringLiteral("(SELECT COUNT(*) FROM PATIENT_DATA..tbPatient Q JOIN BUILD_FILE..tbCoRoom QR ON QR.RoomID = Q.RoomID "
                          "WHERE Q.DischargeDate IS NULL AND QR.StationID = R.StationID "
                          "AND (Q.RoomID < P.RoomID OR (Q.RoomID = P.RoomID AND Q.IDNum < P.IDNum))) = %1").arg(place);
}
QString admissionPlace(int place)
{
    // Like roomPlace, but ordered by admission number alone, ignoring rooms.
    return QStringLiteral("(SELECT COUNT(*) FROM PATIENT_DATA..tbPatient Q JOIN BUILD_FILE..tbCoRoom QR ON QR.RoomID = Q.RoomID "
                          "WHERE Q.DischargeDate IS NULL AND QR.StationID = R.StationID AND Q.IDNum < P.IDNum) = %1").arg(place);
}
QString order(const char *status)
{
    // The status is pasted into the SQL text as a quoted literal, so it takes a short code.
    return QStringLiteral("EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE N WHERE N.IDNum = P.IDNum AND N.RecordStatus = '%1')")
        .arg(QLatin1String(status));
}
QString pending(bool any)
{
    // With any false this reads "NOT EXISTS". With any true the prefix is empty, leaving a
    // harmless leading space.
    return QStringLiteral("%1 EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile C WHERE C.IDNum = P.IDNum "
                          "AND ISNULL(C.RecordStatus, '') = '')").arg(any ? QString() : QStringLiteral("NOT"));
}
// A move to the admission's room that waits for its station, from a room of the station given.
QString movedFrom(const char *station)
{
    // The move must end in P's current room and still be waiting, meaning its status is blank. Its
    // origin room must belong to the station given.
    return QStringLiteral("EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T JOIN BUILD_FILE..tbCoRoom O "
                          "ON O.RoomID = T.OriginalRoomID WHERE T.IDNum = P.IDNum AND T.DestinationRoomID = P.RoomID "
                          "AND ISNULL(T.RecordStatus, '') = '' AND O.StationID = '%1')").arg(QLatin1String(station));
}
// Six result tables each need a row for P. The heart station counts only when a pulmonary reading
// joins its result by request number. All seven conditions are joined with AND.
QString departmentsReports()
{
    QStringList each;
    for (const char *table : {"RADIOLOGY..tbXRResult", "RADIOLOGY..tbUlResult", "RADIOLOGY..tbCTResult", "RADIOLOGY..tbMRIResult",
                              "STATION..tbRTSResult", "STATION..tbNeuroResult"})
        each << QStringLiteral("EXISTS (SELECT 1 FROM %1 X WHERE X.IDNum = P.IDNum)").arg(QLatin1String(table));
    each << QStringLiteral("EXISTS (SELECT 1 FROM STATION..tbHSResult H JOIN STATION..tbHSPulmoReading G ON G.RequestNum = H.RequestNum "
                           "WHERE H.IDNum = P.IDNum)");
    return each.join(QStringLiteral(" AND "));
}

std::vector<DemoCase> demoCases()
{
    // The spaces around AND matter, because the pieces are concatenated with no other separator.
    const QString and_ = QStringLiteral(" AND ");
    // The same admission may appear in several entries, for instance once for its room place and
    // once for its discharge status. Each entry is checked on its own.
    return {
        {"Ramos, Remedios (218621), then Ramos, Nestor (218765), Yap, Ernesto (218830)", "218621", "MED2", roomPlace(0)},
        {"Ramos, Remedios (218621), then Ramos, Nestor (218765), Yap, Ernesto (218830)", "218765", "MED2", roomPlace(1)},
        {"Ramos, Remedios (218621), then Ramos, Nestor (218765), Yap, Ernesto (218830)", "218830", "MED2", roomPlace(2)},
        {"the ninth is priced at the special class \"F\" in the department pick lists (at MED2 that patient is Castro, Paolo (218667))",
         "218667", "MED2",
         roomPlace(8) + and_ + QStringLiteral("EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientSpecial S WHERE S.IDNum = P.IDNum "
                                             "AND S.isSpecial IN (1, 9))")},
        {"the first two patients in admission order (De Leon, Arnel (218185) and Jimenez, Rogelio (218372)) each have an x-ray, "
         "ultrasound, CT and MRI result",
         "218185", "MED2", admissionPlace(0) + and_ + departmentsReports()},
        {"the first two patients in admission order (De Leon, Arnel (218185) and Jimenez, Rogelio (218372)) each have an x-ray, "
         "ultrasound, CT and MRI result",
         "218372", "MED2", admissionPlace(1) + and_ + departmentsReports()},
        {"De Leon, Arnel (218185) saved (\"S\")", "218185", "MED2", admissionPlace(0) + and_ + order("S") + and_ + pending(false)},
        {"Jimenez, Rogelio (218372) sent to billing (\"F\")", "218372", "MED2", admissionPlace(1) + and_ + order("F") + and_ + pending(false)},
        {"Dizon, Efren (218583) processed by billing (\"P\")", "218583", "MED2", admissionPlace(2) + and_ + order("P")},
        {"Ramos, Remedios (218621) forwarded by billing (\"Y\"; her requests made since are pending", "218621", "MED2",
         admissionPlace(3) + and_ + order("Y") + and_ + pending(true)},
        {"Torres, Joy (218652) returned by billing (\"R\")", "218652", "MED2", admissionPlace(4) + and_ + order("R") + and_ + pending(false)},
        {"Gonzales, Joy (218699), who may go home", "218699", "MED2", order("P") + and_ + pending(false)},
        {"Navarro, Juan (218692), who has a request still pending", "218692", "MED2", order("P") + and_ + pending(true)},
        {"Manalo, Josefina (218710) and Garcia, Eduardo (218739)): opening their chart asks to confirm", "218710", "MED2", movedFrom("ICU")},
        {"Manalo, Josefina (218710) and Garcia, Eduardo (218739)): opening their chart asks to confirm", "218739", "MED2", movedFrom("ICU")},
        {"Rivera, Rosario (218742) and Mendoza, Gloria (218771); they lie in PVT4's rooms now", "218742", "PVT4", movedFrom("MED2")},
        {"Rivera, Rosario (218742) and Mendoza, Gloria (218771); they lie in PVT4's rooms now", "218771", "PVT4", movedFrom("MED2")},
        {"on the chart of a MED2 patient with no request pending (De Leon, Arnel (218185), say)", "218185", "MED2", pending(false)},
    };
}

// Every patient DEMO.md names is the one its admission number holds and is where the case says, holding it.
void expectDemoMdCases()
{
    // A fatal assertion in this void helper returns only from the helper. The table test that
    // called it then goes on to its end.
    const std::vector<Named> named = demoMdPatients();
    ASSERT_GE(named.size(), 15u) << "DEMO.md's patients";
    // The file is read again for the checks that each case's sentence is still in DEMO.md.
    QFile file(QStringLiteral(CARETIDE_SOURCE_DIR "/DEMO.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    const std::vector<DemoCase> all = demoCases();
    db::Connection &cn = sharedConnection();
    // Each patient named is the one the admission number holds, and a case below says where.
    for (const Named &n : named) {
        SCOPED_TRACE(n.passage.toStdString());
        EXPECT_EQ(patientNamed(n.idNum).toStdString(), n.patient.toStdString());
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const DemoCase &c) { return n.idNum == QLatin1String(c.idNum); }))
            << "no case for " << n.idNum.toStdString();
    }
    for (const DemoCase &c : all) {
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(c.idNum), QLatin1String(c.says)).toStdString());
        EXPECT_TRUE(text.contains(QLatin1String(c.says))) << "DEMO.md no longer says it";
        // The admission and the station take the two placeholders. The case's condition is
        // appended after the final AND and can read P and R.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                                           "WHERE P.IDNum = ? AND P.DischargeDate IS NULL AND R.StationID = ? AND ")
                            + c.holds;
        // A count of 1 means the admission is confined at that station and holds the case's
        // condition. A count of 0 means one of them is false.
        EXPECT_EQ(cn.execute(sql, {QLatin1String(c.idNum), QLatin1String(c.station)}).value(0).toInt(), 1)
            << "confined at " << c.station << " and " << c.holds.toStdString();
    }

    // "Every laboratory, x-ray, CT and ultrasound result has been printed at its station, except the newest
    // few of the patients confined at MED2, ICU, SURG3 and PEDIA".
    ASSERT_TRUE(text.contains(QLatin1String("except the newest few of the patients confined at MED2, ICU, SURG3 and PEDIA")));
    // Lists the stations whose confined patients have a laboratory, x-ray, CT or ultrasound result
    // that has a result date but no printed date.
    const db::Recordset waiting = cn.execute(QStringLiteral(
        "SELECT DISTINCT R.StationID FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
        "JOIN STATION..tbNurseCommunicationFile C ON C.IDNum = P.IDNum WHERE P.DischargeDate IS NULL "
        "AND C.RevenueID IN ('LB', 'XR', 'CT', 'US') AND C.ResultDate IS NOT NULL AND C.PrintedDate IS NULL ORDER BY R.StationID"));
    QStringList stations;
    for (int i = 0; i < waiting.recordCount(); ++i)
        stations << waiting.at(i, 0).toString();
    // The names are sorted and joined with single spaces, so the list must be exactly these four
    // stations.
    EXPECT_EQ(stations.join(u' ').toStdString(), "ICU MED2 PEDIA SURG3");
}

} // namespace
} // namespace caretide::hospitaldb
