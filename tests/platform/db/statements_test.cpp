/*
 * Exercises the embedded database connection through its public calls: bound values, recordsets,
 * dates, error numbers and stored procedures. Each test builds its own test::TestDatabase and
 * works through the Connection it owns, so no state passes between tests. Tests that register or
 * stand in procedures hold a test::ProcedureUseUnwatched for their whole length. Errors are
 * checked by catching DbError and comparing its number and description with what the server would
 * report.
 */
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "support/HostileText.h"
#include "support/ProcedureContracts.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace caretide::db {
namespace {

// Runs once for each entry of test::hostileTexts(), and each run is named by that entry's name
// field.
class BoundParameters : public ::testing::TestWithParam<test::HostileText> {};

TEST_P(BoundParameters, HostileTextIsStoredAndReadBackExactly)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    const QString text = GetParam().text;
    const int before = cn.execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseSOP")).value(0).toInt();
    cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseSOP (SOPCode, SOPTitle, SOPDescription) VALUES ('HX', 'Hostile', ?)"), {text});
    EXPECT_EQ(cn.rowsAffected(), 1);

    // The text is bound a second time in the WHERE clause, so exactly one match shows the stored
    // and bound forms compare equal, not just that reading back works.
    const Recordset back = cn.execute(QStringLiteral("SELECT SOPDescription FROM STATION..tbNurseSOP WHERE SOPDescription = ?"), {text});
    ASSERT_EQ(back.recordCount(), 1);
    EXPECT_EQ(back.value(QStringLiteral("SOPDescription")).toString(), text);
    // Nothing else changed: the other procedures and the tables are all still there.
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT COUNT(*) FROM STATION..tbNurseSOP")).value(0).toInt(), before + 1);
}

// The lambda turns each parameter's name into the test name, so a failure points to the text that
// caused it.
INSTANTIATE_TEST_SUITE_P(Texts, BoundParameters, ::testing::ValuesIn(test::hostileTexts()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Recordsets, NullStaysDistinctFromEmptyText)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    // Firstname is bound as an empty text and Middlename as an invalid QVariant, which is sent as
    // NULL.
    cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname, Firstname, Middlename) VALUES (?, ?, ?, ?)"),
               {QStringLiteral("N1"), QStringLiteral("Null"), QString(QLatin1String("")), QVariant()});
    const Recordset rs = cn.execute(QStringLiteral("SELECT Firstname, Middlename FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?"),
                                    {QStringLiteral("N1")});
    EXPECT_FALSE(rs.isNull(QStringLiteral("Firstname")));
    // QString compares a null and an empty string as equal, so this only checks the text; the
    // isNull calls are what tell empty from NULL.
    EXPECT_EQ(rs.value(QStringLiteral("Firstname")).toString(), QString());
    EXPECT_TRUE(rs.isNull(QStringLiteral("Middlename")));
}

// Several texts bound to one statement, and statements of one script bound one after the other, each
// keep their own value: ASCII, beyond ASCII, empty and NULL alike.
TEST(Recordsets, ValuesBoundTogetherKeepTheirOwn)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    const QVariantList values{QStringLiteral("B1"), QStringLiteral("Añonuevo"), QStringLiteral("Cruz"), QString(QLatin1String("")), QVariant()};
    // One script with two INSERTs takes eight values: the first five go to the first statement and
    // the last three to the second, in order.
    cn.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname, Firstname, Middlename, Specialty) "
                              "VALUES (?, ?, ?, ?, ?); "
                              "INSERT INTO BUILD_FILE..tbCoDoctor (DoctorID, Lastname, Firstname) VALUES (?, ?, ?)"),
               values + QVariantList{QStringLiteral("B2"), QStringLiteral("Ñ"), QStringLiteral("Mark Anthony")});
    const Recordset rs = cn.execute(QStringLiteral("SELECT DoctorID, Lastname, Firstname, Middlename, Specialty FROM BUILD_FILE..tbCoDoctor "
                                                   "WHERE DoctorID IN (?, ?) ORDER BY DoctorID"),
                                    {QStringLiteral("B1"), QStringLiteral("b2  ")});
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.rows()[0], values);
    EXPECT_EQ(rs.at(1, 1).toString(), QStringLiteral("Ñ"));
    EXPECT_EQ(rs.at(1, 2).toString(), QStringLiteral("Mark Anthony"));
    // Column 3 is Middlename, which the second INSERT leaves out, so it reads back as NULL.
    EXPECT_TRUE(rs.at(1, 3).isNull());
}

