#include "hospitaldb/HospitalDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/EmbeddedConnection.h"
#include "platform/db/ServerClock.h"

#include <QDate>

namespace caretide::hospitaldb {

namespace {

// Values before this are times of day kept on the runtime's zero day (1900-01-01 15:00), not dates.
const char *FirstDate = "1901";

// The columns of a table that hold dates, as its database declares them.
QStringList dateColumns(db::EmbeddedConnection &connection, const QString &database, const QString &table)
{
    // The names come from the database's own catalogue, never from outside input.
    const db::Recordset columns =
        connection.runScript(QStringLiteral("SELECT name, type FROM pragma_table_info(?1, ?2)"), {table, database});
    QStringList dates;
    for (int row = 0; row < columns.recordCount(); ++row)
        if (columns.at(row, 1).toString().contains(QLatin1String("DATE"), Qt::CaseInsensitive))
            dates << columns.at(row, 0).toString();
    return dates;
}

} // namespace

void moveDemoToToday(db::EmbeddedConnection &connection, const std::function<void(const QString &)> &say)
{
    const db::Recordset made = connection.execute(QStringLiteral("SELECT Value FROM CaretideInfo WHERE Key = 'MadeOn'"));
    if (made.eof())
        return; // not a demo made around its day
    const QDate madeOn = QDate::fromString(made.value(0).toString(), Qt::ISODate);
    const QDate today = db::ServerClock::now().date();
    const qint64 days = madeOn.isValid() ? madeOn.daysTo(today) : 0;
    if (days == 0)
        return;
    say(QStringLiteral("The demo hospital was made on %1: its dates move %2 day(s) %3, so that what it holds for today is "
                       "today's ...")
            .arg(madeOn.toString(Qt::ISODate))
            .arg(qAbs(days))
            .arg(days > 0 ? QStringLiteral("forward") : QStringLiteral("back")));

    const QString shift = QStringLiteral("%1%2 days").arg(days > 0 ? QStringLiteral("+") : QString()).arg(days);
    db::Transaction transaction(connection);
    for (const QString &database : databaseNames()) {
        const db::Recordset tables = connection.runScript(
            QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = ?1 AND type = 'table' AND name NOT LIKE 'sqlite%'"),
            {database});
        for (int row = 0; row < tables.recordCount(); ++row) {
            const QString table = tables.at(row, 0).toString();
            QStringList moves;
            for (const QString &column : dateColumns(connection, database, table))
                moves << QStringLiteral("\"%1\" = CASE WHEN \"%1\" >= '%2' THEN strftime('%Y-%m-%d %H:%M:%f', \"%1\", ?1) "
                                        "ELSE \"%1\" END")
                             .arg(column, QLatin1String(FirstDate));
            if (!moves.isEmpty())
                connection.runScript(QStringLiteral("UPDATE \"%1\".\"%2\" SET %3").arg(database, table, moves.join(QStringLiteral(", "))),
                                     {shift});
        }
    }
    connection.execute(QStringLiteral("UPDATE CaretideInfo SET Value = ? WHERE Key = 'MadeOn'"), {today.toString(Qt::ISODate)});
    transaction.commit();
}

} // namespace caretide::hospitaldb
