#include "platform/db/OdbcConnection.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"

#include <QRegularExpression>
#include <QStringList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <algorithm>
#include <atomic>
#include <sql.h>
#include <sqlext.h>

namespace caretide::db {

namespace {

// What the server says of a failure, record by record, and whether it gave up waiting for another
// connection: a deadlock victim (1205, SQLSTATE 40001), a lock request time-out (1222), or the
// statement's own time-out (HYT00), which a statement blocked by another station's lock reaches. Qt's
// driver asks for ODBC 2 behaviour, where the time-out's SQLSTATE reads S1T00.
const QStringList lockConflictStates = {QStringLiteral("40001"), QStringLiteral("HYT00"), QStringLiteral("S1T00")};

struct Diagnostics {
    QString text;
    long number = -1;
    bool lockConflict = false;
};

QString textOf(const SQLWCHAR *chars, qsizetype size)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(chars), size);
}

Diagnostics diagnosticsOf(SQLSMALLINT handleType, SQLHANDLE handle)
{
    Diagnostics found;
    for (SQLSMALLINT record = 1; handle; ++record) {
        SQLWCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLWCHAR message[1024] = {};
        constexpr auto room = static_cast<SQLSMALLINT>(std::size(message));
        SQLINTEGER native = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, record, state, &native, message, room, &length)))
            break;
        const QString line = textOf(message, std::clamp<qsizetype>(length, 0, room - 1));
        if (!line.isEmpty() && !found.text.contains(line))
            found.text += (found.text.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        const QString sqlState = textOf(state, SQL_SQLSTATE_SIZE);
        if (native == 1205 || native == 1222 || lockConflictStates.contains(sqlState)) {
            found.lockConflict = true;
            found.number = native;
        } else if (found.number <= 0 && !found.lockConflict) {
            found.number = native;
        }
    }
    return found;
}

[[noreturn]] void fail(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool ok = false;
    const long number = error.nativeErrorCode().toLong(&ok);
    throw DbError(ok ? number : -1, text);
}

SQLHANDLE handleOf(const QVariant &handle)
{
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return nullptr;
    return *static_cast<const SQLHANDLE *>(handle.constData());
}

// A statement's failure as Qt's driver reports it, told apart where it gave up waiting for another
// connection (Qt's driver keeps neither the SQLSTATE nor every record's number).
[[noreturn]] void fail(const QSqlQuery &query)
{
    const Diagnostics diagnostics = diagnosticsOf(SQL_HANDLE_STMT, handleOf(query.result()->handle()));
    if (diagnostics.lockConflict)
        throw DbError::lockConflict(diagnostics.number, diagnostics.text);
    fail(query.lastError());
}

QVariant bindable(const QVariant &value)
{
    // The ODBC driver needs a type even for NULL.
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return value;
}

// Qt's ODBC driver has no call for a statement's time-out: it is set on the statement's own handle,
// between prepare and execute. A driver that cannot time statements out keeps its own behaviour.
void applyQueryTimeout(const QSqlQuery &query, int seconds)
{
    if (SQLHANDLE statement = handleOf(query.result()->handle()))
        SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(seconds, 0))),
                       SQL_IS_UINTEGER);
}

} // namespace

OdbcConnection::OdbcConnection(QString name, QString connectionString)
    : m_name(std::move(name)), m_connectionString(std::move(connectionString))
{
}

