// The hospital's stored procedures are a contract (support/ProcedureContracts.h): the program calls each
// with the values its Part gives and reads from it only what the hospital's own procedure returns. Its
// calls and reads, found in its sources, keep to the table, and the embedded demo's procedures take and
// return exactly what the table says, so that the demo never hides a call or a read that would fail on
// the hospital's server. (The tests watch the calls and reads as they run, too.)
#include "hospitaldb/procedures/NativeProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/EmbeddedProcedures.h"
#include "platform/db/SqlNames.h"
#include "support/ProcedureContracts.h"
#include "support/ProgramStatements.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace caretide {
namespace {

using Contract = test::ProcedureContract;

const Contract *contractOf(const QString &called)
{
    return test::procedureContract(called);
}

TEST(ProcedureContracts, EveryProcedureTheProgramCallsIsInTheTable)
{
    const std::vector<test::ProgramText> called = test::calledProcedures();
    ASSERT_GT(called.size(), 100u); // the sources were found and read
    for (const test::ProgramText &c : called)
        EXPECT_NE(contractOf(c.text), nullptr) << c.where.toStdString() << " calls " << c.text.toStdString()
                                               << ", which the table of the hospital's procedures does not hold";
}

// What the program does with each procedure's result keeps to the table: an executed procedure's result is
// left alone, of one that only answers with rows nothing but their presence is read, and a column read by
// name is one the table gives.
TEST(ProcedureContracts, TheProgramReadsOnlyWhatTheTableGives)
{
    using Use = test::ProcedureCall::Use;
    const std::vector<test::ProcedureCall> calls = test::procedureCalls();
    ASSERT_GT(calls.size(), 100u); // the sources were found and read
    for (const test::ProcedureCall &call : calls) {
        const Contract *c = contractOf(call.procedure);
        if (!c)
            continue; // the test above names it
        const std::string where = call.where.toStdString() + " (" + call.procedure.toStdString() + ")";
        switch (c->kind) {
        case Contract::Nothing:
            EXPECT_EQ(call.use, Use::Dropped) << where << " uses the result of a procedure that is executed and nothing read";
            break;
        case Contract::Rows:
            EXPECT_NE(call.use, Use::Read) << where << " reads columns of a procedure whose columns the table does not give";
            break;
        case Contract::Columns:
            for (const QString &field : call.fieldsByName)
                EXPECT_TRUE(c->columns.contains(field, Qt::CaseInsensitive) || c->named.contains(field, Qt::CaseInsensitive))
                    << where << " reads the column " << field.toStdString() << ", which the table does not give";
            break;
        case Contract::Template:
            ADD_FAILURE() << where << " calls a report template's own procedure";
            break;
        }
    }
}

// Calls whose values only the running program counts: each is held to the table as the tests run it (the
// test support watches every call), and is listed here with why, so that a call the sources could count
// is counted.
struct CountedAtRunTime {
    const char *where; // the file
    const char *procedure;
    const char *why;
};
const CountedAtRunTime countedAtRunTime[] = {
    {"src/assessments/AssessmentRevoke.cpp", "STATION..sp_Nurse_Revoke_Assessment",
     "the cash assessment's revocation sends two values, the clinical assessment's four"},
    {"src/assessments/AssessmentSave.cpp", "STATION..sp_Nurse_AssessmentEntry",
     "a cash assessment's line has eleven values, a clinical assessment's twelve"},
    {"src/assessments/AssessmentSave.cpp", "STATION..sp_Save_Oxygen_Monitoring", "the oxygen line's values, built from the assessment line"},
    {"src/medication/takehome_data.cpp", "STATION..Nurse_AppendHomeMeds", "the log book entry's values as an item request"},
    {"src/requests/flow/NurseLogBook.cpp", "STATION..Nurse_AppendNurseLogBook",
     "the log book's common values and the request's own, or the item request's shorter form"},
    {"src/requests/flow/orschedule_data.cpp", "SCHEDULE..sp_Save_RequestORSchedule", "the entry's values, one per field of the request"},
    {"src/charges/ChargePackages.cpp", "STATION..sp_Save_PackageItems_Unused", "the caller builds the nine values of each package line"},
    {"src/medication/transcription_data.cpp", "STATION..sp_Nurse_SaveTranscriptionNote",
     "the first eighteen values of the log book's, then two of its own"},
    {"src/results/resultprint_data.cpp", "RADIOLOGY..spMRI_ResultPrint", "the window builds the twenty values"},
    {"src/results/resultprint_data.cpp", "RADIOLOGY..SPRADIO_ResultPrint", "the window builds the twenty-four values"},
    {"src/results/resultprint_data.cpp", "Nurse_addecg_rep", "the readings of the result, twenty-one values"},
    {"src/results/resultprint_data.cpp", "Nurse_addpulmo_rep", "the readings of the result, twelve values"},
    {"src/start/doctors_data.cpp", "STATION..sp_Nurse_Update_Patient_Doctors", "the admission, then one value per doctor slot"},
    {"src/start/frmControlPanel.cpp", "Patient_data..UpdateHospitalInfo", "one value per switch box of the window"},
};

// Every call passes the values its Part gives: the count the code gives (a braced list, a list built
// where it is passed, or the list a function returns) is one the table holds; a call whose count only
// the running program knows is listed above. Each template's call passes the values its procedure takes.
TEST(ProcedureContracts, EveryCallPassesTheValuesItsPartGives)
{
    const std::vector<test::ProcedureCall> calls = test::procedureCalls();
    ASSERT_GT(calls.size(), 100u); // the sources were found and read
    std::set<const CountedAtRunTime *> listedAndFound;
    for (const test::ProcedureCall &call : calls) {
        const Contract *c = contractOf(call.procedure);
        if (!c)
            continue; // the first test names it
        const std::string where = call.where.toStdString() + " (" + call.procedure.toStdString() + ")";
        if (call.argumentCount < 0) {
            const auto listed = std::find_if(std::begin(countedAtRunTime), std::end(countedAtRunTime), [&](const CountedAtRunTime &r) {
                return call.where.startsWith(QLatin1String(r.where) + u':') && call.procedure == QLatin1String(r.procedure);
            });
            if (listed == std::end(countedAtRunTime))
                ADD_FAILURE() << where << " passes values whose number the code does not say: pass them as a list, or list the call above";
            else
                listedAndFound.insert(listed);
            continue;
        }
        const std::vector<int> &counts = c->argumentCounts;
        EXPECT_NE(std::find(counts.begin(), counts.end(), call.argumentCount), counts.end())
            << where << " passes " << call.argumentCount << " values, where its Part gives " << counts.front();
    }
    for (const CountedAtRunTime &r : countedAtRunTime)
        EXPECT_TRUE(listedAndFound.count(&r)) << r.where << " no longer passes values to " << r.procedure << " that only the running program counts";
    for (const test::ProgramText &t : test::templateStatements()) {
        if (!t.text.startsWith(QLatin1String("EXEC ")))
            continue;
        const QString procedure = t.text.mid(5).section(u' ', 0, 0);
        const Contract *c = contractOf(procedure);
        ASSERT_NE(c, nullptr) << t.where.toStdString();
        EXPECT_EQ(static_cast<int>(t.text.count(u'?')), c->argumentCounts.front()) << t.where.toStdString();
    }
}

// The sources are read for what they do with a call's result as a nurse's data module writes it.
TEST(ProcedureContracts, TheReadsOfACallAreFoundInTheCode)
{
    using Use = test::ProcedureCall::Use;
    const struct {
        const char *cpp;
        const char *procedure;
        Use use;
        const char *fields;
        size_t names = 1; // the procedures the call may name
    } cases[] = {
        {R"(sharedConnection().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum});)", "STATION..sp_Save_Station_Logs", Use::Dropped, ""},
        {R"(if (!key.isEmpty()) cn.call(QStringLiteral("Station..BuildHCP"), {idNum});)", "Station..BuildHCP", Use::Dropped, ""},
        {R"(return !sharedConnection().call(QStringLiteral("STATION..List_PendingRequest"), {idNum}).eof();)", "STATION..List_PendingRequest",
         Use::RowsOnly, ""},
        {R"(const db::Recordset rs = cn.call(QStringLiteral("X..Waiting"), {s}); if (rs.eof()) return 0; return rs.recordCount();)", "X..Waiting",
         Use::RowsOnly, ""},
        {R"(const QVariant id = sharedConnection().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {idNum}).value(QStringLiteral("LogID"));)",
         "STATION..sp_Save_Station_Logs", Use::Read, "LogID"},
        {R"(const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), {station});
            if (rs.eof()) return std::nullopt;
            return rs.value(QStringLiteral("Good Up To"));)",
         "Station..sp_Nurse_Get_Patient_ForDischarge", Use::Read, "Good Up To"},
        {R"(grid->setDataSource(sharedConnection().call(QStringLiteral("STATION..Nurse_Station")));)", "STATION..Nurse_Station", Use::Read, ""},
        {R"(return sharedConnection().call(QStringLiteral("STATION..Nurse_GetUnitDose"), {IDNum});)", "STATION..Nurse_GetUnitDose", Use::Read, ""},
        {R"(cn.call(letter == u"E" ? QStringLiteral("Nurse_addecg_rep") : QStringLiteral("Nurse_addpulmo_rep"), values);)", "Nurse_addecg_rep",
         Use::Dropped, "", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cpp);
        const std::vector<test::ProcedureCall> calls = test::callsIn(QStringLiteral("case.cpp"), QString::fromUtf8(c.cpp));
        ASSERT_EQ(calls.size(), c.names);
        EXPECT_EQ(calls[0].procedure.toStdString(), c.procedure);
        EXPECT_EQ(calls[0].use, c.use);
        EXPECT_EQ(calls[0].fieldsByName.join(u',').toStdString(), c.fields);
    }
}

