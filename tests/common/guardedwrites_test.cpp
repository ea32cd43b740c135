// Many stations write to one server. A write that depends on what a window read checks it again inside
// its transaction, and every such transaction takes the admission's lock before anything else (one lock
// order, so two stations never wait on each other in a cycle); a read that locks holds its update lock to
// the commit. The embedded database drops table hints and serialises writers, so no test that runs the
// program can see a lock missing on the hospital's server: these read the sources.
#include "charges/BillAdjustEntry.h"
#include "chart/vitalsigns_data.h"
#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "requests/flow/NurseLogBook.h"
#include "support/ProgramStatements.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <type_traits>
#include <gtest/gtest.h>

namespace caretide::test {
namespace {

// A function the checks below leave alone, and why.
struct ListedFunction {
    const char *function;
    const char *why;
};

template <std::size_t N>
bool listedIn(const ListedFunction (&list)[N], const QString &function)
{
    return std::any_of(std::begin(list), std::end(list), [&](const ListedFunction &l) { return function == QLatin1String(l.function); });
}

// The transactions that depend on nothing a window read earlier, and so take no lock of their own: the
// function they are opened in, and why.
const ListedFunction unguarded[] = {
    {"ChargeSlipCounter::takeCreditMemo", "a counter raised by its own update before it is read back"},
    {"DrugItem::AppendStockCard", "appends a stock-card line inside the caller's transaction, which holds the locks"},
    {"Take_ChargeSlipNumber", "a counter raised by its own update before it is read back"},
    {"frmChargeSlipVerification::Save_NextChargeSlip", "sets the station's counter past every number used, read in the same transaction"},
    {"rebuildCreditMemoLines", "rewrites the user's own print lines of a credit memo"},
    {"reprintLabRequestForm", "rewrites the user's own print work rows"},
    {"frmFinal::mshflexHeart_DblClick", "rewrites the user's own print work rows"},
    {"frmFinal::viewRadiologyResult", "rewrites the user's own print work rows"},
    {"frmAutoPrint::Print_RadiologyResult", "rewrites the user's own print work rows"},
};

// The write of a record of an admission, which locks the admission it is given, and that of a record of
// no admission, whose lock is taken by the read it is given: each of its calls is checked instead.
const QString AdmissionRecordWrite = QStringLiteral("writeOverLoaded");
const QString RowRecordWrite = QStringLiteral("writeOverLoadedRow");

const QString AdmissionLock = QStringLiteral("lockAdmission");
const QString RowLock = QStringLiteral("WITH (UPDLOCK, HOLDLOCK)");

// A part of a stretch of code, with the literals that stand in it.
ProgramCode slice(const ProgramCode &code, qsizetype from, qsizetype to)
{
    ProgramCode out;
    out.where = code.where;
    out.code = code.code.mid(from, to - from);
    for (const auto &[at, literal] : code.literals)
        if (at >= from && at < to)
            out.literals.emplace_back(at - from, literal);
    return out;
}

// Where the bracket that opens at `open` closes (the code's literals are blanked out, so only code counts).
qsizetype closing(const QString &code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code[i] == u'(' || code[i] == u'[' || code[i] == u'{')
            ++depth;
        else if ((code[i] == u')' || code[i] == u']' || code[i] == u'}') && --depth == 0)
            return i;
    }
    return code.size();
}

// The arguments of the call whose parenthesis opens at `open`, each as written.
std::vector<ProgramCode> callArguments(const ProgramCode &code, qsizetype open)
{
    std::vector<ProgramCode> out;
    const qsizetype end = closing(code.code, open);
    qsizetype from = open + 1;
    for (qsizetype i = from; i <= end; ++i) {
        const QChar c = code.code[i];
        if (c == u'(' || c == u'[' || c == u'{') {
            i = closing(code.code, i);
        } else if (c == u',' || i == end) {
            out.push_back(slice(code, from, i));
            from = i + 1;
        }
    }
    return out;
}

// The body of the lambda whose capture opens at `bracket`.
ProgramCode lambdaBody(const ProgramCode &code, qsizetype bracket)
{
    const qsizetype body = code.code.indexOf(u'{', closing(code.code, bracket));
    return slice(code, body + 1, closing(code.code, body));
}


// What the calls of the program do, found by name in the function bodies of the sources.
class Calls {
public:
    Calls()
    {
        for (auto &[name, body] : functionBodies()) {
            std::vector<Call> calls = of(body);
            m_bodies.emplace(name, Body{std::move(body), std::move(calls)});
        }
    }

    // One call of a stretch of code: the name called and where its parenthesis opens.
    struct Call {
        QString name;
        qsizetype open;
    };
    // The calls of a stretch of code, in order.
    static std::vector<Call> of(const ProgramCode &code)
    {
        static const QRegularExpression call(QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\()"));
        static const QSet<QString> keywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("switch"),
                                            QStringLiteral("catch"), QStringLiteral("return"), QStringLiteral("sizeof")};
        std::vector<Call> out;
        for (auto m = call.globalMatch(code.code); m.hasNext();) {
            const auto found = m.next();
            if (!keywords.contains(found.captured(1)))
                out.push_back({found.captured(1), found.capturedEnd() - 1});
        }
        return out;
    }

    // Whether a call runs a statement on the hospital's server, itself or through another. Functions are
    // told apart by name only, so a name counts when every function of that name does (a grid's rows()
    // is no search list's rows()).
    bool runsStatements(const Call &c)
    {
        if (isStatementCall(c))
            return true;
        const auto [first, last] = m_bodies.equal_range(c.name);
        if (first == last)
            return false;
        for (auto body = first; body != last; ++body)
            if (!decide(body, m_runs, [this](const Body &b) {
                    return std::any_of(b.calls.begin(), b.calls.end(), [this](const Call &inner) { return runsStatements(inner); });
                }))
                return false;
        return true;
    }

    // Whether the first statement a call runs is the admission's lock.
    bool locksFirst(const Call &c)
    {
        const auto [first, last] = m_bodies.equal_range(c.name);
        for (auto body = first; body != last; ++body)
            if (decide(body, m_locks, [this](const Body &b) { return firstLock(b.code, b.calls, Lock::Admission).isEmpty(); }))
                return true;
        return false;
    }

    // Whether the first statement a call runs is a read under a row's update lock.
    bool rowLocksFirst(const Call &c)
    {
        const auto [first, last] = m_bodies.equal_range(c.name);
        for (auto body = first; body != last; ++body)
            if (decide(body, m_rowLocks, [this](const Body &b) { return firstLock(b.code, b.calls, Lock::Row).isEmpty(); }))
                return true;
        return false;
    }

    // In a stretch of code, the lock taken before any other statement: "" when the first statement is
    // the admission's lock or a row lock, else what runs first (or that nothing locks).
    QString whatRunsBeforeTheLock(const ProgramCode &code) { return firstLock(code, of(code), Lock::AdmissionOrRow); }