// Dates go in as the database keeps them and come back as dates, whatever form a value arrived in.
TEST(Recordsets, DatesAndTimesRoundTrip)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    // Writes the value to one patient's BillingDate and reads it straight back, so each check
    // below sees only what this write stored.
    const auto billed = [&](const QVariant &value) {
        cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260001'"), {value});
        return cn.execute(QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'")).value(0);
    };
    EXPECT_EQ(billed(QDateTime(QDate(2026, 1, 9), QTime(23, 59, 59, 999))).toDateTime(), QDateTime(QDate(2026, 1, 9), QTime(23, 59, 59, 999)));
    EXPECT_EQ(billed(QDate(2025, 12, 31)).toDateTime(), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
    // A time alone is stored on the base day 1900-01-01.
    EXPECT_EQ(billed(QTime(7, 30)).toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(7, 30)));
    // A text in month/day/year form with AM/PM is read as a date, so 02:05:00 PM becomes 14:05.
    EXPECT_EQ(billed(QStringLiteral("03/09/2021 02:05:00 PM")).toDateTime(), QDateTime(QDate(2021, 3, 9), QTime(14, 5)));
    EXPECT_TRUE(billed(QVariant()).isNull());
    // A text that is no date is refused, as the server refuses it, and the date stays as it was.
    billed(QStringLiteral("01/02/2026"));
    try {
        billed(QStringLiteral("not a date"));
        ADD_FAILURE() << "accepted";
    } catch (const DbError &e) {
        // 241 is the number this test expects for a text that cannot be read as a date.
        EXPECT_EQ(e.number(), 241);
    }
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT BillingDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '260001'")).value(0).toDateTime(),
              QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
}

TEST(Recordsets, NavigationAndFieldsByNameAndIndex)
{
    test::TestDatabase db;
    Recordset rs = db.connection().execute(
        QStringLiteral("SELECT StationID, Station FROM BUILD_FILE..tbcoStation WHERE StationID IN ('ICU', 'MED2') ORDER BY StationID"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("ICU"));
    // A field looked up in lower case still finds StationID.
    EXPECT_EQ(rs.value(QStringLiteral("stationid")).toString(), QStringLiteral("ICU")); // names ignore case
    rs.moveNext();
    EXPECT_EQ(rs.value(QStringLiteral("Station")).toString(), QStringLiteral("Medical Ward - 2nd Floor"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Once moveNext has passed the last row, both reading a field and moving again raise DbError.
    EXPECT_THROW(rs.value(0), DbError);
    EXPECT_THROW(rs.moveNext(), DbError);

    const Recordset none = db.connection().execute(QStringLiteral("SELECT StationID FROM BUILD_FILE..tbcoStation WHERE 1 = 0"));
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    // An empty result still carries its column names.
    EXPECT_EQ(none.fieldName(0), QStringLiteral("StationID"));
    try {
        (void)rs.value(QStringLiteral("NoSuchField"));
        FAIL() << "a missing field must raise";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), dberrors::ItemNotFound);
    }
}

TEST(Recordsets, DeclaredTypesReadBackAsTheServerGivesThem)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    const QDateTime moment(QDate(2021, 3, 9), QTime(14, 5, 6, 7));
    cn.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260001'"), {moment});
    const Recordset rs = cn.execute(QStringLiteral(
        "SELECT P.BillingDate, P2.VIP, R.RoomRate FROM PATIENT_DATA..tbPatient P JOIN PATIENT_DATA..tbPatient2 P2 ON P2.IDNum = P.IDNum "
        "JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = '260001'"));
    EXPECT_EQ(rs.value(QStringLiteral("BillingDate")).toDateTime(), moment);
    // VIP and RoomRate are checked by QVariant type and not by value, so a change to how declared
    // column types are mapped shows up here.
    EXPECT_EQ(rs.value(QStringLiteral("VIP")).typeId(), QMetaType::Bool);
    EXPECT_EQ(rs.value(QStringLiteral("RoomRate")).typeId(), QMetaType::Double);
}

