// Many stations write to one server. A write that depends on what a window read checks it again inside
// its transaction, and every such transaction takes the admission's lock before anything else (one lock
// order, so two stations never wait on each other in a cycle); a read that locks holds its update lock to
// the commit. The embedded database drops table hints and serialises writers, so no test that runs the
// program can see a lock missing on the hospital's server: these read the sources.
#include "support/ProgramStatements.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace caretide::test {
namespace {

// The transactions that depend on nothing a window read earlier, and so take no lock of their own: the
// function they are opened in, and why.
struct Unguarded {
    const char *function;
    const char *why;
};
const Unguarded unguarded[] = {
    {"ChargeSlipCounter::takeCreditMemo", "a counter raised by its own update before it is read back"},
    {"DrugItem::AppendStockCard", "appends a stock-card line inside the caller's transaction, which holds the locks"},
    {"Take_ChargeSlipNumber", "a counter raised by its own update before it is read back"},
    {"frmChargeSlipVerification::Save_NextChargeSlip", "sets the station's counter past every number used, read in the same transaction"},
    {"frmCharge::Post_PackageItems", "appends the stock-card lines of a package under the charge's new slip"},
    {"writeAssessment", "writes a new assessment under a number taken by its own update"},
    {"frmTranscription::Save_Transcriptions", "sends new notes under a number taken by its own update"},
    {"saveNurseNote", "appends a new note"},
    {"saveVitalSigns", "appends a new reading"},
    {"revokeTakeHomeRequest", "its update's own WHERE decides, by the rows it changed: a request no longer pending stays as it is"},
    {"rebuildCreditMemoLines", "rewrites the user's own print lines of a credit memo"},
    {"reprintLabRequestForm", "rewrites the user's own print work rows"},
    {"frmFinal::mshflexHeart_DblClick", "rewrites the user's own print work rows"},
    {"frmFinal::viewRadiologyResult", "rewrites the user's own print work rows"},
    {"frmAutoPrint::Print_RadiologyResult", "rewrites the user's own print work rows"},
};

bool isUnguarded(const QString &function)
{
    for (const Unguarded &u : unguarded)
        if (function == QLatin1String(u.function))
            return true;
    return false;
}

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
        if (isUnguarded(scope.function) || scope.function == RowRecordWrite)
            continue;
        const QString before = calls.whatRunsBeforeTheLock(scope);
        EXPECT_TRUE(before.isEmpty()) << scope.where.toStdString() << " (" << scope.function.toStdString()
                                      << "): before the lock runs " << before.toStdString();
    }
    // The list of the unguarded stays true to the sources.
    for (const Unguarded &u : unguarded)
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

} // namespace
} // namespace caretide::test