    // Likewise for a record of no admission: "" when the first statement is a read under the row's lock,
    // run by the code itself or by the first function it calls that runs one.
    QString whatRunsBeforeTheRowLock(const ProgramCode &code) { return firstLock(code, of(code), Lock::Row); }

    // The body of a function or of a lambda that `name` stands for inside `within`: a lambda that the
    // code there gives that name, else every function of that name.
    std::vector<ProgramCode> bodiesNamed(const QString &name, const ProgramCode &within)
    {
        const QRegularExpression lambda(QStringLiteral(R"(\b%1\s*=\s*\[)").arg(QRegularExpression::escape(name)));
        if (const auto m = lambda.match(within.code); m.hasMatch())
            return {lambdaBody(within, m.capturedEnd() - 1)};
        std::vector<ProgramCode> out;
        const auto [first, last] = m_bodies.equal_range(name);
        for (auto body = first; body != last; ++body)
            out.push_back(body->second.code);
        return out;
    }

private:
    struct Body {
        ProgramCode code;
        std::vector<Call> calls;
    };
    using BodyAt = std::multimap<QString, Body>::const_iterator;

    static bool isStatementCall(const Call &c) { return c.name == QLatin1String("execute") || c.name == QLatin1String("call"); }

    // Which lock a stretch of code must take first: the admission's (a function called inside a
    // transaction of an admission), the admission's or its own row's (a transaction), or a row's (the
    // read of a record of no admission).
    enum class Lock { Admission, AdmissionOrRow, Row };

    QString firstLock(const ProgramCode &code, const std::vector<Call> &calls, Lock wanted)
    {
        for (const Call &c : calls) {
            if (wanted != Lock::Row && (c.name == AdmissionLock || locksFirst(c)))
                return {};
            if (wanted == Lock::Row && c.name == AdmissionLock)
                return c.name + QStringLiteral("()"); // the admission's row, not the record's
            if (wanted == Lock::Row && rowLocksFirst(c))
                return {};
            if (isStatementCall(c))
                return wanted != Lock::Admission && code.literalsOfCall(c.open).contains(RowLock) ? QString()
                                                                                                  : QStringLiteral("a statement of its own");
            if (runsStatements(c))
                return c.name + QStringLiteral("()");
        }
        return QStringLiteral("nothing: it takes no lock");
    }

    // A body's answer, worked out once; a call that comes back to a body being worked out decides nothing.
    static bool decide(BodyAt body, std::map<const void *, bool> &known, const std::function<bool(const Body &)> &work)
    {
        const void *key = &body->second;
        if (const auto found = known.find(key); found != known.end())
            return found->second;
        known[key] = false;
        return known[key] = work(body->second);
    }

    std::multimap<QString, Body> m_bodies;
    std::map<const void *, bool> m_runs, m_locks, m_rowLocks;
};

// Read once for the whole program: the sources do not change while the tests run.
Calls &programCalls()
{
    static Calls calls;
    return calls;
}

// A read that locks keeps its update lock, and the range it read, to the commit: an update lock alone
// ends with the statement under the server's default isolation, and lets a row appear that the read
// found missing.
TEST(GuardedWrites, EveryLockingReadHoldsItsUpdateLockToTheCommit)
{
    int locking = 0;
    for (const ProgramText &t : programLiterals()) {
        if (!t.text.contains(QLatin1String("UPDLOCK"), Qt::CaseInsensitive) && !t.text.contains(QLatin1String("HOLDLOCK"), Qt::CaseInsensitive))
            continue;
        ++locking;
        EXPECT_TRUE(t.text.contains(RowLock)) << t.where.toStdString() << ": " << t.text.simplified().toStdString();
    }
    EXPECT_GT(locking, 5); // the sources were read
}

// Every transaction of the program takes the admission's lock (or, for a record of no admission, its
// row's update lock) before it runs any other statement, unless it depends on nothing read earlier.
TEST(GuardedWrites, EveryTransactionTakesItsLockBeforeAnyOtherStatement)
{
    Calls &calls = programCalls();
    const std::vector<TransactionScope> scopes = transactionScopes();
    ASSERT_GT(scopes.size(), 30u);
    QSet<QString> seen;
    for (const TransactionScope &scope : scopes) {
        seen.insert(scope.function);
        if (listedIn(unguarded, scope.function) || scope.function == RowRecordWrite)
            continue;
        const QString before = calls.whatRunsBeforeTheLock(scope);
        EXPECT_TRUE(before.isEmpty()) << scope.where.toStdString() << " (" << scope.function.toStdString()
                                      << "): before the lock runs " << before.toStdString();
    }
    // The list of the unguarded stays true to the sources.
    for (const ListedFunction &u : unguarded)
        EXPECT_TRUE(seen.contains(QLatin1String(u.function))) << u.function << " opens no transaction any more";
}

// Where the read a write of a record of no admission is given takes its lock: "" when its first
// statement reads under the row's update lock, else what runs first. The read is a lambda written at the
// call, a lambda the calling function names, or a function.
QString whatTheReadRunsBeforeItsRowLock(Calls &calls, const ProgramCode &read, const ProgramCode &caller)
{
    const QString written = read.code.trimmed();
    if (written.startsWith(u'['))
        return calls.whatRunsBeforeTheRowLock(lambdaBody(read, read.code.indexOf(u'[')));
    const std::vector<ProgramCode> bodies = calls.bodiesNamed(written, caller);
    if (bodies.empty())
        return QStringLiteral("nothing known as ") + written;
    for (const ProgramCode &body : bodies)
        if (const QString before = calls.whatRunsBeforeTheRowLock(body); !before.isEmpty())
            return before;
    return {};
}

// A record written back whole is locked before it is read again: a record of an admission by the
// admission the write is given, which is never none; a record of no admission by its own row, which the
// read it is given locks with its first statement.
TEST(GuardedWrites, EveryRecordWrittenBackIsReadAgainUnderItsLock)
{
    Calls &calls = programCalls();
    int ofAdmissions = 0, ofNone = 0;
    for (const auto &[name, body] : functionBodies()) {
        for (const Calls::Call &c : Calls::of(body)) {
            if (c.name != AdmissionRecordWrite && c.name != RowRecordWrite)
                continue;
            const std::vector<ProgramCode> arguments = callArguments(body, c.open);
            if (arguments.size() < 3)
                continue; // the helper's own declaration
            const std::string where = body.where.toStdString() + " (" + name.toStdString() + ")";
            if (c.name == AdmissionRecordWrite) {
                ++ofAdmissions;
                static const QSet<QString> none{QStringLiteral("QString()"), QStringLiteral("{}"), QStringLiteral("QString{}"),
                                                QStringLiteral("\"\""), QStringLiteral("u\"\"")};
                EXPECT_FALSE(none.contains(arguments[0].code.simplified().remove(u' ')))
                    << where << ": a record of no admission is written with " << RowRecordWrite.toStdString();
                continue;
            }
            ++ofNone;
            const QString before = whatTheReadRunsBeforeItsRowLock(calls, arguments[1], body);
            EXPECT_TRUE(before.isEmpty()) << where << ": its read runs, before the row's lock, " << before.toStdString();
        }
    }
    EXPECT_GT(ofAdmissions, 8); // the sources were read
    EXPECT_GE(ofNone, 3);
}