// The sources are read for how many values a call passes: a braced list, a list built where it is passed,
// or the braced list of the function that builds it; and for where only the running program counts them.
TEST(ProcedureContracts, TheValuesOfACallAreCountedInTheCode)
{
    const struct {
        const char *cpp;
        int count;
    } cases[] = {
        {R"(void f() { cn.call(QStringLiteral("STATION..Nurse_UpdateUnitDose"), {IDNum, Key, Status, UserID, extra}); })", 5},
        {R"(void f() { cn.call(QStringLiteral("STATION..Nurse_Station")); })", 0},
        {R"(void f() { cn.call(QStringLiteral("X..y"), QVariantList{a, f(b, c), QStringList{d, e}}); })", 3},
        {R"(void f() { QVariantList values{a, b}; values << c << d; cn.call(QStringLiteral("X..y"), values); })", 4},
        {R"(void f() { QVariantList values; values << c; cn.call(QStringLiteral("X..y"), values); })", 1},
        {R"(void f() { QVariantList values{a}; if (x) values << c; cn.call(QStringLiteral("X..y"), values); })", -1},
        {R"(void f() { QVariantList values{a}; for (auto v : vs) { values << v; } cn.call(QStringLiteral("X..y"), values); })", -1},
        {R"(void f(const QVariantList &values) { cn.call(QStringLiteral("X..y"), values); })", -1},
        {R"(QVariantList chargePrintEntry(const P &p, const L &l) { return {l[1], l[6], l[4], l[1], l[3], Trim(p.s), Trim(p.id), Trim(p.slip)}; }
            void save() { cn.call(QStringLiteral("STATION..sp_Nurse_SaveChargePrint"), chargePrintEntry(posting, line)); })", 8},
        {R"(QVariantList Entry::values() const { QVariantList v{a, b}; v << c; return v; }
            void save(const Entry &entry) { cn.call(QStringLiteral("X..y"), entry.values()); })", 3},
        {R"(QVariantList Entry::values() const { if (x) return {a}; return {a, b}; }
            void save(const Entry &entry) { cn.call(QStringLiteral("X..y"), entry.values()); })", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cpp);
        const std::vector<test::ProcedureCall> calls = test::callsIn(QStringLiteral("case.cpp"), QString::fromUtf8(c.cpp));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].argumentCount, c.count);
    }
}

