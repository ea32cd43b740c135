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
#include <QDateTime>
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

// The values of one statement, bound by the connection itself: Qt's driver binds a text of more than 127
// characters as a long text (SQL_WLONGVARCHAR), which SQL Server takes as ntext, a type it can neither
// compare nor join ("LIKE ? + '%'" fails). Every text goes as nvarchar: nvarchar(4000), or nvarchar(max)
// for a longer one. The bound bytes live here until the statement and its results are done.
class BoundValues {
public:
    void bind(SQLHANDLE statement, const QVariantList &values)
    {
        m_bytes.assign(static_cast<size_t>(values.size()), QByteArray());
        m_lengths.assign(static_cast<size_t>(values.size()), 0);
        for (qsizetype i = 0; i < values.size(); ++i)
            bindOne(statement, static_cast<SQLUSMALLINT>(i + 1), values[i], m_bytes[static_cast<size_t>(i)], m_lengths[static_cast<size_t>(i)]);
    }

private:
    static constexpr SQLULEN LongestShortText = 4000; // nvarchar(n) can hold no more; 0 asks for nvarchar(max)

    template <typename T>
    static QByteArray bytesOf(const T &value)
    {
        return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
    }

    static TIMESTAMP_STRUCT timestampOf(const QDate &date, const QTime &time)
    {
        TIMESTAMP_STRUCT t{};
        t.year = static_cast<SQLSMALLINT>(date.year());
        t.month = static_cast<SQLUSMALLINT>(date.month());
        t.day = static_cast<SQLUSMALLINT>(date.day());
        t.hour = static_cast<SQLUSMALLINT>(time.hour());
        t.minute = static_cast<SQLUSMALLINT>(time.minute());
        t.second = static_cast<SQLUSMALLINT>(time.second());
        t.fraction = static_cast<SQLUINTEGER>(time.msec()) * 1000000u; // nanoseconds
        return t;
    }

    static void bindOne(SQLHANDLE statement, SQLUSMALLINT number, const QVariant &value, QByteArray &bytes, SQLLEN &length)
    {
        SQLSMALLINT cType = SQL_C_WCHAR;
        SQLSMALLINT sqlType = SQL_WVARCHAR;
        SQLULEN size = 1;
        SQLSMALLINT digits = 0;
        const auto timestamp = [&](const QDate &date, const QTime &time) {
            cType = SQL_C_TIMESTAMP;
            sqlType = SQL_TIMESTAMP;
            size = 23; // "yyyy-mm-dd hh:mm:ss.fff", the server's datetime
            digits = 3;
            bytes = bytesOf(timestampOf(date, time));
        };
        if (value.isNull()) {
            length = SQL_NULL_DATA; // a NULL still needs a type: a text's
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
                cType = SQL_C_BIT;
                sqlType = SQL_BIT;
                bytes = bytesOf(static_cast<unsigned char>(value.toBool() ? 1 : 0));
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong: {
                const qlonglong number = value.toLongLong();
                if (number >= INT32_MIN && number <= INT32_MAX) {
                    cType = SQL_C_SLONG;
                    sqlType = SQL_INTEGER;
                    size = 10;
                    bytes = bytesOf(static_cast<SQLINTEGER>(number));
                } else {
                    cType = SQL_C_SBIGINT;
                    sqlType = SQL_BIGINT;
                    size = 19;
                    bytes = bytesOf(static_cast<SQLBIGINT>(number));
                }
                break;
            }
            case QMetaType::Double:
            case QMetaType::Float:
                cType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                size = 15;
                bytes = bytesOf(value.toDouble());
                break;
            case QMetaType::QDateTime: {
                const QDateTime moment = value.toDateTime();
                if (moment.isValid())
                    timestamp(moment.date(), moment.time());
                else
                    length = SQL_NULL_DATA;
                break;
            }
            case QMetaType::QDate:
                if (value.toDate().isValid())
                    timestamp(value.toDate(), QTime(0, 0));
                else
                    length = SQL_NULL_DATA;
                break;
            case QMetaType::QTime:
                if (value.toTime().isValid())
                    timestamp(QDate(1900, 1, 1), value.toTime());
                else
                    length = SQL_NULL_DATA;
                break;
            case QMetaType::QByteArray:
                cType = SQL_C_BINARY;
                sqlType = SQL_VARBINARY;
                bytes = value.toByteArray();
                size = bytes.size() > 8000 ? 0 : static_cast<SQLULEN>(std::max<qsizetype>(bytes.size(), 1));
                break;
            default: {
                const QString text = value.toString();
                bytes = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
                size = static_cast<SQLULEN>(text.size()) > LongestShortText ? 0 : LongestShortText;
                break;
            }
            }
            if (length != SQL_NULL_DATA)
                length = bytes.size();
        }
        // An empty text still points somewhere: drivers refuse a null buffer for a value.
        const qsizetype used = bytes.size();
        bytes.append(2, '\0');
        const SQLRETURN r = SQLBindParameter(statement, number, SQL_PARAM_INPUT, cType, sqlType, size, digits, bytes.data(), used, &length);
        if (!SQL_SUCCEEDED(r)) {
            const Diagnostics diagnostics = diagnosticsOf(SQL_HANDLE_STMT, statement);
            throw DbError(diagnostics.number, diagnostics.text.isEmpty() ? QStringLiteral("Unable to bind value %1.").arg(number)
                                                                          : diagnostics.text);
        }
    }

    std::vector<QByteArray> m_bytes;
    std::vector<SQLLEN> m_lengths;
};

// Qt's ODBC driver has no call for a statement's time-out: it is set on the statement's own handle,
// between prepare and execute. A driver that cannot time statements out keeps its own behaviour.
void applyQueryTimeout(const QSqlQuery &query, int seconds)
{
    if (SQLHANDLE statement = handleOf(query.result()->handle()))
        SQLSetStmtAttr(statement, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(std::max(seconds, 0))),
                       SQL_IS_UINTEGER);
}

} // namespace

QStringList OdbcConnection::serverSessionSettings()
{
    return {
        // The program's guarded writes decide by the affected-row count, which SQL Server reports only
        // with NOCOUNT off; a server whose default user options turn it on would make every such write
        // look refused. The counts of a procedure's inner statements are drained with its results.
        QStringLiteral("SET NOCOUNT OFF"),
        // Dates travel as text "mm/dd/yyyy hh:mm:ss AM/PM" (the procedures' values, the statements'
        // CONVERTs): read month first whatever the login's language would make of them.
        QStringLiteral("SET DATEFORMAT mdy"),
        // The comparisons and joins of text the statements are written for, whatever the login's defaults:
        // a NULL is equal to nothing, a NULL joined to a text gives NULL, and a double-quoted word is a name.
        QStringLiteral("SET ANSI_NULLS ON"),
        QStringLiteral("SET CONCAT_NULL_YIELDS_NULL ON"),
        QStringLiteral("SET QUOTED_IDENTIFIER ON"),
    };
}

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
        QSqlQuery session(db);
        for (const QString &setting : serverSessionSettings())
            if (!session.exec(setting))
                fail(session);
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
    // Bound on the statement's own handle, between prepare and execute; Qt's driver is given none.
    BoundValues bound;
    if (!params.isEmpty())
        bound.bind(handleOf(query.result()->handle()), params);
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