// The check itself finds what it is there for.
TEST(GuardedWrites, TheCheckFindsAStatementBeforeTheLock)
{
    Calls &calls = programCalls();
    const auto scope = [](const char *code, std::vector<std::pair<qsizetype, QString>> literals = {}) {
        ProgramCode c;
        c.code = QLatin1String(code);
        c.literals = std::move(literals);
        return c;
    };
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("lockAdmission(id); const auto x = verifyCharge(id, line);")), QString());
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("const QString t = Trim(id); recheckUnitDoseFlags(id, read); write();")), QString());
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("const auto left = verifyCharge(id, line); lockAdmission(id);")),
              QStringLiteral("verifyCharge()"));
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("lockDischargeNotice(id); lockAdmission(id);")), QStringLiteral("lockDischargeNotice()"));
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("revokeAssessment(id, key, revoker);")), QStringLiteral("revokeAssessment()"));
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("cn.execute(                                   , {id});", {{12, QStringLiteral("SELECT x FROM T WITH (UPDLOCK, HOLDLOCK)")}})),
              QString());
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("cn.execute(                                   , {id});", {{12, QStringLiteral("SELECT x FROM T")}})),
              QStringLiteral("a statement of its own"));
    EXPECT_EQ(calls.whatRunsBeforeTheLock(scope("const int n = rows.size();")), QStringLiteral("nothing: it takes no lock"));
}

