// The embedded database refuses what the hospital's server refuses, with the server's numbers and words:
// a text wider than its column, a value its column's type cannot take or hold, a conversion the server
// cannot make, a division by zero, a name in double quotes that is no column. What it refuses leaves the
// row as it was; what it takes it converts and keeps as the server does.
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace caretide::db {
namespace {

// One case for expectAsTheServer: the statement, the values bound to it or passed to the
// procedure, and the server's error number and text it must raise, with number 0 when it must be
// accepted.
struct Refusal {
    // Given to SCOPED_TRACE, so a failing case is named in the report.
    const char *name;
    QString statement;
    QVariantList values;
    long number; // 0: the server takes it
    // Compared in full with the DbError's text, but only when a DbError is thrown; accepted cases
    // leave it empty.
    const char *description = "";
    bool call = false; // the statement names a procedure, called with the values
    // A default QVariant is invalid, so cases that give no result skip the comparison.
    QVariant result = {}; // when given: the first value the accepted statement reads
};

// Runs each case in a transaction rolled back after, so that the next one meets the test hospital as it
// was; a refusal must also have left the rows alone.
void expectAsTheServer(const std::vector<Refusal> &cases)
{
    // One database serves the whole list, and each case runs in its own transaction so the cases
    // do not see one another's writes.
    test::TestDatabase db;
    Connection &cn = db.connection();
    // The snapshot covers four columns of every tbPatient row, ordered by IDNum so that two reads
    // compare row by row. A refused write to any other table or column would not show here.
    const auto rows = [&] {
        return cn.execute(QStringLiteral("SELECT IDNum, DischargeDate, RoomID, BillingDate FROM PATIENT_DATA..tbPatient ORDER BY IDNum")).rows();
    };
    for (const Refusal &r : cases) {
        SCOPED_TRACE(r.name);
        // Opened anew for each case and never committed.
        Transaction scratch(cn);
        // Taken inside the case's transaction, so it is the rows exactly as the statement found
        // them.
        const auto before = rows();
        try {
            // call passes the values as the procedure's arguments; execute binds them to the '?'
            // marks in order.
            const Recordset rs = r.call ? cn.call(r.statement, r.values) : cn.execute(r.statement, r.values);
            // Reaching this line means the statement was accepted, which is right only for cases
            // whose number is 0.
            EXPECT_EQ(r.number, 0) << "accepted";
            if (r.result.isValid()) {
                EXPECT_EQ(rs.value(0), r.result) << rs.value(0).toString().toStdString();
            }
        } catch (const DbError &e) {
            // Only DbError is caught; any other exception ends the test.
            EXPECT_EQ(e.number(), r.number) << e.description().toStdString();
            EXPECT_EQ(e.description().toStdString(), r.description);
            // rows() runs while the transaction is still open, so this shows that the refused
            // statement wrote nothing at all, not merely that a rollback would undo it.
            EXPECT_EQ(rows(), before) << "a refused statement changed nothing";
        }
    }
}

// The server's text for 8152, shared by every width case below.
const char *const Truncated = "String or binary data would be truncated.";
// The discharge order's fifteen values, with the final diagnosis given.
QVariantList dischargeOrder(const QString &finalDiagnosis)
{
    // The month/day/year, 12-hour form that dateAsTheStationsWriteIt also uses. The same time
    // fills the third to sixth values, the diagnosis is the seventh, and the fourteenth is an
    // invalid QVariant.
    const QString when = QStringLiteral("01/09/2026 02:05:00 PM");
    return {QStringLiteral("260001"), QStringLiteral("1001"), when, when, when, when, finalDiagnosis, QString(), QString(), QString(),
            QStringLiteral("S"), QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("I"), QVariant(), 0};
}

TEST(EmbeddedRefusals, ATextWiderThanItsColumnIsRefusedWith8152)
{
    // RoomID takes ten characters: ten R's pass, and eleven, like the literal 'ROOM-012345', are
    // refused with 8152. Through the procedure, 4000 characters pass and 4001 are refused, while a
    // direct update of tbPatientHistory refuses 2500.
    expectAsTheServer({
        Refusal{"atItsWidth", "UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = '260001'", {QString(10, u'R')}, 0},
        Refusal{"oneMore", "UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = '260001'", {QString(11, u'R')}, 8152, Truncated},
        // The blanks that end a longer text are cut without a word, as the server cuts them.
        Refusal{"endingBlanks", "UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = '260001'", {QString(10, u'R') + QStringLiteral("   ")}, 0},
        // Characters are counted, not the bytes they take.
        Refusal{"lettersBeyondAscii", "UPDATE PATIENT_DATA..tbPatient SET RoomID = ? WHERE IDNum = '260001'", {QString(10, QChar(0x00D1))}, 0},
        Refusal{"quotedText", "UPDATE PATIENT_DATA..tbPatient SET RoomID = 'ROOM-012345' WHERE IDNum = '260001'", {}, 8152, Truncated},
        Refusal{"finalDiagnosis", "UPDATE PATIENT_DATA..tbPatientHistory SET FinalDiagnosis = ? WHERE IDNum = '260001'", {QString(2500, u'D')},
                8152, Truncated},
        Refusal{"stockCardRemarks",
                "INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, LocationID, Remarks) VALUES ('X1', GETDATE(), '20', ?)",
                {QString(400, u'r')}, 8152, Truncated},
        // A procedure's write is held to the column as well.
        Refusal{"throughAProcedure", "STATION..Nurse_SendDcrNotice", dischargeOrder(QString(4001, u'D')), 8152, Truncated, true},
        Refusal{"throughAProcedureAtItsWidth", "STATION..Nurse_SendDcrNotice", dischargeOrder(QString(4000, u'D')), 0, "", true},
    });
}

// A stock-card line with one more column's value.
QString stockCardLine(const char *column, const char *value)
{
    // %1 is the column under test and %2 its value as it appears in the statement, either a
    // literal or '?' for a bound value. ItemID, TransDate and LocationID always get the same three
    // values.
    return QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, LocationID, %1) VALUES ('X1', GETDATE(), '20', %2)")
        .arg(QLatin1String(column), QLatin1String(value));
}

TEST(EmbeddedRefusals, AValueOfTheWrongTypeIsRefusedAsTheServerRefusesItsConversion)
{
    // A bound text goes into the int column Billed when it is digits with blanks around them or
    // when it is empty, but a word gives 245 with the word quoted. The decimal Quantity refuses
    // even an empty text with 8114. Money takes thousands separators, and bit takes 'TRUE'. A date
    // in the month/day/year, 12-hour form is accepted, while February 30 is refused as out of
    // range (242), not as unreadable (241).
    expectAsTheServer({
        Refusal{"intFromWord", stockCardLine("Billed", "?"), {QStringLiteral("READY")}, 245,
                "Conversion failed when converting the varchar value 'READY' to data type int."},
        Refusal{"intFromDigits", stockCardLine("Billed", "?"), {QStringLiteral(" 12 ")}, 0},
        Refusal{"intFromEmptyText", stockCardLine("Billed", "?"), {QString()}, 0},
        Refusal{"decimalFromWord", stockCardLine("Quantity", "'abc'"), {}, 8114, "Error converting data type varchar to numeric."},
        Refusal{"decimalFromEmptyText", stockCardLine("Quantity", "''"), {}, 8114, "Error converting data type varchar to numeric."},
        Refusal{"floatFromWord",
                "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Quantity) VALUES ('X1', '260001', 'LB', "
                "'X1', ?)",
                {QStringLiteral("two")}, 8114, "Error converting data type varchar to float."},
        Refusal{"moneyFromWord", stockCardLine("Amount", "?"), {QStringLiteral("abc")}, 235,
                "Cannot convert a char value to money. The char value has incorrect syntax."},
        Refusal{"moneyWithSeparators", stockCardLine("Amount", "?"), {QStringLiteral("1,500.00")}, 0},
        Refusal{"bitFromTrue", stockCardLine("HomeMeds", "'TRUE'"), {}, 0},
        Refusal{"bitFromWord", stockCardLine("HomeMeds", "'maybe'"), {}, 245,
                "Conversion failed when converting the varchar value 'maybe' to data type bit."},
        Refusal{"dateFromWords", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260001'", {QStringLiteral("not a date")},
                241, "Conversion failed when converting date and/or time from character string."},
        Refusal{"dateAsTheStationsWriteIt", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = ? WHERE IDNum = '260001'",
                {QStringLiteral("01/09/2026 02:05:00 PM")}, 0},
        // A date's form with no such day lies beyond a datetime's range.
        Refusal{"dateThatIsNone", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-02-30 00:00:00.000' WHERE IDNum = '260001'", {},
                242, "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        Refusal{"dateOfAProcedure", "SELECT TODATETIME('13/45/2026')", {}, 242,
                "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        Refusal{"dateOfAProcedureInWords", "SELECT TODATETIME('the 13th')", {}, 241,
                "Conversion failed when converting date and/or time from character string."},
    });
}

// A statement that reads one value, accepted with that result.
Refusal reads(const char *name, const char *statement, QVariant result)
{
    // Fills in number 0 and an empty description, so only the value read is checked; no values are
    // bound, so the statement has no '?'.
    return Refusal{name, QLatin1String(statement), {}, 0, "", false, std::move(result)};
}

// CONVERT and CAST from text refuse a fraction to int (245) but cut 12.9 to 12 from a number. An
// int that overflows from text gives 248, from smallint text 244, and from a number 8115.
// DECIMAL(9,2) rounds 12.345 to 12.35; DECIMAL(9,4) keeps five digits before the point, so 123456
// overflows. Money reads '$1,500.50' as 1500.5.
TEST(EmbeddedRefusals, AConversionTheServerCannotMakeIsRefusedWithItsNumber)
{
    // Shared by int arithmetic and by CONVERT of a number literal; texts that overflow get their
    // own wording.
    const char *const Overflow = "Arithmetic overflow error converting expression to data type int.";
    // Shared by /, % and a divisor that comes from a subquery counting no rows.
    const char *const DivideByZero = "Divide by zero error encountered.";
    // The left '+' goes first: 'a' + 'b' + 1 joins 'ab', and converting that to int fails with
    // 'ab' quoted. In 2 + 3 * 4 - 10 / 4, 3 * 4 = 12 and 10 / 4 = 2, giving 12. 2147483648 is no
    // int, so adding 1 gives 2147483649 as a qlonglong instead of overflowing, while 2147483647 +
    // 1 overflows.
    expectAsTheServer({
        // CONVERT to a number type.
        Refusal{"intFromWord", "SELECT CONVERT(INT, 'abc')", {}, 245, "Conversion failed when converting the varchar value 'abc' to data type int."},
        Refusal{"intFromDecimalText", "SELECT CONVERT(INT, '12.5')", {}, 245,
                "Conversion failed when converting the varchar value '12.5' to data type int."},
        reads("intFromDigits", "SELECT CONVERT(INT, ' 12 ')", 12),
        reads("intFromADecimalCutsItsFraction", "SELECT CONVERT(INT, 12.9)", 12),
        Refusal{"intBeyondItsRange", "SELECT CONVERT(INT, 99999999999)", {}, 8115, Overflow},
        Refusal{"intTextBeyondItsRange", "SELECT CONVERT(INT, '99999999999')", {}, 248,
                "The conversion of the varchar value '99999999999' overflowed an int column."},
        reads("intAtItsRange", "SELECT CONVERT(INT, 2147483647)", 2147483647),
        Refusal{"tinyintBeyondItsRange", "SELECT CONVERT(TINYINT, 300)", {}, 220, "Arithmetic overflow error for data type tinyint, value = 300."},
        Refusal{"tinyintBelowZero", "SELECT CONVERT(TINYINT, -1)", {}, 220, "Arithmetic overflow error for data type tinyint, value = -1."},
        reads("tinyintAtItsRange", "SELECT CONVERT(TINYINT, 255)", 255),
        Refusal{"smallintBeyondItsRange", "SELECT CONVERT(SMALLINT, 40000)", {}, 220,
                "Arithmetic overflow error for data type smallint, value = 40000."},
        Refusal{"smallintTextBeyondItsRange", "SELECT CONVERT(SMALLINT, '40000')", {}, 244,
                "The conversion of the varchar value '40000' overflowed an INT2 column. Use a larger integer column."},
        Refusal{"bigintFromWord", "SELECT CONVERT(BIGINT, 'abc')", {}, 8114, "Error converting data type varchar to bigint."},
        Refusal{"decimalFromWord", "SELECT CONVERT(DECIMAL(9,2), 'abc')", {}, 8114, "Error converting data type varchar to numeric."},
        reads("decimalRoundsToItsScale", "SELECT CONVERT(DECIMAL(9,2), '12.345')", 12.35),
        Refusal{"decimalBeyondItsPrecision", "SELECT CONVERT(DECIMAL(9,4), 123456)", {}, 8115,
                "Arithmetic overflow error converting int to data type numeric."},
        Refusal{"decimalTextBeyondItsPrecision", "SELECT CONVERT(DECIMAL(9,4), '123456')", {}, 8115,
                "Arithmetic overflow error converting varchar to data type numeric."},
        Refusal{"moneyFromWord", "SELECT CONVERT(MONEY, '12.5x')", {}, 235, "Cannot convert a char value to money. The char value has incorrect syntax."},
        reads("moneyFromText", "SELECT CONVERT(MONEY, '$1,500.50')", 1500.5),
        reads("moneyFromDecimalText", "SELECT CONVERT(MONEY, '12.5')", 12.5),
        Refusal{"moneyBeyondItsRange", "SELECT CONVERT(MONEY, 1e20)", {}, 8115, "Arithmetic overflow error converting expression to data type money."},
        Refusal{"floatFromWord", "SELECT CONVERT(FLOAT, 'abc')", {}, 8114, "Error converting data type varchar to float."},
        // CONVERT to a date.
        Refusal{"dateBeforeItsRange", "SELECT CONVERT(DATETIME, '1752-12-31')", {}, 242,
                "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        Refusal{"dateFromWords", "SELECT CONVERT(DATETIME, 'soon')", {}, 241, "Conversion failed when converting date and/or time from character string."},
        reads("dateAsMonthDayYear", "SELECT CONVERT(DATETIME, '12/31/2025 02:05 PM')", QStringLiteral("2025-12-31 14:05:00.000")),
        // "+" with a number written in the statement adds: int outranks varchar.
        reads("numberPlusText", "SELECT 1 + '2'", 3),
        reads("textPlusNumber", "SELECT '2' + 1", 3),
        reads("decimalPlusText", "SELECT 1.5 + '2'", 3.5),
        Refusal{"numberPlusWord", "SELECT 1 + 'abc'", {}, 245, "Conversion failed when converting the varchar value 'abc' to data type int."},
        // One "+" after the other: the texts join before the number meets them.
        Refusal{"textsJoinedThenANumber", "SELECT 'a' + 'b' + 1", {}, 245, "Conversion failed when converting the varchar value 'ab' to data type int."},
        reads("textsJoin", "SELECT 'a' + 'b'", QStringLiteral("ab")),
        // CAST converts as CONVERT does.
        Refusal{"castIntFromWord", "SELECT CAST('abc' AS INT)", {}, 245, "Conversion failed when converting the varchar value 'abc' to data type int."},
        Refusal{"castIntFromDecimalText", "SELECT CAST(? AS INT)", {QStringLiteral("12.5")}, 245,
                "Conversion failed when converting the varchar value '12.5' to data type int."},
        reads("castIntCutsAFraction", "SELECT CAST(12.9 AS INT)", 12),
        reads("castDecimalRoundsToItsScale", "SELECT CAST('12.345' AS DECIMAL(9,2))", 12.35),
        reads("castDateFromDigits", "SELECT CAST('20261214' AS DATETIME)", QStringLiteral("2026-12-14 00:00:00.000")),
        Refusal{"castDateFromWords", "SELECT CAST('soon' AS DATETIME)", {}, 241, "Conversion failed when converting date and/or time from character string."},
        reads("castTextToItsLength", "SELECT CAST('abcdef' AS VARCHAR(3))", QStringLiteral("abc")),
        // Whole numbers reckon within their type.
        Refusal{"intPlusBeyondItsRange", "SELECT 2147483647 + 1", {}, 8115, Overflow},
        Refusal{"intTimesBeyondItsRange", "SELECT 2 * 2147483647", {}, 8115, Overflow},
        Refusal{"intMinusBeyondItsRange", "SELECT -2147483647 - 2", {}, 8115, Overflow},
        Refusal{"intColumnTimesBeyondItsRange", "SELECT Beds * 1000000000 FROM BUILD_FILE..tbCoRoom WHERE RoomID = '201'", {}, 8115, Overflow},
        reads("intAtItsRangeByArithmetic", "SELECT 2147483646 + 1", 2147483647),
        reads("intArithmeticInItsOrder", "SELECT 2 + 3 * 4 - 10 / 4", 12),
        reads("numericLiteralIsNoInt", "SELECT 2147483648 + 1", qlonglong(2147483649)),
        // Division.
        Refusal{"divideByZero", "SELECT 10 / 0", {}, 8134, DivideByZero},
        Refusal{"remainderByZero", "SELECT 10 % 0", {}, 8134, DivideByZero},
        Refusal{"divideByAZeroColumn", "SELECT 10 / (SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE IDNum = 'none')", {}, 8134, DivideByZero},
        reads("wholeNumbersDivideWhole", "SELECT 10 / 4", 2),
    });
}

TEST(EmbeddedRefusals, AValueBeyondItsColumnsRangeIsRefused)
{
    // Billed is refused above 2147483647, whether the value is written as a literal or bound as a
    // qlonglong. HCIPercentage takes 99999.9999 but not 123456. The date column begins at
    // 1753-01-01, one day after the refused 1752-12-31.
    expectAsTheServer({
        Refusal{"intColumn", stockCardLine("Billed", "99999999999"), {}, 8115, "Arithmetic overflow error converting expression to data type int."},
        Refusal{"intColumnFromAParameter", stockCardLine("Billed", "?"), {QVariant(qlonglong(99999999999))}, 8115,
                "Arithmetic overflow error converting expression to data type int."},
        Refusal{"intColumnAtItsRange", stockCardLine("Billed", "2147483647"), {}, 0},
        Refusal{"smallintColumn", "UPDATE PATIENT_DATA..tbHospitalInfo SET PSIOxygenComputationType = 40000", {}, 220,
                "Arithmetic overflow error for data type smallint, value = 40000."},
        Refusal{"decimalColumn", "INSERT INTO Medicare..tbmedpackage (packageid, HCIPercentage) VALUES ('P1', 123456)", {}, 8115,
                "Arithmetic overflow error converting int to data type numeric."},
        Refusal{"decimalColumnAtItsPrecision", "INSERT INTO Medicare..tbmedpackage (packageid, HCIPercentage) VALUES ('P1', 99999.9999)", {}, 0},
        Refusal{"moneyColumn", stockCardLine("Amount", "1e20"), {}, 8115, "Arithmetic overflow error converting expression to data type money."},
        Refusal{"dateColumn", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '1752-12-31' WHERE IDNum = '260001'", {}, 242,
                "The conversion of a varchar data type to a datetime data type resulted in an out-of-range value."},
        Refusal{"dateColumnAtItsRange", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '1753-01-01' WHERE IDNum = '260001'", {}, 0},
    });
}

TEST(EmbeddedRefusals, ATextComparedWithANumberOrDateColumnIsConvertedToItsType)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    // Every write in this test runs in this one transaction, which is never committed.
    Transaction scratch(cn);
    // The one row the counts below find or miss: Billed 7, TransDate 2026-01-09 10:00.
    cn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, LocationID, Billed) "
                              "VALUES ('X1', '2026-01-09 10:00:00.000', '20', 7)"));
    // The condition is appended after ItemID = 'X1', so only the inserted row can count. The alias
    // S lets a condition qualify a column.
    const auto count = [&](const char *condition, const QVariantList &values = {}) {
        return cn.execute(QStringLiteral("SELECT COUNT(*) FROM INVENTORY..tbInvStockCard S WHERE ItemID = 'X1' AND %1").arg(QLatin1String(condition)),
                          values)
            .value(0)
            .toInt();
    };
    // The text converts to the column's type: '7' and ' 07 ' are 7, as the server reads them.
    EXPECT_EQ(count("Billed = '7'"), 1);
    EXPECT_EQ(count("' 07 ' = S.Billed"), 1);
    EXPECT_EQ(count("S.Billed = ?", {QStringLiteral("7")}), 1);
    EXPECT_EQ(count("Billed < ?", {QStringLiteral("10")}), 1); // as numbers, not as texts ('7' > '10')
    // A date column meets a date in any form the server reads as that date.
    EXPECT_EQ(count("TransDate = ?", {QStringLiteral("01/09/2026 10:00 AM")}), 1);
    // '1/9/2026' reads as January 9 at midnight, before the row's 10:00.
    EXPECT_EQ(count("TransDate >= '1/9/2026'"), 1);
    // 09:59 on the same day is earlier than the row's 10:00, so no row is found.
    EXPECT_EQ(count("TransDate < '01/09/2026 09:59'"), 0);
    // A text that is no number of the column's type is refused, not read as matching nothing.
    for (const auto &[condition, value] : {std::pair{"Billed = ?", QVariant(QStringLiteral("abc"))}, std::pair{"Billed = 'abc'", QVariant()}}) {
        SCOPED_TRACE(condition);
        try {
            count(condition, value.isValid() ? QVariantList{value} : QVariantList{});
            // ADD_FAILURE lets the loop go on to the other form.
            ADD_FAILURE() << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), 245);
            EXPECT_EQ(e.description().toStdString(), "Conversion failed when converting the varchar value 'abc' to data type int.");
        }
    }
    // Only the throw is checked here, not its number or text.
    EXPECT_THROW(count("TransDate = 'soon'"), DbError);
    // A date the statement makes in a text's form compares as that date, not as a number or a text.
    EXPECT_EQ(count("TransDate >= CONVERT(VARCHAR(8), ?, 112)", {QStringLiteral("2026-01-09 23:00")}), 1);
    EXPECT_EQ(count("TransDate >= CONVERT(VARCHAR(8), ?, 112)", {QStringLiteral("2026-01-10")}), 0);
    {
        // Within this block the clock is held at noon on 2026-01-09, so GETDATE cut to style 112
        // is that day's midnight, and admissions from that morning on match.
        const ServerClock::FixedScope clock(QDateTime(QDate(2026, 1, 9), QTime(12, 0)));
        const Recordset today = cn.execute(QStringLiteral(
            "SELECT IDNum FROM PATIENT_DATA..tbPatient WHERE AdmDate >= CONVERT(VARCHAR(8), GETDATE(), 112) ORDER BY IDNum"));
        EXPECT_EQ(today.recordCount(), 2); // 260004 of 8:30 this morning, 260005B of tomorrow
        EXPECT_EQ(today.at(0, 0).toString(), QStringLiteral("260004"));
    }
    // An empty text is the type's zero, where it is stored and where it is compared.
    cn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET Billed = '' WHERE ItemID = 'X1'"));
    EXPECT_EQ(count("Billed = 0"), 1);
    // The empty text in the comparison also reads as 0, so it matches the stored 0.
    EXPECT_EQ(count("Billed = ''"), 1);
}

