#include "platform/db/Connection.h"

#include "platform/ProgramEnd.h"
#include "platform/db/DbError.h"

#include <utility>

namespace caretide::db {

namespace {

// Every date the layer reads back is a local time. With TZ unset, the C library looks at the zone file
// again on every conversion, a file-system call for each date read; naming the system's zone file lets
// it read the file once. As with TZ set by hand, a zone changed while the program runs is seen at its
// next start.
void readZoneFileOnce()
{
    static const bool done = [] {
        if (!qEnvironmentVariableIsSet("TZ"))
            qputenv("TZ", ":/etc/localtime");
        return true;
    }();
    Q_UNUSED(done);
}

WaitObserver &waitObserver()
{
    static WaitObserver observer;
    return observer;
}

CallObserver callObserver = nullptr;

} // namespace

void setCallObserver(CallObserver observer)
{
    callObserver = observer;
}

WaitObserver setWaitObserver(WaitObserver observer)
{
    return std::exchange(waitObserver(), std::move(observer));
}

// One statement (or transaction step) under way: when the outermost one ends, a wait it began is over.
// A stop from outside cuts it short where it stands (a lock wait may last minutes): nothing of what it
// had not committed is written.
class Connection::Running {
public:
    explicit Running(Connection &connection) : m_connection(connection) { ++m_connection.m_running; }
    ~Running()
    {
        if (--m_connection.m_running > 0 || !m_connection.m_waiting)
            return;
        m_connection.m_waiting = false;
        if (const WaitObserver &observer = waitObserver())
            observer(false);
    }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    Connection &m_connection;
    StoppableWork m_stoppable;
};

void Connection::statementWaits()
{
    if (m_waiting || m_running == 0)
        return;
    m_waiting = true;
    if (const WaitObserver &observer = waitObserver())
        observer(true);
}

Connection::Connection()
{
    readZoneFileOnce();
}

Connection::~Connection() = default;

Recordset Connection::execute(const QString &sql, const QVariantList &params)
{
    ++m_statementsRun;
    Running running(*this);
    return run(sql, params);
}

Recordset Connection::call(const QString &procedure, const QVariantList &args)
{
    ++m_statementsRun;
    Running running(*this);
    if (callObserver)
        callObserver(procedure, args.size());
    Recordset result = runProcedure(procedure, args);
    result.setSource(procedure);
    return result;
}

void Connection::setCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    applyCommandTimeout(seconds);
}

void Connection::beginTransaction()
{
    Running running(*this);
    if (m_depth == 0)
        beginOuter();
    else
        run(savepointSql(QStringLiteral("caretide_%1").arg(m_depth)), {});
    ++m_depth;
}

void Connection::commitTransaction()
{
    Running running(*this);
    if (m_depth == 0)
        throw DbError(dberrors::NoTransaction, QStringLiteral("No transaction is active."));
    if (m_depth > 1) {
        --m_depth;
        const QString release = releaseSql(QStringLiteral("caretide_%1").arg(m_depth));
        if (!release.isEmpty())
            run(release, {});
        return;
    }
    // Whatever the commit's outcome, the transaction is over: a commit that fails is rolled back here,
    // so that nothing of it is written later by the next statement or transaction of this connection.
    m_depth = 0;
    try {
        commitOuter();
    } catch (...) {
        try {
            rollbackOuter();
        } catch (...) {
            // The commit's own failure is the one to report.
        }
        throw;
    }
}

void Connection::rollbackTransaction()
{
    Running running(*this);
    if (m_depth == 0)
        throw DbError(dberrors::NoTransaction, QStringLiteral("No transaction is active."));
    --m_depth;
    if (m_depth == 0) {
        rollbackOuter();
    } else {
        const QString name = QStringLiteral("caretide_%1").arg(m_depth);
        run(rollbackToSql(name), {});
        const QString release = releaseSql(name);
        if (!release.isEmpty())
            run(release, {});
    }
}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_connection.beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_connection.rollbackTransaction();
    } catch (...) {
        // A destructor must not throw; the failure that brought us here is already on its way.
    }
}

void Transaction::commit()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.commitTransaction();
}

void Transaction::rollback()
{
    if (!m_open)
        return;
    m_open = false;
    m_connection.rollbackTransaction();
}

} // namespace caretide::db