// The check of a record of no admission finds a read that runs before its row's lock, however the read
// is written.
TEST(GuardedWrites, TheCheckFindsAReadOfNoAdmissionWithoutItsRowLock)
{
    Calls &calls = programCalls();
    const struct {
        const char *name;
        const char *code;
        const char *literal; // the statement at position 40 of the code, if any
        const char *before;
    } cases[] = {
        {"lambdaReadingUnderTheLock", "w = writeOverLoadedRow(x, [&] { return cn.execute(                        , {id}); }, [&] { s(); });",
         "SELECT x FROM T WITH (UPDLOCK, HOLDLOCK) WHERE k = ?", ""},
        {"lambdaReadingWithoutIt", "w = writeOverLoadedRow(x, [&] { return cn.execute(                        , {id}); }, [&] { s(); });",
         "SELECT x FROM T WHERE k = ?", "a statement of its own"},
        {"functionReadingUnderTheLock", "w = writeOverLoadedRow(x, [&] { return lockedUserRightsText(id); }, [&] { s(); });", nullptr, ""},
        {"functionReadingWithoutIt", "w = writeOverLoadedRow(x, [&] { return userRightsText(id); }, [&] { s(); });", nullptr,
         "userRightsText()"},
        {"functionPassedByName", "w = writeOverLoadedRow(x, userRightsText, [&] { s(); });", nullptr, "a statement of its own"},
        {"namedLambda", "const auto r = [&] { return userRightsText(id); }; w = writeOverLoadedRow(x, r, [&] { s(); });", nullptr,
         "userRightsText()"},
        {"theAdmissionsLockIsNoRowLock", "w = writeOverLoadedRow(x, [&] { lockAdmission(id); return userRightsText(id); }, [] {});", nullptr,
         "lockAdmission()"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCode code;
        code.code = QLatin1String(c.code);
        if (c.literal)
            code.literals.emplace_back(50, QLatin1String(c.literal));
        const qsizetype open = code.code.indexOf(QLatin1String("writeOverLoadedRow(")) + RowRecordWrite.size();
        const std::vector<ProgramCode> arguments = callArguments(code, open);
        ASSERT_EQ(arguments.size(), 3u);
        EXPECT_EQ(whatTheReadRunsBeforeItsRowLock(calls, arguments[1], code), QLatin1String(c.before));
    }
}

// ---- Every write for a patient passes the door. The door (chartToWrite) hands back the open chart as a
// ChartToWrite, which only it makes, and every writer for an admission takes that (or an AdmissionToWrite
// made from it) instead of an admission number: a write that skips the door does not compile. What is left
// to the sources is a statement that writes outside any such writer; these find it.

// The compiler's part: only the door makes the value, and a writer takes it, never an admission number.
static_assert(!std::is_constructible_v<ChartToWrite, LoadedChart> && !std::is_constructible_v<ChartToWrite, QString>);
static_assert(!std::is_constructible_v<AdmissionToWrite, QString> && std::is_constructible_v<AdmissionToWrite, ChartToWrite>);
static_assert(!std::is_invocable_v<decltype(&lockAdmission), QString>);
static_assert(!std::is_invocable_v<decltype(&saveVitalSigns), QString, VitalSignsEntry>);
static_assert(!std::is_invocable_v<decltype(&appendNurseLogBook), QString, NurseLogBookEntry>);
static_assert(!std::is_invocable_v<decltype(&appendBillAdjustment), QString, BillAdjustEntry>);

const QString ChartToken = QStringLiteral("ChartToWrite");
const QString AdmissionToken = QStringLiteral("AdmissionToWrite");
const QString Door = QStringLiteral("chartToWrite");
const QString PickedFromList = QStringLiteral("pickedFromList");
const QString LoadedChartCall = QStringLiteral("loadedChart");

// The functions that write, or name an admission to write for, with no open chart to hand: each writes
// what is no patient's (a counter, the user's own print rows, a right, a setting, a list of the station),
// or for an admission picked from a list of the window's own, and why.
const ListedFunction notForTheOpenChart[] = {
    {"setAssessmentCounter", "sets the station's assessment counter"},
    {"printAssessmentWork", "rewrites the user's own print work rows"},
    {"setChargeSlipCounter", "sets the station's charge slip counter"},
    {"ChargeSlipCounter::takeCreditMemo", "a counter raised by its own update before it is read back"},
    {"cleanUpLabRequestForm", "empties the user's own print work rows"},
    {"saveLabRequestFormLine", "writes the user's own print work rows"},
    {"markPrinted", "marks a result of the station's print queue printed"},
    {"frmAutoPrint::Print_RadiologyResult", "rewrites the user's own print work rows"},
    {"saveUserRights", "a user's rights"},
    {"frmControlPanel::Save_HospitalFlags", "the hospital's settings"},
    {"stationPatients", "the station's list of patients, which the procedure keeps in its work table"},
    {"takeStationCensus", "the station's census, which the procedure keeps in its work table"},
    {"listStationDischarges", "the station's discharges, which the procedure keeps in its work table"},
    {"saveHomeCareTemplate", "the station's home care templates"},
    {"saveDischargeSheet", "the discharge sheet of a discharged admission picked from the window's own list"},
    {"saveHomeCarePlan", "the home care plan of the discharge sheet's admission"},
    {"frmDischargeComm::Discharge_Patient", "a patient picked from the station's list of patients ready for discharge"},
    {"Admission::DischargePatient", "the hospital's component: discharges the admission it is given"},
    {"frmProcessNotification::settle", "a room transfer notice of the station's list, of any of its patients"},
    {"revokeORScheduleRequest", "a request of the station's list of operating room requests"},
    {"revokeHemodialysisRequest", "a request of the hemodialysis unit's own list"},
    {"rebuildCreditMemoLines", "rewrites the user's own print lines of a credit memo"},
    {"markClaimSlipPrinted", "a bill claim slip of the station's list, of any of its patients"},
    {"updateRoomStatus", "a room's status"},
    {"copyPatientMedicines", "the window's opening copies the admission's medicines into the list it shows, for the chart it opens on"},
};

bool notForTheOpenChartListed(const QString &function)
{
    return listedIn(notForTheOpenChart, function);
}

// The functions that write, for an open chart or a patient picked from a list, what is no record of the
// admission, and so need not hold the admission as it stands: each, and why.
const ListedFunction noRecordOfAnAdmission[] = {
    {"cleanUpLabRequestForm", "empties the user's own print work rows"},
    {"saveLabRequestFormLine", "writes the user's own print work rows"},
    {"printAssessmentWork", "fills the print work of an assessment slip"},
    {"writeRadiologyPrintData", "rewrites the user's own print work rows"},
    {"heartStationReadings", "fills the user's own print work rows"},
    {"addHeartStationReport", "writes the user's own print work rows"},
    {"frmFinal::cmdLabView_Click", "logs that the user viewed a result: a reading of what is stored"},
    {"revokeHemodialysisRequest", "a line of the hemodialysis unit's list, which names no admission to hold the revoke to"},
    {"prepareChargeSlipReprint", "fills the print work of a charge slip's reprint"},
};

bool noRecordOfAnAdmissionListed(const QString &function)
{
    return listedIn(noRecordOfAnAdmission, function);
}

// What writes in a stretch of code: a statement that inserts, updates or deletes, or the name of a
// procedure that writes; "" when nothing does.
QString writeIn(const ProgramCode &code)
{
    static const QRegularExpression dml(QStringLiteral(R"(^\s*(INSERT\s+INTO\b|UPDATE\s+\S+\s+SET\b|DELETE\b|MERGE\b))"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (const auto &[at, literal] : code.literals)
        if ((isStatement(literal) || isStatementPiece(literal)) && dml.match(literal).hasMatch())
            return literal.simplified().left(60);
    // The procedure a call names first.
    for (const Calls::Call &c : Calls::of(code)) {
        if (c.name != QLatin1String("call"))
            continue;
        const auto named = std::find_if(code.literals.begin(), code.literals.end(), [&](const auto &l) { return l.first > c.open; });
        if (named != code.literals.end() && procedureWrites(named->second))
            return named->second.trimmed();
    }
    return {};
}

// Where the first write of a stretch of code stands (as writeIn finds it), or -1 when nothing writes.
qsizetype firstWriteAt(const ProgramCode &code)
{
    static const QRegularExpression dml(QStringLiteral(R"(^\s*(INSERT\s+INTO\b|UPDATE\s+\S+\s+SET\b|DELETE\b|MERGE\b))"),
                                        QRegularExpression::CaseInsensitiveOption);
    qsizetype first = -1;
    const auto earlier = [&first](qsizetype at) {
        if (first < 0 || at < first)
            first = at;
    };
    for (const auto &[at, literal] : code.literals)
        if ((isStatement(literal) || isStatementPiece(literal)) && dml.match(literal).hasMatch())
            earlier(at);
    for (const Calls::Call &c : Calls::of(code)) {
        if (c.name != QLatin1String("call"))
            continue;
        const auto named = std::find_if(code.literals.begin(), code.literals.end(), [&](const auto &l) { return l.first > c.open; });
        if (named != code.literals.end() && procedureWrites(named->second))
            earlier(c.open);
    }
    return first;
}

// Whether a stretch of code calls a function of the name.
bool callsOne(const ProgramCode &code, const QString &name)
{
    const std::vector<Calls::Call> calls = Calls::of(code);
    return std::any_of(calls.begin(), calls.end(), [&](const Calls::Call &c) { return c.name == name; });
}

// The program's functions (or those it is given), each with the functions that call it (by name: every
// function of the name called counts as called), and which of them hold the door's value: take it, ask the
// door themselves, or are listed as writing for no open chart.
class ChartWriters {
public:
    explicit ChartWriters(std::vector<ProgramFunction> functions = programFunctions()) : m_functions(std::move(functions))
    {
        const size_t n = m_functions.size();
        std::multimap<QString, size_t> byName;
        for (size_t i = 0; i < n; ++i)
            byName.emplace(m_functions[i].name.section(QStringLiteral("::"), -1), i);
        m_callers.resize(n);
        std::vector<std::set<size_t>> callees(n);
        for (size_t caller = 0; caller < n; ++caller)
            for (const Calls::Call &c : Calls::of(m_functions[caller].body)) {
                const auto [first, last] = byName.equal_range(c.name);
                for (auto called = first; called != last; ++called)
                    if (called->second != caller) {
                        m_callers[called->second].insert(caller);
                        callees[caller].insert(called->second);
                    }
            }
        // From the functions started with, along the calls (down or up), through every one that holds no
        // door's value.
        const auto spread = [this](std::vector<size_t> from, const std::vector<std::set<size_t>> &edges, std::vector<bool> &reached) {
            while (!from.empty()) {
                const size_t f = from.back();
                from.pop_back();
                for (size_t next : edges[f])
                    if (!m_holds[next] && !reached[next]) {
                        reached[next] = true;
                        from.push_back(next);
                    }
            }
        };
        // What a holder calls, and all that calls in turn, runs below a door by at least one road.
        m_holds.resize(n);
        m_belowADoor.resize(n);
        std::vector<size_t> holders;
        for (size_t i = 0; i < n; ++i) {
            m_holds[i] = holdsTheDoorsValue(m_functions[i]) || notForTheOpenChartListed(m_functions[i].name);
            if (m_holds[i])
                holders.push_back(i);
        }
        spread(holders, callees, m_belowADoor);
        // What writes with no door's value of its own, and every function that calls it by a road of such
        // functions: a holder answers for the writes below it.
        m_reachesAWrite.resize(n);
        std::vector<size_t> writers;
        for (size_t i = 0; i < n; ++i)
            if (!m_holds[i] && !writeIn(m_functions[i].body).isEmpty()) {
                m_reachesAWrite[i] = true;
                writers.push_back(i);
            }
        spread(writers, m_callers, m_reachesAWrite);
        for (size_t i = 0; i < n; ++i)
            if (m_reachesAWrite[i])
                m_writers.insert(m_functions[i].name.section(QStringLiteral("::"), -1));
    }

    const std::vector<ProgramFunction> &functions() const { return m_functions; }

    static bool holdsTheDoorsValue(const ProgramFunction &f)
    {
        const QString text = f.head + f.body.code;
        return text.contains(ChartToken) || text.contains(AdmissionToken) || callsOne(f.body, Door);
    }

    // Each function that writes, with what it writes.
    std::vector<std::pair<size_t, QString>> writes() const
    {
        std::vector<std::pair<size_t, QString>> out;
        for (size_t i = 0; i < m_functions.size(); ++i)
            if (const QString write = writeIn(m_functions[i].body); !write.isEmpty())
                out.emplace_back(i, write);
        return out;
    }

    // A function by which a call can reach function i with no door's value held; "" when every road to it
    // passes a holder. Each caller up from i that holds nothing must itself be below a door: one that is
    // not (a handler that never asks the door, or a cycle of calls that none enters) is a road round it.
    // A recursion below a door is no such road. The function where the road begins, which nobody calls
    // by name, is named when there is one.
    QString roadPastTheDoor(size_t i) const
    {
        if (m_holds[i])
            return {};
        std::vector<size_t> up{i};
        std::set<size_t> seen{i};
        std::optional<size_t> unreached;
        for (size_t k = 0; k < up.size(); ++k) {
            const size_t f = up[k];
            if (!m_belowADoor[f]) {
                if (m_callers[f].empty())
                    return m_functions[f].name;
                unreached = unreached.value_or(f);
            }
            for (size_t caller : m_callers[f])
                if (!m_holds[caller] && seen.insert(caller).second)
                    up.push_back(caller);
        }
        return unreached ? m_functions[*unreached].name : QString();
    }

    // In a function that holds the door's value, each call that writes, itself or through functions that
    // hold none, for the chart named by loadedChart() (written in its arguments, or through a name the function
    // gave it) instead of the chart the door handed: the door was asked, and its answer left aside.
    QStringList writesForTheLoadedChart(size_t i) const
    {
        const ProgramFunction &f = m_functions[i];
        if (!holdsTheDoorsValue(f))
            return {};
        const ProgramCode &body = f.body;
        QStringList names{LoadedChartCall};
        static const QRegularExpression named(QStringLiteral(R"(\b(\w+)\s*=(?!=)[^;{}]*\bloadedChart\s*\()"));
        for (auto m = named.globalMatch(body.code); m.hasNext();)
            names << m.next().captured(1);
        const auto namesTheLoadedChart = [&](const ProgramCode &argument) {
            return std::any_of(names.begin(), names.end(), [&](const QString &name) {
                return QRegularExpression(QStringLiteral(R"(\b%1\b)").arg(name)).match(argument.code).hasMatch();
            });
        };
        QStringList found;
        for (const Calls::Call &c : Calls::of(body)) {
            const std::vector<ProgramCode> arguments = callArguments(body, c.open);
            if (std::none_of(arguments.begin(), arguments.end(), namesTheLoadedChart))
                continue;
            const bool statement = c.name == QLatin1String("execute") || c.name == QLatin1String("call");
            if (statement ? !writeIn(slice(body, c.open, closing(body.code, c.open) + 1)).isEmpty() : m_writers.contains(c.name))
                found << c.name;
        }
        return found;
    }

    // A function by which a road of calls reaches the write of function i for an admission with no
    // admission's lock taken on it; "" when the lock stands before the write on every road. A road runs up
    // from the write, through the function that calls each one, to the function that asks the door or
    // names an admission picked from a list (or to one that nobody calls); it is for an admission once a
    // function on it holds the door's value. The lock is taken where a function on the road calls it (or a
    // function whose first statement it is) before the write, or before the call that leads to it.
    QString roadOutsideTheLock(size_t i) const
    {
        struct Step {
            size_t f;
            qsizetype at; // where, in f, the write or the call down the road stands
            bool forAnAdmission;
        };
        std::vector<Step> up{{i, firstWriteAt(m_functions[i].body), false}};
        std::set<std::pair<size_t, bool>> seen{{i, false}};
        while (!up.empty()) {
            const Step step = up.back();
            up.pop_back();
            const ProgramFunction &f = m_functions[step.f];
            if (noRecordOfAnAdmissionListed(f.name) || locksBefore(f.body, step.at))
                continue;
            const bool forAnAdmission = step.forAnAdmission || holdsTheDoorsValue(f);
            if (callsOne(f.body, Door) || callsOne(f.body, PickedFromList))
                return f.name;
            // A window's build() is where its events are wired: the handlers are the tops of their roads.
            if (m_callers[step.f].empty() || f.name.endsWith(QStringLiteral("::build"))) {
                if (forAnAdmission)
                    return f.name;
                continue;
            }
            for (size_t caller : m_callers[step.f]) {
                const qsizetype at = firstCallOf(m_functions[caller], f);
                if (at >= 0 && seen.insert({caller, forAnAdmission}).second)
                    up.push_back({caller, at, forAnAdmission});
            }
        }
        return {};
    }

    // Whether a stretch of code takes the admission's lock before the position. What a lambda does runs
    // where the lambda is run: a lambda written before the lock and handed to it (a revoke's steps, a
    // record's write) runs under it.
    bool locksBefore(const ProgramCode &code, qsizetype at) const
    {
        const qsizetype runFrom = lambdaAround(code.code, at);
        for (const Calls::Call &c : Calls::of(code))
            if ((c.open < at || (runFrom >= 0 && c.open > runFrom)) && (m_lockers.contains(c.name) || programLockers().contains(c.name)))
                return true;
        return false;
    }

    // Where a function first calls another, or -1 when none of its calls of that name can be that one: a
    // member's own call without an object calls a member of its own class, where the class has one of
    // the name, and a free function otherwise.
    qsizetype firstCallOf(const ProgramFunction &caller, const ProgramFunction &called) const
    {
        const QString name = called.name.section(QStringLiteral("::"), -1);
        const QString callerClass = caller.name.section(QStringLiteral("::"), 0, -2);
        const QString calledClass = called.name.section(QStringLiteral("::"), 0, -2);
        const bool ownMember = !callerClass.isEmpty() && m_members.contains(callerClass + QStringLiteral("::") + name);
        const QString &code = caller.body.code;
        for (const Calls::Call &c : Calls::of(caller.body)) {
            if (c.name != name)
                continue;
            qsizetype before = c.open - name.size();
            while (before > 0 && code[before - 1].isSpace())
                --before;
            const bool throughAnObject = before > 0 && (code[before - 1] == u'.' || code[before - 1] == u'>' || code[before - 1] == u':');
            if (throughAnObject || (ownMember ? calledClass == callerClass : calledClass.isEmpty()))
                return c.open;
        }
        return -1;
    }

    // The names of the functions that take the admission's lock: lockAdmission, and each name every
    // function of which calls it itself (a name many functions share counts only when all of them do): the
    // helpers that lock for the work they are given, and the checks that lock before they read.
    static QSet<QString> lockersAmong(const std::vector<ProgramFunction> &functions)
    {
        std::map<QString, bool> all; // by name: whether every function of it calls the lock
        for (const ProgramFunction &f : functions) {
            const auto [at, fresh] = all.emplace(f.name.section(QStringLiteral("::"), -1), true);
            at->second = at->second && callsOne(f.body, AdmissionLock);
        }
        QSet<QString> lockers{AdmissionLock};
        for (const auto &[name, locks] : all)
            if (locks)
                lockers.insert(name);
        return lockers;
    }
    static const QSet<QString> &programLockers()
    {
        static const QSet<QString> lockers = lockersAmong(programFunctions());
        return lockers;
    }

    // Where the outermost lambda that holds the position begins, or -1.
    static qsizetype lambdaAround(const QString &code, qsizetype at)
    {
        static const QRegularExpression lambda(QStringLiteral(R"(\[[&=\w\s,*]*\]\s*(\([^()]*\))?\s*(mutable\s*)?(->\s*[\w:<>,\s]+?)?\s*\{)"));
        for (auto m = lambda.globalMatch(code); m.hasNext();) {
            const auto found = m.next();
            if (found.capturedStart() > at)
                break;
            if (at < closing(code, found.capturedEnd() - 1))
                return found.capturedStart();
        }
        return -1;
    }

private:
    std::vector<ProgramFunction> m_functions;
    QSet<QString> m_lockers = lockersAmong(m_functions);
    QSet<QString> m_members = [this] {
        QSet<QString> members; // "Class::name" of every member function
        for (const ProgramFunction &f : m_functions)
            if (f.name.contains(QStringLiteral("::")))
                members.insert(f.name);
        return members;
    }();
    std::vector<std::set<size_t>> m_callers;
    std::vector<bool> m_holds, m_belowADoor, m_reachesAWrite;
    QSet<QString> m_writers; // the names of the functions that reach a write so
};

// The program's own, read once: the sources do not change while the tests run.
const ChartWriters &programWriters()
{
    static const ChartWriters writers;
    return writers;
}

TEST(ChartDoor, EveryWriteRunsWithinAWriterThatPassedTheDoor)
{
    const ChartWriters &writers = programWriters();
    const auto writes = writers.writes();
    for (const auto &[i, write] : writes) {
        const ProgramFunction &f = writers.functions()[i];
        const QString road = writers.roadPastTheDoor(i);
        EXPECT_TRUE(road.isEmpty()) << f.body.where.toStdString() << " (" << f.name.toStdString() << ") writes " << write.toStdString()
                                    << " for no chart the door handed, when called by way of " << road.toStdString()
                                    << ": take the ChartToWrite of the handler that asked the door";
    }
    EXPECT_GT(writes.size(), 40u); // the sources were read
    QSet<QString> names;
    for (const ProgramFunction &f : writers.functions())
        names.insert(f.name);
    for (const ListedFunction &n : notForTheOpenChart)
        EXPECT_TRUE(names.contains(QLatin1String(n.function))) << n.function << " is no function of the program any more";
}

// Every write for an admission runs under the admission's lock, which reads the admission as it stands and
// refuses the write once it is no longer the admission the window showed: the one place that decides it, so
// no writer can forget it. A writer takes the lock itself, or a function above it on every road takes it
// before it calls down.
TEST(GuardedWrites, EveryWriteForAnAdmissionRunsUnderTheAdmissionsLock)
{
    const ChartWriters &writers = programWriters();
    for (const auto &[i, write] : writers.writes()) {
        const ProgramFunction &f = writers.functions()[i];
        const QString road = writers.roadOutsideTheLock(i);
        EXPECT_TRUE(road.isEmpty()) << f.body.where.toStdString() << " (" << f.name.toStdString() << ") writes " << write.toStdString()
                                    << " with no admission's lock taken, when called by way of " << road.toStdString()
                                    << ": take lockAdmission first in the write's transaction";
    }
    QSet<QString> names;
    for (const ProgramFunction &f : writers.functions())
        names.insert(f.name);
    for (const ListedFunction &n : noRecordOfAnAdmission)
        EXPECT_TRUE(names.contains(QLatin1String(n.function))) << n.function << " is no function of the program any more";
}

// What a check of the roads finds in made-up sources: each write that `road` finds a road to, as "writer by
// way of function".
QStringList writesByRoadIn(const QString &cpp, QString (ChartWriters::*road)(size_t) const)
{
    const ChartWriters writers(functionsIn(QStringLiteral("case.cpp"), cpp));
    QStringList found;
    for (const auto &[i, write] : writers.writes())
        if (const QString top = (writers.*road)(i); !top.isEmpty())
            found << writers.functions()[i].name + QStringLiteral(" by way of ") + top;
    return found;
}

// Made-up sources for a check, and what it finds in them, "" for nothing: in `cpp`, DOOR asks the door for
// `chart` and WRITE stands for an insert for `id`.
struct MadeUpCase {
    const char *name;
    const char *cpp;
    const char *found;
};

template <std::size_t N>
void expectFoundIn(const MadeUpCase (&cases)[N], const std::function<QStringList(const QString &)> &find)
{
    const QString write = QStringLiteral(R"c(cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IdNum) VALUES (?)"), {id});)c");
    const QString door = QStringLiteral("const auto chart = chartToWrite(*this); if (!chart) return; ");
    for (const MadeUpCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cpp = QString::fromUtf8(c.cpp).replace(QStringLiteral("DOOR"), door).replace(QStringLiteral("WRITE"), write);
        EXPECT_EQ(find(cpp).join(u';').toStdString(), c.found);
    }
}

TEST(GuardedWrites, TheCheckFindsAWriteForAnAdmissionOutsideItsLock)
{
    const MadeUpCase cases[] = {
        {"theWriterLocks",
         R"(void frmNotes::Save_Click() { DOOR saveNote(*chart); }
            void saveNote(const ChartToWrite &chart) { db::Transaction t(cn); lockAdmission(chart); const QString id = chart.idNum(); WRITE })",
         ""},
        {"theWriterLocksAfterItWrites",
         R"(void frmNotes::Save_Click() { DOOR saveNote(*chart); }
            void saveNote(const ChartToWrite &chart) { db::Transaction t(cn); const QString id = chart.idNum(); WRITE lockAdmission(chart); })",
         "saveNote by way of frmNotes::Save_Click"},
        {"noLockAtAll",
         R"(void frmNotes::Save_Click() { DOOR saveNote(*chart); }
            void saveNote(const ChartToWrite &chart) { const QString id = chart.idNum(); WRITE })",
         "saveNote by way of frmNotes::Save_Click"},
        {"theCallerLocksBeforeItCallsDown",
         R"(void frmNotes::Save_Click() { DOOR db::Transaction t(cn); lockAdmission(*chart); saveLines(*chart); }
            void saveLines(const ChartToWrite &chart) { saveLine(chart.idNum()); }
            void saveLine(const QString &id) { WRITE })",
         ""},
        {"theCallerLocksAfterItCalledDown",
         R"(void frmNotes::Save_Click() { DOOR db::Transaction t(cn); saveLines(*chart); lockAdmission(*chart); }
            void saveLines(const ChartToWrite &chart) { saveLine(chart.idNum()); }
            void saveLine(const QString &id) { WRITE })",
         "saveLine by way of frmNotes::Save_Click"},
        {"aRecordWrittenBackOverTheLoaded",
         R"(void frmNotes::Save_Click() { DOOR writeOverLoaded(*chart, m_loaded, [&] { return read(); }, [&] { saveNote(chart->idNum()); }); }
            void saveNote(const QString &id) { WRITE })",
         ""},
        {"aRevokesStepsHandedToTheLock",
         R"(void frmNotes::Revoke_Click() { DOOR CheckedRevoke<int> steps; steps.revoke = [&] { revokeNote(chart->idNum()); }; checkedRevoke(*chart, steps); }
            void revokeNote(const QString &id) { WRITE })",
         ""},
        {"aLambdaOfAFunctionThatNeverLocks",
         R"(void frmNotes::Revoke_Click() { DOOR const auto revoke = [&] { revokeNote(chart->idNum()); }; revoke(); }
            void revokeNote(const QString &id) { WRITE })",
         "revokeNote by way of frmNotes::Revoke_Click"},
        {"oneRoadLockedAndOneNot",
         R"(void frmNotes::Save_Click() { DOOR db::Transaction t(cn); lockAdmission(*chart); saveNote(*chart); }
            void frmNotes::Copy_Click() { DOOR saveNote(*chart); }
            void saveNote(const ChartToWrite &chart) { const QString id = chart.idNum(); WRITE })",
         "saveNote by way of frmNotes::Copy_Click"},
        {"anAdmissionPickedFromAList",
         R"(void frmList::Save_Click() { saveNote(AdmissionToWrite::pickedFromList(m_id)); }
            void saveNote(const AdmissionToWrite &admission) { const QString id = admission.idNum(); WRITE })",
         "saveNote by way of frmList::Save_Click"},
        {"theUsersOwnPrintRows",
         R"(void frmNotes::Print_Click() { DOOR saveLabRequestFormLine(chart->idNum()); }
            void saveLabRequestFormLine(const QString &id) { WRITE })",
         ""},
        {"aWriteForNoAdmission", R"(void frmCounters::Save_Click() { setCounter(next()); }
            void setCounter(const QString &id) { WRITE })",
         ""},
    };
    expectFoundIn(cases, [](const QString &cpp) { return writesByRoadIn(cpp, &ChartWriters::roadOutsideTheLock); });
}

