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
    {"frmPostDiet::Save_Diet", "appends a diet order and its log line"},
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

const QString AdmissionLock = QStringLiteral("lockAdmission");
const QString RowLock = QStringLiteral("WITH (UPDLOCK, HOLDLOCK)");

// What the calls of the program do, found by name in the function bodies of the sources.
class Calls {
public:
    Calls()
    {
        for (const auto &[name, body] : functionBodies())
            m_calls.emplace(name, of(body));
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
        if (c.name == QLatin1String("execute") || c.name == QLatin1String("call"))
            return true;
        const auto [first, last] = m_calls.equal_range(c.name);
        if (first == last)
            return false;
        for (auto body = first; body != last; ++body)
            if (!decide(body, m_runs, [this](const std::vector<Call> &calls) {
                    return std::any_of(calls.begin(), calls.end(), [this](const Call &inner) { return runsStatements(inner); });
                }))
                return false;
        return true;
    }

    // Whether the first statement a call runs is the admission's lock.
    bool locksFirst(const Call &c)
    {
        const auto [first, last] = m_calls.equal_range(c.name);
        for (auto body = first; body != last; ++body)
            if (decide(body, m_locks, [this](const std::vector<Call> &calls) { return lockComesFirst(calls); }))
                return true;
        return false;
    }

    // In a stretch of code, the lock taken before any other statement: "" when the first statement is
    // the admission's lock or a row lock, else what runs first (or that nothing locks).
    QString whatRunsBeforeTheLock(const ProgramCode &code)
    {
        for (const Call &c : of(code)) {
            if (c.name == AdmissionLock || locksFirst(c))
                return {};
            if (c.name == QLatin1String("execute") || c.name == QLatin1String("call"))
                return code.literalsOfCall(c.open).contains(RowLock) ? QString() : QStringLiteral("a statement of its own");
            if (runsStatements(c))
                return c.name + QStringLiteral("()");
        }
        return QStringLiteral("nothing: it takes no lock");
    }

private:
    using Body = std::multimap<QString, std::vector<Call>>::const_iterator;

    // A body's answer, worked out once; a call that comes back to a body being worked out decides nothing.
    static bool decide(Body body, std::map<const void *, bool> &known, const std::function<bool(const std::vector<Call> &)> &work)
    {
        const void *key = &body->second;
        if (const auto found = known.find(key); found != known.end())
            return found->second;
        known[key] = false;
        return known[key] = work(body->second);
    }

    bool lockComesFirst(const std::vector<Call> &calls)
    {
        for (const Call &c : calls) {
            if (c.name == AdmissionLock || locksFirst(c))
                return true;
            if (runsStatements(c))
                return false;
        }
        return false;
    }

    std::multimap<QString, std::vector<Call>> m_calls;
    std::map<const void *, bool> m_runs, m_locks;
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
        if (isUnguarded(scope.function))
            continue;
        const QString before = calls.whatRunsBeforeTheLock(scope);
        EXPECT_TRUE(before.isEmpty()) << scope.where.toStdString() << " (" << scope.function.toStdString()
                                      << "): before the lock runs " << before.toStdString();
    }
    // The list of the unguarded stays true to the sources.
    for (const Unguarded &u : unguarded)
        EXPECT_TRUE(seen.contains(QLatin1String(u.function))) << u.function << " opens no transaction any more";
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

} // namespace
} // namespace caretide::test
