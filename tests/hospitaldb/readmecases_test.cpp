// The README's "Try these at MED2" table against a freshly generated demo hospital: each row's admission
// is the patient the row names, and holds the case the row sends a newcomer to, so the README and the
// demo generator can't drift apart.
#include "hospitaldb/HospitalDatabase.h"
#include "platform/db/EmbeddedConnection.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace caretide::hospitaldb {
namespace {

struct TableRow {
    QString caseName;
    QString idNum;
    QString patient;
};

// The rows of the table under the README's "Try these at MED2" heading: case, admission, patient, ...
std::vector<TableRow> readmeCases()
{
    QFile file(QStringLiteral(CARETIDE_SOURCE_DIR "/README.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::vector<TableRow> rows;
    bool inSection = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("## ")))
            inSection = line.startsWith(QLatin1String("## Try these at MED2"));
        if (!inSection || !line.startsWith(u'|'))
            continue;
        QStringList cells = line.split(u'|');
        for (QString &cell : cells)
            cell = cell.trimmed().remove(u'`');
        if (cells.size() < 6 || cells[1] == QLatin1String("Case") || cells[1].startsWith(QLatin1String("---")))
            continue;
        rows.push_back({cells[1], cells[2], cells[3]});
    }
    return rows;
}

// What each case needs of its admission (bound to every ?; TODAY is the day's first moment): a condition
// that holds for it.
// "Confined at MED2" is part of each case, since the moves to the private wing are MED2's but lie there.
const std::map<QString, const char *> &caseChecks()
{
#define AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID " \
                "WHERE P.IDNum = ? AND P.DischargeDate IS NULL AND R.StationID = 'MED2') AND "
#define OKEY_CASH(flag) "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ? AND " flag " = 0)"
    static const std::map<QString, const char *> checks = {
        {QStringLiteral("Requests still pending"),
         AT_MED2 "(SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID IN ('L001', 'U001') "
                 "AND ISNULL(RecordStatus, '') = '' AND RequestDate >= TODAY) >= 2"},
        {QStringLiteral("Requests processed this morning"),
         AT_MED2 "(SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ItemID IN ('X001', 'L010') "
                 "AND RecordStatus = 'X' AND ProcessDate >= TODAY) >= 2"},
        {QStringLiteral("Cleared by x-ray"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..tbNurseDepartmentClearance WHERE IDNum = ? AND RevenueID = 'XR' AND ClearDate IS NOT NULL)"},
        {QStringLiteral("Laboratory in cash"), AT_MED2 OKEY_CASH("OkeyLab")},
        {QStringLiteral("Account closed"),
         AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND BillingDate IS NOT NULL)"},
        {QStringLiteral("CT and heart station in cash"), AT_MED2 OKEY_CASH("OkeyCT") " AND " OKEY_CASH("OkeyHS")},
        {QStringLiteral("MRI, Centre for Women and EENT in cash"),
         AT_MED2 OKEY_CASH("okeymri") " AND " OKEY_CASH("okeymammo")
                 " AND EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientCashBasis WHERE IDNum = ? AND RevenueID = 'EC')"},
        {QStringLiteral("Special class prices"),
         AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatientSpecial WHERE IDNum = ? AND isSpecial = 1)"},
        {QStringLiteral("The departments' reports"),
         AT_MED2 "EXISTS (SELECT 1 FROM RADIOLOGY..tbXRResult WHERE IDNum = ?) AND EXISTS (SELECT 1 FROM RADIOLOGY..tbUlResult WHERE IDNum = ?) "
                 "AND EXISTS (SELECT 1 FROM RADIOLOGY..tbCTResult WHERE IDNum = ?) AND EXISTS (SELECT 1 FROM RADIOLOGY..tbMRIResult WHERE IDNum = ?)"},
        {QStringLiteral("Verified results to print"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID IN ('LB', 'CT') AND RecordStatus = 'X' "
                 "AND ResultDate IS NOT NULL AND PrintedDate IS NULL)"},
        {QStringLiteral("Charged this morning"),
         AT_MED2 "EXISTS (SELECT 1 FROM BILLING..tbBillDailyBill WHERE IDNum = ? AND RevenueID = 'NS' AND TransDate >= TODAY)"},
        {QStringLiteral("Clinical assessments"),
         AT_MED2 OKEY_CASH("OkeyNU")
                 " AND (SELECT COUNT(DISTINCT ISNULL(RecordStatus, '')) FROM STATION..tbNurseAssessment WHERE IDNum = ? "
                 "AND AssessNum IN ('NS1007', 'NS1008', 'NS1009')) = 3"},
        {QStringLiteral("Cash assessments"),
         AT_MED2 "(SELECT COUNT(DISTINCT ISNULL(RecordStatus, '')) FROM STATION..tbNurseAssessment WHERE IDNum = ? "
                 "AND RevenueID IN ('NS', 'PH', 'OX', 'MD')) = 3"},
        {QStringLiteral("Pharmacy in cash"), AT_MED2 OKEY_CASH("OkeyPH")},
        {QStringLiteral("Company prices"),
         AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient WHERE IDNum = ? AND AccountNum = 'HMO02')"},
        {QStringLiteral("A returned medicine"),
         AT_MED2 "EXISTS (SELECT 1 FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND TransType = 2 AND CreditMemoNum IS NOT NULL "
                 "AND ISNULL(Remarks, '') <> '')"},
        {QStringLiteral("Discharge order saved"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND RecordStatus = 'S' AND FinalDiagnosis LIKE 'DENGUE%')"},
        {QStringLiteral("Discharge order sent"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND RecordStatus = 'F' AND FinalDiagnosis LIKE '%CHOLECYST%')"},
        {QStringLiteral("Discharge order returned"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND RecordStatus = 'R')"},
        {QStringLiteral("Processed: may go home"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND RecordStatus = 'P') "
                 "AND NOT EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ISNULL(RecordStatus, '') = '')"},
        {QStringLiteral("Processed: a request still pending"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE WHERE IDNum = ? AND RecordStatus = 'P') "
                 "AND EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND ISNULL(RecordStatus, '') = '')"},
        {QStringLiteral("Going home: sheet and home care plan"),
         AT_MED2 "EXISTS (SELECT 1 FROM STATION..tbNurseDischargeInstructions WHERE IDNum = ?) "
                 "AND EXISTS (SELECT 1 FROM STATION..tbNurseHomeCarePlan WHERE IDNum = ? AND DescriptionID IS NOT NULL)"},
        {QStringLiteral("Moved in from the ICU"),
         AT_MED2 "EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = T.OriginalRoomID "
                 "WHERE T.IDNum = ? AND ISNULL(T.RecordStatus, '') = '' AND R.StationID = 'ICU')"},
        {QStringLiteral("Moved out to PVT4"),
         "EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T JOIN BUILD_FILE..tbCoRoom O ON O.RoomID = T.OriginalRoomID "
         "JOIN BUILD_FILE..tbCoRoom D ON D.RoomID = T.DestinationRoomID JOIN PATIENT_DATA..tbPatient P ON P.IDNum = T.IDNum "
         "WHERE T.IDNum = ? AND ISNULL(T.RecordStatus, '') = '' AND O.StationID = 'MED2' AND D.StationID = 'PVT4' "
         "AND P.RoomID = T.DestinationRoomID AND P.DischargeDate IS NULL)"},
    };
#undef OKEY_CASH
#undef AT_MED2
    return checks;
}

TEST(ReadmeCases, EachCaseOfTheTryTheseTableHoldsInAFreshDemoHospital)
{
    const std::vector<TableRow> rows = readmeCases();
    ASSERT_GE(rows.size(), 15u) << "the README's \"Try these at MED2\" table";

    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("demo"));
    create(folder, Scale::Demo);
    auto cn = open(folder);

    const QString today = QDate::currentDate().toString(QStringLiteral("''yyyy-MM-dd''"));
    std::map<QString, int> named;
    for (const TableRow &row : rows) {
        SCOPED_TRACE((row.caseName + QStringLiteral(": ") + row.idNum).toStdString());
        ++named[row.caseName];
        const auto check = caseChecks().find(row.caseName);
        ASSERT_NE(check, caseChecks().end()) << "a case the test doesn't know";
        EXPECT_EQ(cn->execute(QStringLiteral("SELECT CONCAT(M.LastName, ', ', M.FirstName) FROM PATIENT_DATA..tbPatient P "
                                             "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE P.IDNum = ?"),
                              {row.idNum})
                      .value(0)
                      .toString(),
                  row.patient);
        QString sql = QStringLiteral("SELECT CASE WHEN ") + QLatin1String(check->second) + QStringLiteral(" THEN 1 ELSE 0 END");
        sql.replace(QStringLiteral("TODAY"), today);
        const QVariantList idNums(sql.count(u'?'), row.idNum);
        EXPECT_EQ(cn->execute(sql, idNums).value(0).toInt(), 1);
    }
    // Every case the demo is checked for is in the table, once.
    for (const auto &[caseName, sql] : caseChecks())
        EXPECT_EQ(named[caseName], 1) << caseName.toStdString();

    // What the windows of those cases show: laboratory requests by name, medicines with their strength and
    // form, a receivable for every station's cancelled services.
    const auto count = [&](const char *sql) { return cn->execute(QLatin1String(sql)).value(0).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'LB' AND ISNULL(Description, '') = ''"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT DrugName FROM INVENTORY..tbInvMaster WHERE ClassificationID NOT IN ('S', 'O') "
                    "GROUP BY DrugName HAVING COUNT(*) > 1) X"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM BUILD_FILE..tbcoStation S WHERE NOT EXISTS (SELECT 1 FROM BUILD_FILE..tbCoARCode A "
                    "WHERE A.RevenueID = S.StationID AND A.Kind = '2' AND ISNULL(A.ARCode, '') <> '')"),
              0);
    // The only room moves waiting at a station are MED2's four: two in from the ICU, two out to PVT4.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PATIENT_DATA..tbRoom_Transfer_Communication WHERE ISNULL(RecordStatus, '') = ''"), 4);
}

} // namespace
} // namespace caretide::hospitaldb
