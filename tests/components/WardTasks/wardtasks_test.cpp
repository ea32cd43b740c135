/*
 * Tests the ward queries TaskOrders::GetRequests, TaskOutcomes::GetResults,
 * StayLog::GetConfinementPeriod and StayOutcomes::GetConfinementResults against a signed-on test
 * database. Each query gets the connection string read in SetUp, an admission or patient number
 * and, except GetConfinementPeriod, a kind string that picks which query runs and which columns
 * come back. The tests compare column names in order and selected cells rendered as text. Unknown
 * kinds and a connection string naming another server raise Error. Hostile numbers find nothing
 * and leave the request table's row count unchanged.
 */
#include "components/WardTasks/StayLog.h"
#include "components/WardTasks/StayOutcomes.h"
#include "components/WardTasks/TaskOrders.h"
#include "components/WardTasks/TaskOutcomes.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"
#include "support/HostileText.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::WardTasks {
namespace {

class WardTasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The string is read after signOn, so it is the shared connection's string, and every
        // query below is given that string.
        db.signOn();
        cs = sharedConnection().connectionString();
    }

    // Every row of a recordset as "field=value|field=value", null values shown as <null>.
    static QStringList rowsOf(const db::Recordset &rs, const QStringList &fields)
    {
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList cells;
            for (const QString &f : fields) {
                const QVariant v = rs.at(r, rs.fieldIndex(f));
                cells << (v.isNull() ? QStringLiteral("<null>") : CStr(v));
            }
            rows << cells.join(u'|');
        }
        return rows;
    }

    test::TestDatabase db;
    QString cs;
};

// The columns shared by request kinds 1 and 3; kind 2 adds "Request No." at the end.
const QStringList requestFields = {
    QStringLiteral("ITEM DESCRIPTION"),  QStringLiteral("QTY"),          QStringLiteral("DEPT"),
    QStringLiteral("Request Date/Time"), QStringLiteral("Code"),         QStringLiteral("REQUESTED BY"),
    QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"), QStringLiteral("RESULT DATE/TIME"),
    QStringLiteral("RESULT BY"),         QStringLiteral("Remarks")};

TEST_F(WardTasks, RequestListsByKind)
{
    TaskOrders orders;
    // Kind "2" lists pending requests. The trailing space in "260001 " still finds the admission,
    // so the number is trimmed.
    const db::Recordset pending = orders.GetRequests(cs, QStringLiteral("260001 "), QStringLiteral("2"));
    EXPECT_EQ(pending.fields(), requestFields + QStringList{QStringLiteral("Request No.")});
    EXPECT_EQ(rowsOf(pending, {QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("REQUESTED BY"), QStringLiteral("Request No.")}),
              QStringList{QStringLiteral("COMPLETE BLOOD COUNT (CBC)|Cruz, Jose|NS00000001")});

    const db::Recordset processed = orders.GetRequests(cs, QStringLiteral("260001"), QStringLiteral("1"));
    EXPECT_EQ(processed.fields(), requestFields);
    // Kind "1" lists processed requests. Null cells show as <null>, such as PROCESSED BY for the
    // aspirin row and the result time of both rows.
    EXPECT_EQ(rowsOf(processed, {QStringLiteral("ITEM DESCRIPTION"), QStringLiteral("QTY"), QStringLiteral("DEPT"),
                                 QStringLiteral("PROCESS DATE/TIME"), QStringLiteral("PROCESSED BY"), QStringLiteral("RESULT DATE/TIME")}),
              (QStringList{QStringLiteral("ASPIRIN 80 MG TABLET|7|PH|1/9/2026 5:00:00 AM|<null>|<null>"),
                           QStringLiteral("CHEST PA|1|XR|1/9/2026 10:00:00 AM|Garcia, Ana|<null>")}));

    const db::Recordset resulted = orders.GetRequests(cs, QStringLiteral("260001"), QStringLiteral("3"));
    EXPECT_EQ(resulted.fields(), requestFields);
    // Kind "3" lists resulted requests, each with its result time and the person who gave the
    // result.
    EXPECT_EQ(rowsOf(resulted, {QStringLiteral("Code"), QStringLiteral("RESULT DATE/TIME"), QStringLiteral("RESULT BY")}),
              (QStringList{QStringLiteral("L025|1/9/2026 9:00:00 AM|Garcia, Ana"), QStringLiteral("U001|1/9/2026 11:00:00 AM|Garcia, Ana")}));
}