// Where a value is written: a room's int and money columns, a request's int, money, float and datetime ones.
struct Place {
    // Written as database..table, as the statements elsewhere in this file write it.
    const char *table;
    // The column that finds the test's row, always given the value 'ZZ1'.
    const char *key;
    const char *required; // the other columns an insert must give, and their values
    const char *requiredValues;
};
// A room needs only StationID besides its key.
const Place Room{"BUILD_FILE..tbCoRoom", "RoomID", "StationID", "'MED2'"};
// A request row needs IDNum, RevenueID and ItemID besides its key.
const Place Request{"STATION..tbNurseCommunicationFile", "RequestNum", "IDNum, RevenueID, ItemID", "'260001', 'LB', 'X1'"};

// How a value reaches its column: bound to an UPDATE or written in it, bound to an INSERT's VALUES or its
// SELECT.
enum class Road { Parameter, Literal, Insert, InsertSelect };

// Texts are quoted with each quote doubled, so it's becomes 'it''s'; any other value is written as
// QVariant::toString gives it, so 12.9 stays 12.9.
QString literalOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return u'\'' + value.toString().replace(u'\'', QLatin1String("''")) + u'\'';
    return value.toString();
}

TEST(EmbeddedRefusals, AValueIsStoredAsTheServerStoresItByEveryRoad)
{
    const struct Case {
        const char *name;
        const Place &place;
        const char *column;
        QVariant written;
        const char *stored; // as the file keeps it, read as a text; nullptr when the server refuses it
        // The error number expected when stored is nullptr; it stays 0 for accepted cases.
        long refusal = 0;
    } cases[] = {
        {"intFromAFractionsText", Room, "Beds", QStringLiteral("12.5"), nullptr, 245},
        {"intFromAnExponentsText", Room, "Beds", QStringLiteral("1e2"), nullptr, 245},
        {"intFromEmptyText", Room, "Beds", QStringLiteral(""), "0"},
        {"intFromBlanks", Request, "AMPickUp", QStringLiteral("  "), "0"},
        {"intFromDigits", Room, "Beds", QStringLiteral(" 12 "), "12"},
        {"intFromAFraction", Room, "Beds", 12.9, "12"},
        {"intBeyondItsRange", Room, "Beds", QStringLiteral("2147483648"), nullptr, 248},
        {"moneyFromEmptyText", Room, "RoomRate", QStringLiteral(""), "0"},
        {"moneyFromText", Request, "Amount", QStringLiteral("1,500.50"), "1500.5"},
        {"floatFromEmptyText", Request, "Quantity", QStringLiteral(""), "0.0"},
        {"dateFromEmptyText", Request, "RequestDate", QStringLiteral(""), "1900-01-01 00:00:00.000"},
        {"dateAsYearMonthDay", Request, "RequestDate", QStringLiteral("20261214"), "2026-12-14 00:00:00.000"},
        {"dateAsTheServerWritesIt", Request, "RequestDate", QStringLiteral("Dec  1 2026 10:00AM"), "2026-12-01 10:00:00.000"},
        {"dateAsMonthDayYear", Request, "RequestDate", QStringLiteral("12/14/2026 02:05:00 PM"), "2026-12-14 14:05:00.000"},
        {"dateWithATwoDigitYear", Request, "RequestDate", QStringLiteral("12/14/26"), "2026-12-14 00:00:00.000"},
        {"dateWithItsMonthsName", Request, "RequestDate", QStringLiteral("December 14, 2026"), "2026-12-14 00:00:00.000"},
        {"dateDayFirst", Request, "RequestDate", QStringLiteral("14 Dec 2026"), "2026-12-14 00:00:00.000"},
        {"dateWithMilliseconds", Request, "RequestDate", QStringLiteral("2026-12-14 10:05:00.123"), "2026-12-14 10:05:00.123"},
        {"dateFromWords", Request, "RequestDate", QStringLiteral("soon"), nullptr, 241},
        {"dateThatIsNone", Request, "RequestDate", QStringLiteral("02/30/2026"), nullptr, 242},
    };
    test::TestDatabase db;
    Connection &cn = db.connection();
    for (const Case &c : cases) {
        // Each case goes by all four roads, each in its own transaction that is never committed,
        // so the key 'ZZ1' can be used again.
        for (const Road road : {Road::Parameter, Road::Literal, Road::Insert, Road::InsertSelect}) {
            // The road is printed as its enum's number, from 0 for Parameter to 3 for
            // InsertSelect.
            SCOPED_TRACE(QStringLiteral("%1 by road %2").arg(QLatin1String(c.name)).arg(int(road)).toStdString());
            Transaction scratch(cn);
            const QString table = QLatin1String(c.place.table);
            const QString column = QLatin1String(c.column);
            // Names the key, the required columns and the column under test, in that order; keyed
            // supplies the values for all but the last.
            const QString insert = QStringLiteral("INSERT INTO %1 (%2, %3, %4) ").arg(table, QLatin1String(c.place.key), QLatin1String(c.place.required), column);
            const QString keyed = QStringLiteral("%1, %2").arg(QStringLiteral("'ZZ1'"), QLatin1String(c.place.requiredValues));
            // The two UPDATE roads first insert the row with the column NULL, so the UPDATE has a
            // row to change.
            if (road == Road::Parameter || road == Road::Literal)
                cn.execute(insert + QStringLiteral("VALUES (%1, NULL)").arg(keyed));
            // Only the Literal road writes the value into the statement; the others bind it to
            // '?'.
            const QString value = road == Road::Literal ? literalOf(c.written) : QStringLiteral("?");
            const QVariantList values = road == Road::Literal ? QVariantList{} : QVariantList{c.written};
            try {
                switch (road) {
                case Road::Parameter:
                case Road::Literal:
                    cn.execute(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = 'ZZ1'").arg(table, column, value, QLatin1String(c.place.key)), values);
                    break;
                case Road::Insert: cn.execute(insert + QStringLiteral("VALUES (%1, %2)").arg(keyed, value), values); break;
                case Road::InsertSelect: cn.execute(insert + QStringLiteral("SELECT %1, %2").arg(keyed, value), values); break;
                }
                // A null stored means the server refuses the value, so reaching here is a failure,
                // and continue skips the read.
                if (!c.stored) {
                    ADD_FAILURE() << "accepted";
                    continue;
                }
                // CAST AS TEXT reads the value as it is kept: money '1,500.50' as 1500.5, an empty
                // float text as 0.0, and an empty date as 1900-01-01.
                EXPECT_EQ(cn.execute(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM %2 WHERE %3 = 'ZZ1'").arg(column, table, QLatin1String(c.place.key)))
                              .value(0)
                              .toString()
                              .toStdString(),
                          c.stored);
            } catch (const DbError &e) {
                // For an accepted case refusal is 0, so any DbError fails here.
                EXPECT_EQ(e.number(), c.refusal) << e.description().toStdString();
            }
        }
    }
    // A procedure's write: a date it takes as text, and a decimal, which takes no empty text.
    const auto medicineLine = [&](const QVariant &quantity, const QVariant &ordered) {
        // Each call gets its own transaction, so row 991 can be inserted again every time.
        Transaction scratch(cn);
        cn.execute(QStringLiteral("INSERT INTO STATION..tbNursePatientMedicines (RequestNum, IDNum, ItemID) VALUES (991, '260001', 'X1')"));
        // The arguments are the request number, the quantity, the ordered date and "1001".
        cn.call(QStringLiteral("STATION..sp_Nurse_Update_PatientMedicines"), {991, quantity, ordered, QStringLiteral("1001")});
        return cn.execute(QStringLiteral("SELECT CAST(OrderedDate AS TEXT) FROM STATION..tbNursePatientMedicines WHERE RequestNum = 991"))
            .value(0)
            .toString();
    };
    // An empty text passed as the date is kept as 1900-01-01 at midnight.
    EXPECT_EQ(medicineLine(2, QStringLiteral("")), QStringLiteral("1900-01-01 00:00:00.000"));
    EXPECT_EQ(medicineLine(2, QStringLiteral("20261214")), QStringLiteral("2026-12-14 00:00:00.000"));
    // The server's own month-name form, with two blanks before a one-digit day.
    EXPECT_EQ(medicineLine(2, QStringLiteral("Dec  1 2026")), QStringLiteral("2026-12-01 00:00:00.000"));
    // 'soon' as the date is refused with 241, and an empty text as the quantity with 8114.
    for (const auto &[quantity, ordered, refusal] : {std::tuple{QVariant(2), QVariant(QStringLiteral("soon")), 241L},
                                                     std::tuple{QVariant(QStringLiteral("")), QVariant(), 8114L}}) {
        try {
            medicineLine(quantity, ordered);
            ADD_FAILURE() << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), refusal) << e.description().toStdString();
        }
    }
}