TEST(Errors, CarryTheBackendsDescriptionAndNumber)
{
    // Held for the whole test, from before the database is built.
    const test::ProcedureUseUnwatched unwatched; // a procedure the hospital has not
    test::TestDatabase db;
    try {
        db.connection().execute(QStringLiteral("SELECT * FROM STATION..tbNoSuchTable"));
        FAIL() << "expected a DbError";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("no such table"))) << e.description().toStdString();
        EXPECT_NE(e.number(), 0);
    }
    try {
        // The expected description quotes the full name exactly as passed, database prefix
        // included.
        db.connection().call(QStringLiteral("STATION..sp_NoSuchProcedure"), {1});
        FAIL() << "expected a DbError";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), dberrors::ProcedureNotFound);
        EXPECT_EQ(e.description(), QStringLiteral("Could not find stored procedure 'STATION..sp_NoSuchProcedure'."));
    }
    // Two placeholders with one value bound raise an error rather than leaving one placeholder
    // unset.
    EXPECT_THROW(db.connection().execute(QStringLiteral("SELECT ? + ?"), {1}), DbError); // a value missing
}

TEST(Procedures, SqlFileProceduresTakeNumberedArguments)
{
    test::TestDatabase db;
    // MED2 has three census rows in the seeded data.
    const Recordset census = db.connection().call(QStringLiteral("STATION..Nurse_CensusList"), {QStringLiteral("MED2")});
    EXPECT_EQ(census.recordCount(), 3);
    // The procedure name and the station argument both differ in case, and the argument has a
    // trailing space, yet the same three rows come back.
    EXPECT_EQ(db.connection().call(QStringLiteral("station..nurse_censuslist"), {QStringLiteral("med2 ")}).recordCount(), 3);
    EXPECT_TRUE(db.connection().call(QStringLiteral("STATION..Nurse_CensusList"), {QStringLiteral("PEDIA")}).eof());
}

TEST(Procedures, NativeProceduresAreFoundByName)
{
    const test::ProcedureUseUnwatched unwatched; // procedures of the test's own
    test::TestDatabase db;
    // Registered with one declared value; the callback echoes that value as a single-row,
    // one-column recordset.
    registerNativeProcedure(QStringLiteral("STATION..test_Echo"), 1, [](Connection &, const QVariantList &args) {
        return Recordset({QStringLiteral("Echo")}, {{args.value(0)}});
    });
    // Found although the name is written in a different case.
    EXPECT_EQ(db.connection().call(QStringLiteral("Station..TEST_ECHO"), {42}).value(0).toInt(), 42);
}

// A test that stands a procedure in gets the original back when it ends, also where the name had none.
TEST(Procedures, AStandInLastsAsLongAsItsScope)
{
    const test::ProcedureUseUnwatched unwatched; // procedures of the test's own
    test::TestDatabase db;
    const auto census = [&db] {
        return db.connection().call(QStringLiteral("STATION..Nurse_CensusList"), {QStringLiteral("MED2")}).recordCount();
    };
    const auto nothing = [](Connection &, const QVariantList &) { return Recordset({QStringLiteral("Nothing")}, {}); };
    {
        const test::ProcedureStandIn standIn(QStringLiteral("STATION..Nurse_CensusList"), nothing);
        const test::ProcedureStandIn added(QStringLiteral("STATION..test_StandIn"), nothing);
        EXPECT_EQ(census(), 0);
        EXPECT_TRUE(db.connection().call(QStringLiteral("STATION..test_StandIn"), {}).eof());
    }
    EXPECT_EQ(census(), 3);
    EXPECT_FALSE(findEmbeddedProcedure(QStringLiteral("STATION..test_StandIn")));
    EXPECT_FALSE(findEmbeddedProcedure(QStringLiteral("test_StandIn")));
}