TEST_F(WardTasks, APendingRequestWithoutADescriptionIsListedByItsCode)
{
    // The row is written without a description, so only its ItemID can name the item.
    sharedConnection().execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, "
                                              "RequestDate) VALUES ('R1', '260002', 'LB', '0101', '2026-01-09 07:00:00.000')"));
    const db::Recordset pending = TaskOrders().GetRequests(cs, QStringLiteral("260002"), QStringLiteral("2"));
    ASSERT_EQ(pending.recordCount(), 1);
    // The first column, ITEM DESCRIPTION, falls back to the ItemID "0101" when there is no
    // description.
    EXPECT_EQ(pending.value(0).toString(), QStringLiteral("0101"));
    // The request number is always the last column of the pending list.
    EXPECT_EQ(pending.value(pending.fieldCount() - 1).toString(), QStringLiteral("R1"));
}

TEST_F(WardTasks, VitalSignsNewestFirst)
{
    // Kind "4" returns vital signs with their own twelve columns in place of the request columns.
    const db::Recordset vitals = TaskOrders().GetRequests(cs, QStringLiteral("260001"), QStringLiteral("4"));
    EXPECT_EQ(vitals.fields(),
              (QStringList{QStringLiteral("Date / Time"), QStringLiteral("BLOOD PRESSURE"), QStringLiteral("Temperature"),
                           QStringLiteral("RESPIRATORY RATE"), QStringLiteral("Pulse RATE"), QStringLiteral("Oxygen Saturation"),
                           QStringLiteral("Encoder"), QStringLiteral("ItemID"), QStringLiteral("Protocol"), QStringLiteral("Remarks"),
                           QStringLiteral("Remarks2"), QStringLiteral("ScheduleTime")}));
    // Rows come newest first: 2:00 PM, then 10:00 AM, then 6:00 AM on the same day.
    EXPECT_EQ(rowsOf(vitals, {QStringLiteral("Date / Time"), QStringLiteral("BLOOD PRESSURE"), QStringLiteral("Temperature"),
                              QStringLiteral("Encoder"), QStringLiteral("ScheduleTime")}),
              (QStringList{QStringLiteral("1/9/2026 2:00:00 PM|110/70|36.5|Cruz, Jose|<null>"),
                           QStringLiteral("1/9/2026 10:00:00 AM|120/80|36.8|Cruz, Jose|<null>"),
                           QStringLiteral("1/9/2026 6:00:00 AM|130/80|37.2|Cruz, Jose|<null>")}));
}