OdbcConnection::~OdbcConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QString OdbcConnection::withoutPassword(const QString &connectionString)
{
    static const QRegularExpression password(QStringLiteral(R"((^|;)\s*(PWD|Password)\s*=\s*(\{[^}]*\}|[^;]*);?)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString cleaned = connectionString;
    cleaned.replace(password, QStringLiteral("\\1"));
    return cleaned;
}

std::unique_ptr<OdbcConnection> OdbcConnection::open(const QString &connectionString, const QString &user,
                                                     const QString &password)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("caretide-odbc-%1").arg(++counter);
    const QString clean = withoutPassword(connectionString);
    std::unique_ptr<OdbcConnection> connection(new OdbcConnection(name, clean));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    if (!db.isValid())
        throw DbError(dberrors::CannotOpen, QStringLiteral("The ODBC driver of Qt is not installed (libqt6sql6-odbc)."));
    db.setDatabaseName(clean);
    if (!user.isEmpty())
        db.setUserName(user);
    if (!password.isEmpty())
        db.setPassword(password);
    if (!db.open())
        fail(db.lastError());
    if (db.driver()->dbmsType() == QSqlDriver::MSSqlServer) {
        // The program's guarded writes decide by the affected-row count, which SQL Server reports only
        // with NOCOUNT off; a server whose default user options turn it on would make every such write
        // look refused. The counts of a procedure's inner statements are drained with its results.
        QSqlQuery counts(db);
        if (!counts.exec(QStringLiteral("SET NOCOUNT OFF")))
            fail(counts);
    }
    return connection;
}

Recordset OdbcConnection::run(const QString &sql, const QVariantList &params)
{
    return runBatch(sql, params, Answer::LastResultSet);
}

// A procedure answers with its first result set, as the hospital's procedures are read: whatever
// statements it runs after that (a log line, a count) are drained for their errors, not returned.
Recordset OdbcConnection::runProcedure(const QString &procedure, const QVariantList &args)
{
    return runBatch(sqlServerCallText(procedure, static_cast<int>(args.size())), args, Answer::FirstResultSet);
}

Recordset OdbcConnection::runBatch(const QString &sql, const QVariantList &params, Answer answer)
{
    endAbandonedTransaction();
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query);
    for (const QVariant &value : params)
        query.addBindValue(bindable(value));
    applyQueryTimeout(query, commandTimeout());
    // The server may keep a statement waiting on another station's lock, and nothing tells a wait from
    // work: every statement counts as one that may wait.
    statementWaits();
    if (!query.exec())
        fail(query);

    Recordset result;
    bool answered = false;
    do {
        if (query.isSelect()) {
            // Every result set is fetched to its end, so that an error raised among its rows is seen.
            const QSqlRecord record = query.record();
            QStringList fields;
            for (int c = 0; c < record.count(); ++c)
                fields << record.fieldName(c);
            std::vector<Recordset::Row> rows;
            while (query.next()) {
                Recordset::Row row;
                row.reserve(record.count());
                for (int c = 0; c < record.count(); ++c) {
                    const QVariant v = query.value(c);
                    row.push_back(v.isNull() ? QVariant() : v);
                }
                rows.push_back(std::move(row));
            }
            if (query.lastError().isValid())
                fail(query);
            if (!answered || answer == Answer::LastResultSet)
                result = Recordset(std::move(fields), std::move(rows));
            answered = true;
        } else if (query.numRowsAffected() >= 0) {
            m_rowsAffected = query.numRowsAffected();
        }
    } while (query.nextResult());
    // A later result that fails (a procedure's error after its first result, the second statement of a
    // batch) ends the loop above; Qt's driver reports it only here.
    if (query.lastError().isValid())
        fail(query);
    return result;
}

namespace {

// The connection's own ODBC handle, on which its transactions begin and end. Qt's driver counts a commit
// that succeeds with information (SQL_SUCCESS_WITH_INFO) as failed, and after a failed commit leaves the
// connection in manual-commit mode, where the next statements would join a transaction nobody commits.
SQLHDBC connectionHandle(const QString &name)
{
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    SQLHANDLE connection = db.isOpen() ? handleOf(db.driver()->handle()) : nullptr;
    if (!connection)
        throw DbError(dberrors::CannotOpen, QStringLiteral("The connection to the hospital database is closed."));
    return connection;
}

[[noreturn]] void failOn(SQLHDBC connection, const QString &what)
{
    const Diagnostics diagnostics = diagnosticsOf(SQL_HANDLE_DBC, connection);
    if (diagnostics.lockConflict)
        throw DbError::lockConflict(diagnostics.number, diagnostics.text);
    throw DbError(diagnostics.number, diagnostics.text.isEmpty() ? what : diagnostics.text);
}

bool setAutocommit(SQLHDBC connection, bool on)
{
    const auto value = static_cast<SQLULEN>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
    return SQL_SUCCEEDED(SQLSetConnectAttr(connection, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(value), SQL_IS_UINTEGER));
}

} // namespace

void OdbcConnection::endAbandonedTransaction()
{
    if (m_rollbackPending && transactionDepth() == 0)
        rollbackOuter();
}

void OdbcConnection::beginOuter()
{
    endAbandonedTransaction();
    const SQLHDBC connection = connectionHandle(m_name);
    if (!setAutocommit(connection, false))
        failOn(connection, QStringLiteral("Unable to begin transaction"));
}

void OdbcConnection::commitOuter()
{
    const SQLHDBC connection = connectionHandle(m_name);
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, connection, SQL_COMMIT)))
        failOn(connection, QStringLiteral("Unable to commit transaction"));
    // Written. Should autocommit not come back on, the next statement brings it back first.
    m_rollbackPending = !setAutocommit(connection, true);
}

void OdbcConnection::rollbackOuter()
{
    const SQLHDBC connection = connectionHandle(m_name);
    // Autocommit goes back on only once nothing is left open: switched on over an open transaction, the
    // driver would commit it. Until it is back, the next statement tries again first.
    m_rollbackPending = true;
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, connection, SQL_ROLLBACK)))
        failOn(connection, QStringLiteral("Unable to roll back transaction"));
    if (!setAutocommit(connection, true))
        failOn(connection, QStringLiteral("Unable to enable autocommit"));
    m_rollbackPending = false;
}

QString OdbcConnection::savepointSql(const QString &name) const
{
    return QStringLiteral("SAVE TRANSACTION ") + name;
}

QString OdbcConnection::rollbackToSql(const QString &name) const
{
    return QStringLiteral("ROLLBACK TRANSACTION ") + name;
}

} // namespace caretide::db
