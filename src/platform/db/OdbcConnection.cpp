#include "platform/db/OdbcConnection.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"

#include <QRegularExpression>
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

[[noreturn]] void fail(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool ok = false;
    const long number = error.nativeErrorCode().toLong(&ok);
    throw DbError(ok ? number : -1, text);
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
    const QVariant handle = query.result()->handle();
    if (!handle.isValid() || handle.metaType() != QMetaType::fromType<SQLHANDLE>())
        return;
    SQLHANDLE statement = *static_cast<const SQLHANDLE *>(handle.constData());
    if (statement)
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
            fail(counts.lastError());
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
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query.lastError());
    for (const QVariant &value : params)
        query.addBindValue(bindable(value));
    applyQueryTimeout(query, commandTimeout());
    if (!query.exec())
        fail(query.lastError());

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
                fail(query.lastError());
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
        fail(query.lastError());
    return result;
}

void OdbcConnection::beginOuter()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.transaction())
        fail(db.lastError());
}

void OdbcConnection::commitOuter()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.commit())
        fail(db.lastError());
}

void OdbcConnection::rollbackOuter()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.rollback())
        fail(db.lastError());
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
