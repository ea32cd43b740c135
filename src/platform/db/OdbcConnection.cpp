#include "platform/db/OdbcConnection.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlNames.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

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
    return connection;
}

Recordset OdbcConnection::run(const QString &sql, const QVariantList &params)
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query.lastError());
    for (const QVariant &value : params)
        query.addBindValue(bindable(value));
    if (!query.exec())
        fail(query.lastError());

    Recordset result;
    do {
        if (query.isSelect()) {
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
            result = Recordset(std::move(fields), std::move(rows));
        } else if (query.numRowsAffected() >= 0) {
            m_rowsAffected = query.numRowsAffected();
        }
    } while (query.nextResult());
    return result;
}

Recordset OdbcConnection::runProcedure(const QString &procedure, const QVariantList &args)
{
    return run(sqlServerCallText(procedure, static_cast<int>(args.size())), args);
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