TEST(EmbeddedRefusals, AValueIsKeptAsTheServerKeepsItWhateverFormItCameIn)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    // Every write below stays in this one uncommitted transaction, and each update changes the
    // same single row.
    Transaction scratch(cn);
    // The value as the file keeps it, not as the column's type reads it back.
    const auto kept = [&](const char *column) {
        return cn.execute(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM INVENTORY..tbInvStockCard WHERE ItemID = 'X1'").arg(QLatin1String(column)))
            .value(0);
    };
    // Both values are bound as texts: a 12-hour date and a money text with a dollar sign and a
    // separator.
    cn.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, LocationID, Amount) VALUES ('X1', ?, '20', ?)"),
               {QStringLiteral("01/09/2026 02:05:00 PM"), QStringLiteral("$1,500.50")});
    // Dates in the one form the demo's dates are kept (and moved) in, read as the session's mdy reads them.
    EXPECT_EQ(kept("TransDate"), QStringLiteral("2026-01-09 14:05:00.000"));
    EXPECT_EQ(kept("Amount"), QStringLiteral("1500.5"));
    const auto updated = [&](const char *column, const QVariant &value) {
        cn.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockCard SET %1 = ? WHERE ItemID = 'X1'").arg(QLatin1String(column)), {value});
        return kept(column);
    };
    EXPECT_EQ(updated("TransDate", QStringLiteral("2026-01-09")), QStringLiteral("2026-01-09 00:00:00.000"));
    EXPECT_EQ(updated("TransDate", QStringLiteral("2026/1/9 8:00")), QStringLiteral("2026-01-09 08:00:00.000"));
    EXPECT_EQ(updated("TransDate", QStringLiteral("2026-01-09 08:00:00")), QStringLiteral("2026-01-09 08:00:00.000"));
    // A time with no date takes 1900-01-01 as its day.
    EXPECT_EQ(updated("TransDate", QStringLiteral("02:05 PM")), QStringLiteral("1900-01-01 14:05:00.000"));
    EXPECT_EQ(updated("Amount", QStringLiteral("2,000")), QStringLiteral("2000"));
    EXPECT_EQ(updated("HomeMeds", QStringLiteral("TRUE")), QStringLiteral("1"));
    // The int column cuts 12.9 to 12 rather than rounding it.
    EXPECT_EQ(updated("Billed", 12.9), QStringLiteral("12"));
    // Quantity keeps four decimal places, so 1.23456 rounds to 1.2346.
    EXPECT_EQ(updated("Quantity", 1.23456), QStringLiteral("1.2346"));
    // The one row's Amount was last set to '2,000', so the sum is 2000.
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT SUM(Amount) FROM INVENTORY..tbInvStockCard WHERE ItemID = 'X1'")).value(0).toDouble(), 2000.0);
}