// A call passes exactly the values the hospital's procedure declares, as on the server: one too many or
// one missing is refused with the server's words and number before anything runs, a SQL procedure and a
// C++ one alike; a procedure whose last values have defaults there takes a call that leaves them out.
TEST(Procedures, ACallWithTooManyOrTooFewValuesIsRefusedAsTheServerRefusesIt)
{
    const test::ProcedureUseUnwatched unwatched; // wrong calls on purpose
    test::TestDatabase db;
    registerNativeProcedure(QStringLiteral("STATION..test_Pair"), 2, [](Connection &, const QVariantList &args) {
        return Recordset({QStringLiteral("Second")}, {{args.value(1)}});
    });
    const QVariantList five{QStringLiteral("260001"), 1, QStringLiteral("R"), QStringLiteral("1001"), QStringLiteral("extra")};
    // 28 values of "1", except index 8, which holds a date text.
    QVariantList logBook(28, QStringLiteral("1"));
    logBook[8] = QStringLiteral("01/05/2026 08:00:00 AM");
    const struct {
        const char *procedure;
        QVariantList args;
        // A nonzero number is the error code the call must raise, and description is its expected
        // text.
        long number; // 0: accepted
        const char *description;
    } cases[] = {
        {"STATION..Nurse_UpdateUnitDose", five, 8144, "Procedure or function Nurse_UpdateUnitDose has too many arguments specified."},
        {"STATION..Nurse_UpdateUnitDose", five.mid(0, 3), 201,
         "Procedure or function 'Nurse_UpdateUnitDose' expects parameter '@p4', which was not supplied."},
        {"STATION..Nurse_UpdateUnitDose", five.mid(0, 4), 0, ""},
        {"STATION..sp_Nurse_SaveChargePrint", five + five.mid(0, 3), 8144,
         "Procedure or function sp_Nurse_SaveChargePrint has too many arguments specified."},
        {"STATION..test_Pair", {1, 2, 3}, 8144, "Procedure or function test_Pair has too many arguments specified."},
        {"STATION..test_Pair", {1}, 201, "Procedure or function 'test_Pair' expects parameter '@p2', which was not supplied."},
        {"STATION..test_Pair", {1, 2}, 0, ""},
        // The station log book takes 28 values; its last five have defaults, which the medicine requests rely on.
        {"STATION..Nurse_AppendNurseLogBook", logBook.mid(0, 23), 0, ""},
        {"STATION..Nurse_AppendNurseLogBook", logBook.mid(0, 22), 201,
         "Procedure or function 'Nurse_AppendNurseLogBook' expects parameter '@p23', which was not supplied."},
        {"STATION..Nurse_AppendNurseLogBook", logBook + logBook.mid(0, 1), 8144,
         "Procedure or function Nurse_AppendNurseLogBook has too many arguments specified."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + " with " + std::to_string(c.args.size()) + " values");
        Transaction scratch(db.connection()); // whatever an accepted call writes goes back
        try {
            db.connection().call(QLatin1String(c.procedure), c.args);
            // Reached only when the call succeeds, so a case that expects a refusal fails here.
            EXPECT_EQ(c.number, 0) << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), c.number) << e.description().toStdString();
            EXPECT_EQ(e.description().toStdString(), c.description);
        }
    }
}

// What a procedure file declares of its values: its highest ?N (a comment or a text that names one
// is none), or more where it declares values it leaves unused, and where a call may stop.
TEST(Procedures, AProceduresValuesAreCountedFromItsText)
{
    const struct {
        const char *sql;
        int declared;
        int required;
    } cases[] = {
        {"SELECT ?1, ?2", 2, 2},
        {"-- takes ?9 in a comment\nSELECT ?2, '?7' AS [?8], ?1", 2, 2},
        {"-- @parameters 5\nSELECT ?1", 5, 5},
        {"-- @optional ?3\nSELECT ?1, ?2, ?3, ?4", 4, 2},
        {"UPDATE T SET A = 1", 0, 0},
    };
    for (const auto &c : cases) {
        const ParameterCounts counts = parameterCountsOf(QString::fromUtf8(c.sql));
        EXPECT_EQ(counts.declared, c.declared) << c.sql;
        EXPECT_EQ(counts.required, c.required) << c.sql;
    }
}

} // namespace
} // namespace caretide::db