TEST_F(WardTasks, ResultsByDepartment)
{
    TaskOutcomes outcomes;
    const QStringList radiologyFields = {QStringLiteral("TRANS. NO"),    QStringLiteral("EXAM. NAME"),
                                         QStringLiteral("TRANS. DATE"),  QStringLiteral("RESULT DATE"),
                                         QStringLiteral("DR. LASTNAME"), QStringLiteral("DR. FIRSTNAME"),
                                         QStringLiteral("Dr. MiddleName"), QStringLiteral("Interpretation")};
    // Result kinds select departments. For 260001, kind "2" returns one ultrasound result, while
    // kinds "1" and "3" return nothing.
    const db::Recordset ultrasound = outcomes.GetResults(cs, QStringLiteral("260001"), QStringLiteral("2"));
    EXPECT_EQ(ultrasound.fields(), radiologyFields);
    EXPECT_EQ(rowsOf(ultrasound, radiologyFields),
              QStringList{QStringLiteral("NS00000003|WHOLE ABDOMEN ULTRASOUND|1/9/2026 8:00:00 AM|1/9/2026 11:00:00 AM|Villanueva|Ramon|Cruz|"
                                         "Normal whole abdomen.")});
    EXPECT_TRUE(outcomes.GetResults(cs, QStringLiteral("260001"), QStringLiteral("1")).isEmpty());
    EXPECT_TRUE(outcomes.GetResults(cs, QStringLiteral("260001"), QStringLiteral("3")).isEmpty());
    // Kind "1" does return an X-ray result for admission 250090, so it is empty above only for
    // lack of data.
    EXPECT_EQ(rowsOf(outcomes.GetResults(cs, QStringLiteral("250090"), QStringLiteral("1")),
                     {QStringLiteral("TRANS. NO"), QStringLiteral("EXAM. NAME"), QStringLiteral("DR. LASTNAME")}),
              QStringList{QStringLiteral("X250090|CHEST PA|Tan")});

    const QStringList labFields = {QStringLiteral("RequestNum"), QStringLiteral("Resultdate"), QStringLiteral("LabExamID"),
                                   QStringLiteral("LabExam"),    QStringLiteral("SectionName"), QStringLiteral("Reference")};
    // Kind "4", the laboratory results, has its own columns, unlike the radiology-style ones
    // above.
    const db::Recordset lab = outcomes.GetResults(cs, QStringLiteral("260001"), QStringLiteral("4"));
    EXPECT_EQ(lab.fields(), labFields);
    EXPECT_EQ(rowsOf(lab, labFields), QStringList{QStringLiteral("NS00000005|1/9/2026 9:00:00 AM|L025|CK-MB|BLOOD CHEMISTRY|CS0001")});
}

TEST_F(WardTasks, ConfinementPeriodsUpToTheAdmission)
{
    StayLog log;
    const QStringList fields = {QStringLiteral("Admission No."), QStringLiteral("Admission Date/Time"),
                                QStringLiteral("Discharge Date/Time"), QStringLiteral("Room")};
    // A null date returns every admission of patient 1000001, newest first, with a null discharge
    // for one still in progress.
    const db::Recordset all = log.GetConfinementPeriod(cs, QStringLiteral("1000001"), QVariant());
    EXPECT_EQ(all.fields(), fields);
    EXPECT_EQ(rowsOf(all, fields), (QStringList{QStringLiteral("260001|1/5/2026 9:30:00 AM|<null>|ICU-01"),
                                                QStringLiteral("250091|10/12/2025 11:30:00 AM|10/17/2025 10:30:00 AM|201")}));
    // The date bounds the admissions: 2025-10-12 11:30 keeps 250091, admitted at exactly that
    // time, and drops 260001, admitted later. The bound therefore includes that moment.
    const db::Recordset older = log.GetConfinementPeriod(cs, QStringLiteral("1000001"), QDateTime(QDate(2025, 10, 12), QTime(11, 30)));
    EXPECT_EQ(older.recordCount(), 1);
    // An admission with no room shows <null> and is still listed, newest first.
    EXPECT_EQ(rowsOf(log.GetConfinementPeriod(cs, QStringLiteral("1000005"), QVariant()), {QStringLiteral("Admission No."), QStringLiteral("Room")}),
              (QStringList{QStringLiteral("260005B|<null>"), QStringLiteral("250090|ICU-02")}));
}