TEST(EmbeddedRefusals, AProceduresParameterIsConvertedToItsDeclaredType)
{
    // A procedure's parameter refuses with 8114 and this wording, where a column or CONVERT
    // refuses the same word to int with 245.
    const char *const NotAnInt = "Error converting data type varchar to int.";
    // 34 arguments, each the text "1".
    QVariantList switches(34, QStringLiteral("1"));
    QVariantList oneWrong = switches;
    // Only the sixth argument is wrong, and the whole call is refused.
    oneWrong[5] = QStringLiteral("x");
    // Nine arguments, with the amount sixth.
    const auto unusedItem = [](const QVariant &amount) {
        return QVariantList{QStringLiteral("260001"), QStringLiteral("PKG1"), QStringLiteral("PH"), QString(), QStringLiteral("2"), amount,
                            QStringLiteral("20"), QStringLiteral("1001"), QStringLiteral("CS1")};
    };
    // sp_Nurse_Get_RadiologyResults takes "12" as its second, int argument but refuses both "abc"
    // and "1.5".
    expectAsTheServer({
        Refusal{"intGivenAWord", "STATION..sp_Nurse_Get_RadiologyResults", {QStringLiteral("XR1"), QStringLiteral("abc")}, 8114, NotAnInt, true},
        Refusal{"intGivenDigits", "STATION..sp_Nurse_Get_RadiologyResults", {QStringLiteral("XR1"), QStringLiteral("12")}, 0, "", true},
        Refusal{"intGivenDecimalText", "STATION..sp_Nurse_Get_RadiologyResults", {QStringLiteral("XR1"), QStringLiteral("1.5")}, 8114, NotAnInt, true},
        Refusal{"oneSwitchOfMany", "PATIENT_DATA..UpdateHospitalInfo", oneWrong, 8114, NotAnInt, true},
        Refusal{"allSwitches", "PATIENT_DATA..UpdateHospitalInfo", switches, 0, "", true},
        Refusal{"moneyGivenAWord", "STATION..sp_Save_PackageItems_Unused", unusedItem(QStringLiteral("abc")), 8114,
                "Error converting data type varchar to money.", true},
    });
    // A money text reaches the procedure as its number.
    test::TestDatabase db;
    Connection &cn = db.connection();
    // The separator is accepted, and the stored Amount is 1500.
    cn.call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"), unusedItem(QStringLiteral("1,500.00")));
    EXPECT_EQ(cn.execute(QStringLiteral("SELECT Amount FROM STATION..tbNursePackageItemsUnused WHERE RefNum = 'CS1'")).value(0).toDouble(), 1500.0);
}

TEST(EmbeddedRefusals, ANameInDoubleQuotesIsAColumnOrRefusedWith207)
{
    // A double-quoted name is read as a column, qualified or not. When no such column exists, 207
    // is raised even inside a WHERE, where a quoted text would have matched every row and set each
    // RoomID to NULL.
    expectAsTheServer({
        Refusal{"aColumn", "SELECT \"IDNum\" FROM PATIENT_DATA..tbPatient P WHERE P.\"RoomID\" = ?", {QStringLiteral("301")}, 0},
        Refusal{"noColumn", "SELECT \"NoSuchColumn\" FROM PATIENT_DATA..tbPatient", {}, 207, "Invalid column name 'NoSuchColumn'."},
        // Read as a text, it would match every row.
        Refusal{"noColumnInACondition", "UPDATE PATIENT_DATA..tbPatient SET RoomID = NULL WHERE \"NoSuchColumn\" = 'NoSuchColumn'", {}, 207,
                "Invalid column name 'NoSuchColumn'."},
        Refusal{"qualified", "SELECT P.\"NoSuchColumn\" FROM PATIENT_DATA..tbPatient P", {}, 207, "Invalid column name 'NoSuchColumn'."},
    });
}

} // namespace
} // namespace caretide::db
