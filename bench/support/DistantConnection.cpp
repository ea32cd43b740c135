#include "support/DistantConnection.h"

#include <thread>
#include <utility>

namespace caretide::bench {

namespace {

// The nested transaction commands come to run() as texts; these stand for them, and run() passes each
// to the connection beneath as the same step of its own nesting.
const QString SaveMark = QStringLiteral("\x1f" "save");
const QString ReleaseMark = QStringLiteral("\x1f" "release");
const QString RollbackMark = QStringLiteral("\x1f" "rollback");

// A sleep oversleeps by tens of microseconds, more on a busy machine; the last stretch is spun instead.
constexpr std::chrono::microseconds Spun{150};

} // namespace

DistantConnection::DistantConnection(std::unique_ptr<db::Connection> near, std::chrono::nanoseconds roundTrip)
    : m_near(std::move(near)), m_roundTrip(roundTrip), m_trace(qEnvironmentVariableIsSet("CARETIDE_BENCH_TRACE"))
{
    setCommandTimeout(m_near->commandTimeout());
}

DistantConnection::~DistantConnection() = default;

void DistantConnection::crossNetwork(int roundTrips)
{
    m_roundTrips += roundTrips;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + m_roundTrip * roundTrips;
    if (m_roundTrip * roundTrips > Spun)
        std::this_thread::sleep_until(until - Spun);
    while (Clock::now() < until) {
    }
}

db::Recordset DistantConnection::run(const QString &sql, const QVariantList &params)
{
    // Inside the benchmark's envelope the first nesting is the action's own transaction: at the hospital
    // it is the outermost, begun in one round trip and ended in two.
    const bool actionsOwn = m_inEnvelope && m_nesting == 1;
    if (sql == SaveMark) {
        ++m_nesting;
        crossNetwork();
        m_near->beginTransaction();
        return {};
    }
    if (sql == RollbackMark) {
        crossNetwork(actionsOwn ? 2 : 1);
        m_near->rollbackTransaction(); // beneath, that ends the nested transaction whole
        m_rolledBack = true;
        return {};
    }
    if (sql == ReleaseMark) {
        --m_nesting;
        if (!std::exchange(m_rolledBack, false)) {
            if (actionsOwn)
                crossNetwork(2);
            m_near->commitTransaction();
        }
        return {};
    }
    crossNetwork();
    if (m_trace)
        qInfo("statement: %s [%s]", qPrintable(sql.simplified().left(200)), qPrintable(QVariant(params).toStringList().join(u',')));
    return m_near->execute(sql, params);
}

db::Recordset DistantConnection::runProcedure(const QString &procedure, const QVariantList &args)
{
    crossNetwork();
    if (m_trace)
        qInfo("procedure: %s [%s]", qPrintable(procedure), qPrintable(QVariant(args).toStringList().join(u',')));
    return m_near->call(procedure, args);
}

void DistantConnection::applyCommandTimeout(int seconds)
{
    m_near->setCommandTimeout(seconds);
}

void DistantConnection::beginOuter()
{
    m_inEnvelope = std::exchange(m_envelopeNext, false);
    m_nesting = 0;
    if (!m_inEnvelope)
        crossNetwork();
    m_near->beginTransaction();
}

void DistantConnection::commitOuter()
{
    if (!std::exchange(m_inEnvelope, false))
        crossNetwork(2);
    m_near->commitTransaction();
}

void DistantConnection::rollbackOuter()
{
    if (!std::exchange(m_inEnvelope, false))
        crossNetwork(2);
    m_near->rollbackTransaction();
}

QString DistantConnection::savepointSql(const QString &) const
{
    return SaveMark;
}

QString DistantConnection::releaseSql(const QString &) const
{
    return ReleaseMark;
}

QString DistantConnection::rollbackToSql(const QString &) const
{
    return RollbackMark;
}

} // namespace caretide::bench