// What the check finds in made-up sources: each write a call can reach with no door's value held, as
// "writer by way of caller".
QStringList writesPastTheDoorIn(const QString &cpp)
{
    return writesByRoadIn(cpp, &ChartWriters::roadPastTheDoor);
}

// A write is a statement that inserts, updates, deletes or merges, or the call of a procedure whose
// embedded stand-in writes (or that has none): found in a writer that a handler reaches without the door,
// passed in one that takes the door's value.
TEST(ChartDoor, TheCheckTellsAWriteByItsStatementOrProcedure)
{
    const struct {
        const char *name;
        const char *code; // the writer's body, with `id` the admission
        bool writes;
    } cases[] = {
        {"insert", R"c(cn.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IdNum, Note) VALUES (?, ?)"), {id, note});)c", true},
        {"update", R"c(cn.execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Note = ? WHERE IdNum = ?"), {note, id});)c", true},
        {"delete", R"c(cn.execute(QStringLiteral("DELETE FROM STATION..tbNurseNotes WHERE IdNum = ?"), {id});)c", true},
        {"merge", R"c(cn.execute(QStringLiteral("MERGE STATION..tbNurseNotes AS t USING (SELECT ? AS IdNum) AS s ON t.IdNum = s.IdNum )c"
                  R"c(WHEN NOT MATCHED THEN INSERT (IdNum) VALUES (s.IdNum);"), {id});)c",
         true},
        {"select", R"c(return cn.execute(QStringLiteral("SELECT Note FROM STATION..tbNurseNotes WHERE IdNum = ?"), {id});)c", false},
        {"writingProcedure", R"c(cn.call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), {id, note});)c", true},
        {"readingProcedure", R"c(return cn.call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {id});)c", false},
        {"procedureWithNoStandIn", R"c(cn.call(QStringLiteral("STATION..sp_Nurse_NoSuchProcedure"), {id});)c", true},
        {"aQuestionThatBeginsLikeAStatement", R"c(return ask(tr("Delete this note?"));)c", false},
    };
    const QString bare = QStringLiteral("void frmNotes::Save_Click() { keep(loadedChart().idNum, text()); }\n"
                                        "QVariant keep(const QString &id, const QString &note) { %1 }");
    const QString behindTheDoor =
        QStringLiteral("void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; keep(*chart, text()); }\n"
                       "QVariant keep(const ChartToWrite &chart, const QString &note) { const QString id = chart.idNum(); %1 }");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString code = QLatin1String(c.code);
        EXPECT_EQ(writesPastTheDoorIn(bare.arg(code)).join(u';').toStdString(), c.writes ? "keep by way of frmNotes::Save_Click" : "");
        EXPECT_EQ(writesPastTheDoorIn(behindTheDoor.arg(code)).join(u';').toStdString(), "");
    }
}

