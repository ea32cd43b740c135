// The embedded database refuses what the hospital's server refuses, with the server's numbers and words:
// a text wider than its column, a value its column's type cannot take, a name in double quotes that is no
// column. What it refuses leaves the row as it was.
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace caretide::db {
namespace {

struct Refusal {
    const char *name;
    QString statement;
    QVariantList values;
    long number; // 0: the server takes it
    const char *description = "";
    bool call = false; // the statement names a procedure, called with the values
};

// Runs each case in a transaction rolled back after, so that the next one meets the test hospital as it
// was; a refusal must also have left the rows alone.
void expectAsTheServer(const std::vector<Refusal> &cases)
{
    test::TestDatabase db;
    Connection &cn = db.connection();
    const auto rows = [&] {
        return cn.execute(QStringLiteral("SELECT IDNum, DischargeDate, RoomID, BillingDate FROM PATIENT_DATA..tbPatient ORDER BY IDNum")).rows();
    };
    for (const Refusal &r : cases) {
        SCOPED_TRACE(r.name);
        Transaction scratch(cn);
        const auto before = rows();
        try {
            if (r.call)
                cn.call(r.statement, r.values);
            else
                cn.execute(r.statement, r.values);
            EXPECT_EQ(r.number, 0) << "accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), r.number) << e.description().toStdString();
            EXPECT_EQ(e.description().toStdString(), r.description);
            EXPECT_EQ(rows(), before) << "a refused statement changed nothing";
        }
    }
}

const char *const Truncated = "String or binary data would be truncated.";
// The discharge order's fifteen values, with the final diagnosis given.
QVariantList dischargeOrder(const QString &finalDiagnosis)
{
    const QString when = QStringLiteral("01/09/2026 02:05:00 PM");
    return {QStringLiteral("260001"), QStringLiteral("1001"), when, when, when, when, finalDiagnosis, QString(), QString(), QString(),
            QStringLiteral("S"), QStringLiteral("DELA CRUZ, JUAN"), QStringLiteral("I"), QVariant(), 0};
}

TEST(EmbeddedRefusals, ATextWiderThanItsColumnIsRefusedWith8152)
{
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
    return QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (ItemID, TransDate, LocationID, %1) VALUES ('X1', GETDATE(), '20', %2)")
        .arg(QLatin1String(column), QLatin1String(value));
}

TEST(EmbeddedRefusals, AValueOfTheWrongTypeIsRefusedAsTheServerRefusesItsConversion)
{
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
        Refusal{"dateThatIsNone", "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-02-30 00:00:00.000' WHERE IDNum = '260001'", {},
                241, "Conversion failed when converting date and/or time from character string."},
        Refusal{"dateOfAProcedure", "SELECT TODATETIME('13/45/2026')", {}, 241,
                "Conversion failed when converting date and/or time from character string."},
    });
}

TEST(EmbeddedRefusals, ANameInDoubleQuotesIsAColumnOrRefusedWith207)
{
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