// The tests hold the running program to the table by watching every call and every read of a result (the
// test support turns the watch on for each test): a test whose code breaks the table fails, naming it,
// rather than passing unwatched. A server's result may carry more columns than the table gives, as the
// hand-made result below does; the others come from the test hospital's own procedures.
TEST(ProcedureContracts, TheWatchFailsATestThatCallsOrReadsWhatTheTableDoesNotGive)
{
    hospitaldb::registerNativeProcedures();
    test::TestDatabase db;
    db::EmbeddedConnection &cn = db.connection();
    db::Recordset verified({QStringLiteral("Amount"), QStringLiteral("Discount")}, {{100, 5}});
    verified.setSource(QStringLiteral("STATION..sp_VerifyNurse_Charges"));
    const db::Recordset confined = cn.call(QStringLiteral("STATION..sp_Validate_Patient"), {QStringLiteral("MED2"), QStringLiteral("260002")});
    ASSERT_FALSE(confined.eof()) << "the test hospital's admission 260002 is confined at MED2";
    const auto calling = [&](const char *procedure, const QVariantList &args) {
        try {
            cn.call(QLatin1String(procedure), args);
        } catch (const db::DbError &) {
            // the embedded database refuses it as the server would; the watch has spoken first
        }
    };
    const struct {
        const char *name;
        std::function<void()> wrong;
        const char *failure;
    } cases[] = {
        {"a column the server returns beyond the table's, read by name", [&] { verified.value(QStringLiteral("Discount")); },
         "reads the column Discount of STATION..sp_VerifyNurse_Charges, which the table does not give"},
        {"a named column, read by its place", [&] { verified.value(0); }, "reads column 0 of STATION..sp_VerifyNurse_Charges by its place"},
        {"any column of a procedure that answers only with rows", [&] { confined.value(0); }, "whose columns the table does not give"},
        {"a procedure the table does not hold", [&] { calling("STATION..sp_Nurse_NoSuchProcedure", {}); },
         "which the table of the hospital's procedures does not hold"},
        {"a call with fewer values than the table gives", [&] { calling("STATION..sp_Validate_Patient", {QStringLiteral("MED2")}); },
         "calls STATION..sp_Validate_Patient with 1 values"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NONFATAL_FAILURE(c.wrong(), c.failure);
    }
}

// The values a procedure writes as they come into a column named for a date: "SET DocDate = ?12", or the
// place of "?12" in an INSERT's SELECT or VALUES under "DocDate" in its list of columns. A date column takes
// no digit.
std::set<int> writtenIntoDates(const QString &sql)
{
    const auto isDate = [](QStringView column) { return column.trimmed().endsWith(QLatin1String("Date"), Qt::CaseInsensitive); };
    std::set<int> found;
    static const QRegularExpression assigned(QStringLiteral(R"((\w+)\s*=\s*\?(\d+)\b)"));
    for (auto it = assigned.globalMatch(sql); it.hasNext();)
        if (const auto m = it.next(); isDate(m.capturedView(1)))
            found.insert(m.captured(2).toInt());
    static const QRegularExpression inserted(QStringLiteral(R"(INSERT\s+INTO\s+[\w.]+\s*\(([^)]*)\)\s*(?:SELECT|VALUES\s*\())"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (auto it = inserted.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QStringList columns = m.captured(1).split(u',');
        // The values, split at the commas outside parentheses.
        QStringList values{QString()};
        int depth = 0;
        for (qsizetype i = m.capturedEnd(0); i < sql.size() && depth >= 0 && values.size() <= columns.size(); ++i) {
            const QChar c = sql[i];
            depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
            if (c == u',' && depth == 0)
                values << QString();
            else if (depth >= 0)
                values.last() += c;
        }
        static const QRegularExpression parameter(QStringLiteral(R"(^\s*\?(\d+)\s*$)"));
        for (qsizetype k = 0; k < columns.size() && k < values.size(); ++k)
            if (const auto p = parameter.match(values[k]); p.hasMatch() && isDate(columns[k]))
                found.insert(p.captured(1).toInt());
    }
    return found;
}

// The embedded procedures take the values the Parts give, as the hospital's do (the most a call passes, and
// no fewer than the least), and return what the hospital's return.
TEST(ProcedureContracts, TheEmbeddedProceduresTakeAndReturnWhatTheHospitalsDo)
{
    hospitaldb::registerNativeProcedures();
    test::TestDatabase db;
    db::EmbeddedConnection &cn = db.connection();
    for (const Contract &c : test::procedureContracts()) {
        const QString name = QLatin1String(c.procedure);
        SCOPED_TRACE(c.procedure);
        const auto procedure = db::findEmbeddedProcedure(name);
        ASSERT_TRUE(procedure.has_value()) << "the embedded database lacks " << c.procedure;
        EXPECT_EQ(procedure->parameterCount, c.argumentCounts.front()) << "values the procedure takes";
        EXPECT_EQ(procedure->requiredCount, c.argumentCounts.back()) << "values a call must pass";
        // Values the columns a procedure writes take: the columns of a result do not depend on its rows. A
        // date where the procedure keeps a date, a digit (which a code, a flag, a number or a text takes)
        // elsewhere; or a date, else a digit, for every value. A value refused as the server refuses it is
        // no failure of the procedure. Whatever it writes goes back with the transaction.
        const int count = c.argumentCounts.front();
        const QString date = QStringLiteral("2026-01-05 08:00:00");
        QVariantList mixed(count, QStringLiteral("1"));
        static const QRegularExpression dated(QStringLiteral(R"(TODATETIME\(\?(\d+)\))"));
        for (auto it = dated.globalMatch(procedure->sql); it.hasNext();)
            if (const int n = it.next().captured(1).toInt(); n >= 1 && n <= count)
                mixed[n - 1] = date;
        for (const int n : writtenIntoDates(procedure->sql))
            if (n >= 1 && n <= count)
                mixed[n - 1] = date;
        db::Recordset rs;
        bool called = false;
        bool failed = false;
        for (const QVariantList &args : {mixed, QVariantList(count, date), QVariantList(count, QStringLiteral("1"))}) {
            try {
                db::Transaction scratch(cn);
                rs = cn.call(name, args);
                called = true;
                break;
            } catch (const db::DbError &e) {
                failed = !QList<long>{8152, 241, 245, 8114, 235}.contains(e.number());
                if (failed) {
                    ADD_FAILURE() << c.procedure << " failed: " << e.description().toStdString();
                    break;
                }
            }
        }
        if (!called) {
            if (!failed)
                ADD_FAILURE() << c.procedure << " took none of the values";
            continue;
        }
        switch (c.kind) {
        case Contract::Nothing:
            EXPECT_EQ(rs.fieldCount(), 0) << c.procedure << " is executed and nothing is read, yet returns "
                                          << rs.fields().join(QStringLiteral(", ")).toStdString();
            break;
        case Contract::Columns: {
            // The columns as the table has them, each name where it gives one and what the demo calls the others.
            QStringList expected = c.columns;
            for (qsizetype i = 0; i < expected.size(); ++i)
                if (!test::isColumnName(expected[i]))
                    expected[i] = rs.fields().value(i, expected[i]);
            EXPECT_EQ(rs.fields().join(QStringLiteral(", ")).toStdString(), expected.join(QStringLiteral(", ")).toStdString())
                << c.procedure << " returns " << rs.fieldCount() << " columns where the table gives " << c.columns.size();
            for (const QString &name : c.named)
                EXPECT_TRUE(rs.fields().contains(name)) << c.procedure << " lacks the column " << name.toStdString() << ", which the program reads";
            break;
        }
        case Contract::Rows:
        case Contract::Template:
            EXPECT_GT(rs.fieldCount(), 0) << c.procedure << " returns no result";
            break;
        }
    }
}

} // namespace
} // namespace caretide