// A write passes when every road of calls to it passes a function that holds the door's value, however
// deep or recursive, and is found, with a road round the door, when one does not.
TEST(ChartDoor, TheCheckFindsAWriteThatARoadReachesWithoutTheDoor)
{
    const MadeUpCase cases[] = {
        {"theHandlerHandsTheDoorsValueToTheWriter",
         R"(void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; saveNote(*chart); }
            void saveNote(const ChartToWrite &chart) { const QString id = chart.idNum(); WRITE }
            void saveNote(const AdmissionToWrite &admission) { const QString id = admission.idNum(); WRITE })",
         ""},
        {"aBareWriterCalledByAHandlerThatNeverAsks",
         R"(void frmNotes::Save_Click() { saveNote(loadedChart().idNum); }
            void saveNote(const QString &id) { WRITE })",
         "saveNote by way of frmNotes::Save_Click"},
        {"aWriteTwoCallsBelowTheDoor",
         R"(void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; saveLines(rows()); }
            void saveLines(const QStringList &rows) { for (const QString &id : rows) saveLine(id); }
            void saveLine(const QString &id) { WRITE })",
         ""},
        {"oneRoadWithTheDoorAndOneWithout",
         R"(void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; saveLines(rows()); }
            void frmNotes::Copy_Click() { saveLines(copied()); }
            void saveLines(const QStringList &rows) { for (const QString &id : rows) saveLine(id); }
            void saveLine(const QString &id) { WRITE })",
         "saveLine by way of frmNotes::Copy_Click"},
        {"aWriterNobodyCallsByName", R"(void saveNote(const QString &id) { WRITE })", "saveNote by way of saveNote"},
        {"aWriteListedForNoOpenChart",
         R"(void frmCounters::Save_Click() { setAssessmentCounter(next()); }
            void setAssessmentCounter(const QString &id) { WRITE })",
         ""},
        {"aRecursionBelowTheDoor",
         R"(void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; saveTree(root()); }
            void saveTree(const Node &node) { for (const Node &child : node.children) saveBranch(child); }
            void saveBranch(const Node &node) { const QString id = node.id; WRITE saveBranch(node.left); saveTree(node); })",
         ""},
        {"aRecursionNoDoorStandsBefore",
         R"(void frmNotes::Save_Click() { saveTree(root()); }
            void saveTree(const Node &node) { for (const Node &child : node.children) saveBranch(child); }
            void saveBranch(const Node &node) { const QString id = node.id; WRITE saveTree(node); })",
         "saveBranch by way of frmNotes::Save_Click"},
        {"aCycleNobodyEntersBesideTheDoor",
         R"(void frmNotes::Save_Click() { const auto chart = chartToWrite(*this); if (!chart) return; saveNote(chart->idNum()); }
            void saveNote(const QString &id) { WRITE }
            void retryFirst(const QString &id) { retrySecond(id); saveNote(id); }
            void retrySecond(const QString &id) { retryFirst(id); })",
         "saveNote by way of retryFirst"},
    };
    expectFoundIn(cases, writesPastTheDoorIn);
}

