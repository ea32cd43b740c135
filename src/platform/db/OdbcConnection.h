#pragma once

#include "platform/db/Connection.h"

#include <QStringList>
#include <memory>

namespace caretide::db {

// The hospital's SQL Server reached over ODBC (unixODBC with FreeTDS or the vendor's driver), through
// Qt's ODBC driver. Statements go to the server as written: it knows the three-part names itself.
class OdbcConnection final : public Connection {
public:
    // connectionString names the driver, server and database ("DRIVER={FreeTDS};Server=...;Database=...");
    // the password is given apart so that the string this connection hands out never carries it.
    static std::unique_ptr<OdbcConnection> open(const QString &connectionString, const QString &user = {},
                                                const QString &password = {});
    ~OdbcConnection() override;

    long long rowsAffected() const override { return m_rowsAffected; }
    QString connectionString() const override { return m_connectionString; }
    QString backendName() const override { return QStringLiteral("odbc"); }

    // Removes any password (PWD=, Password=) from a connection string.
    static QString withoutPassword(const QString &connectionString);

    // What the connection sets on a SQL Server session as it opens, so that the statements and the
    // procedures' values mean what they say whatever the login's defaults (its language's date order
    // above all).
    static QStringList serverSessionSettings();

protected:
    Recordset run(const QString &sql, const QVariantList &params) override;
    Recordset runProcedure(const QString &procedure, const QVariantList &args) override;
    void applyCommandTimeout(int) override {} // applied to each statement as it runs
    void beginOuter() override;
    void commitOuter() override;
    void rollbackOuter() override;
    QString savepointSql(const QString &name) const override;
    QString releaseSql(const QString &) const override { return {}; }
    QString rollbackToSql(const QString &name) const override;

private:
    // Which result set of a batch is its answer: a plain batch's last one with columns, a procedure's first.
    enum class Answer { FirstResultSet, LastResultSet };
    Recordset runBatch(const QString &sql, const QVariantList &params, Answer answer);

    explicit OdbcConnection(QString name, QString connectionString);
    // A transaction whose rollback failed is rolled back before anything else runs on the connection.
    void endAbandonedTransaction();

    QString m_name;
    QString m_connectionString;
    long long m_rowsAffected = 0;
    bool m_rollbackPending = false;
};

} // namespace caretide::db