TEST_F(WardTasks, ConfinementResultsByKind)
{
    StayOutcomes outcomes;
    // Kind "1" returns medicines given during the stay, with dosage and quantity.
    const db::Recordset medicines = outcomes.GetConfinementResults(cs, QStringLiteral("260001"), QStringLiteral("1"));
    const QStringList medicineFields = {QStringLiteral("TransDate"), QStringLiteral("Drug Name"), QStringLiteral("Dosage"),
                                        QStringLiteral("Quantity")};
    EXPECT_EQ(medicines.fields(), medicineFields);
    EXPECT_EQ(rowsOf(medicines, medicineFields), QStringList{QStringLiteral("1/9/2026 5:00:00 AM|ASPIRIN 80 MG TABLET|Once a day|7")});

    const QStringList examFields = {QStringLiteral("Examination"), QStringLiteral("Exam. Date"), QStringLiteral("Interpretation")};
    const db::Recordset ultrasound = outcomes.GetConfinementResults(cs, QStringLiteral("260001"), QStringLiteral("3"));
    EXPECT_EQ(ultrasound.fields(), examFields);
    EXPECT_EQ(rowsOf(ultrasound, examFields),
              QStringList{QStringLiteral("WHOLE ABDOMEN ULTRASOUND|1/9/2026 8:00:00 AM|Normal whole abdomen.")});
    // Kind "2" returns X-ray exams, using the same three columns as ultrasound.
    EXPECT_EQ(rowsOf(outcomes.GetConfinementResults(cs, QStringLiteral("250090"), QStringLiteral("2")), examFields),
              QStringList{QStringLiteral("CHEST PA|12/2/2025 9:00:00 AM|No active infiltrates.")});
    // Kind CTKind is accepted, yet returns nothing for this admission.
    EXPECT_TRUE(outcomes.GetConfinementResults(cs, QStringLiteral("260001"), QLatin1String(StayOutcomes::CTKind)).isEmpty());
}

TEST_F(WardTasks, UnknownKindsAndOtherDatabasesRaise)
{
    // Kinds outside each query's range, such as "5" and "0", raise Error instead of returning an
    // empty set.
    EXPECT_THROW(TaskOrders().GetRequests(cs, QStringLiteral("260001"), QStringLiteral("5")), Error);
    EXPECT_THROW(TaskOutcomes().GetResults(cs, QStringLiteral("260001"), QStringLiteral("0")), Error);
    EXPECT_THROW(StayOutcomes().GetConfinementResults(cs, QStringLiteral("260001"), QStringLiteral("5")), Error);
    // A connection string naming another data source is refused with Error.
    const QString elsewhere = QStringLiteral("Provider=SQLOLEDB;Data Source=other;Initial Catalog=STATION");
    EXPECT_THROW(TaskOrders().GetRequests(elsewhere, QStringLiteral("260001"), QStringLiteral("2")), Error);
    // The connection string checked here holds no password under either spelling.
    EXPECT_FALSE(cs.contains(QStringLiteral("password"), Qt::CaseInsensitive));
    EXPECT_FALSE(cs.contains(QStringLiteral("pwd"), Qt::CaseInsensitive));
}

TEST_F(WardTasks, AHostileAdmissionNumberFindsNothing)
{
    for (const test::HostileText &h : test::hostileTexts()) {
        // Every hostile number is tried with each of the four kinds on all three kind-based
        // queries.
        for (const char *kind : {"1", "2", "3", "4"}) {
            EXPECT_TRUE(TaskOrders().GetRequests(cs, h.text, QLatin1String(kind)).isEmpty()) << h.name;
            EXPECT_TRUE(TaskOutcomes().GetResults(cs, h.text, QLatin1String(kind)).isEmpty()) << h.name;
            EXPECT_TRUE(StayOutcomes().GetConfinementResults(cs, h.text, QLatin1String(kind)).isEmpty()) << h.name;
        }
        EXPECT_TRUE(StayLog().GetConfinementPeriod(cs, h.text, QVariant()).isEmpty()) << h.name;
    }
    // The request table still holds six rows, as seeded, so no hostile number changed it.
    EXPECT_EQ(sharedConnection().execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile")).value(0).toInt(), 6);
}

} // namespace
} // namespace caretide::WardTasks