// A function that asked the door writes for the chart the door handed it, never for loadedChart(): the
// door's answer is the patient the write is for.
TEST(ChartDoor, AWriterThatAskedTheDoorWritesForTheChartItWasHanded)
{
    const ChartWriters &writers = programWriters();
    int holders = 0;
    for (size_t i = 0; i < writers.functions().size(); ++i) {
        const ProgramFunction &f = writers.functions()[i];
        holders += ChartWriters::holdsTheDoorsValue(f);
        const QStringList calls = writers.writesForTheLoadedChart(i);
        EXPECT_TRUE(calls.isEmpty()) << f.body.where.toStdString() << " (" << f.name.toStdString() << ") asks the door, then writes for "
                                     << "loadedChart() through " << calls.join(QStringLiteral(", ")).toStdString()
                                     << ": write for the ChartToWrite the door handed";
    }
    EXPECT_GT(holders, 40); // the sources were read
}

// What that check finds in made-up sources: each function that asked the door and writes for
// loadedChart() anyway, as "function by way of call".
QStringList writesForTheLoadedChartIn(const QString &cpp)
{
    const ChartWriters writers(functionsIn(QStringLiteral("case.cpp"), cpp));
    QStringList found;
    for (size_t i = 0; i < writers.functions().size(); ++i)
        for (const QString &call : writers.writesForTheLoadedChart(i))
            found << writers.functions()[i].name + QStringLiteral(" by way of ") + call;
    return found;
}

TEST(ChartDoor, TheCheckFindsAWriteForTheLoadedChartAfterTheDoor)
{
    const MadeUpCase cases[] = {
        {"handedOnToAWriter",
         R"(void frmNotes::Save_Click() { DOOR saveNote(loadedChart().idNum); }
            void saveNote(const QString &id) { WRITE })",
         "frmNotes::Save_Click by way of saveNote"},
        {"handedOnUnderAName",
         R"(void frmNotes::Save_Click() { DOOR const QString admission = Trim(loadedChart().idNum); saveLines(admission, rows()); }
            void saveLines(const QString &id, const QStringList &rows) { for (const QString &r : rows) saveLine(id, r); }
            void saveLine(const QString &id, const QString &row) { WRITE })",
         "frmNotes::Save_Click by way of saveLines"},
        {"writtenByTheFunctionItself",
         R"(void frmNotes::Save_Click() { DOOR cn.execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Note = ? WHERE IdNum = ?"), {note(), loadedChart().idNum}); })",
         "frmNotes::Save_Click by way of execute"},
        {"aWriterThatTakesTheChart",
         R"(void saveNote(const ChartToWrite &chart, const QString &text) { const QString id = loadedChart().idNum; WRITE }
            void frmNotes::Save_Click() { DOOR saveNote(*chart, text()); })",
         "saveNote by way of execute"},
        {"theChartTheDoorHanded",
         R"(void frmNotes::Save_Click() { DOOR saveNote(chart->idNum()); }
            void saveNote(const QString &id) { WRITE })",
         ""},
        {"theLoadedChartOnlyRead",
         R"(void frmNotes::Save_Click() { DOOR if (isCleared(loadedChart().idNum)) return; saveNote(chart->idNum()); }
            bool isCleared(const QString &id) { return !cn.execute(QStringLiteral("SELECT 1 FROM STATION..tbCleared WHERE IdNum = ?"), {id}).eof(); }
            void saveNote(const QString &id) { WRITE })",
         ""},
        {"noDoorAsked", // the other check's case: a road round the door
         R"(void frmNotes::Save_Click() { saveNote(loadedChart().idNum); }
            void saveNote(const QString &id) { WRITE })",
         ""},
    };
    expectFoundIn(cases, writesForTheLoadedChartIn);
}

// An admission picked from a list is named only where a write is listed as being for no open chart: it is
// not a way round the door.
TEST(ChartDoor, OnlyTheWritesForNoOpenChartNameAnAdmissionOfTheirOwn)
{
    for (const ProgramFunction &f : programFunctions()) {
        if (callsOne(f.body, PickedFromList) && !f.name.endsWith(QStringLiteral("::") + PickedFromList)) {
            EXPECT_TRUE(notForTheOpenChartListed(f.name)) << f.body.where.toStdString() << " (" << f.name.toStdString()
                                                          << ") names an admission picked from a list";
        }
    }
}

} // namespace
} // namespace caretide::test
