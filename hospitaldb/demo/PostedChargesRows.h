#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// One line a station charged to an admission under a charge slip. A line with a stock location is a
// stock item and goes on the stock card; any other goes to the daily bill with the station.
struct PostedChargeRow {
    QString hospNum;
    QString idNum;
    QString station;
    QString room;
    QString department;
    QString itemId;
    QString description; // the daily bill's own; a stock item is described by the item master
    double quantity = 1;
    double amount = 0;
    QDateTime when;
    QString slip;
    QString user = QStringLiteral("1001");
    QString location;
    QString arCode;
};

class PostedChargesBuilder {
public:
    explicit PostedChargesBuilder(db::Connection &connection) : m_connection(connection) {}

    // The posted line.
    void charge(const PostedChargeRow &row);
    // Its cancellation: a line of its own under the same slip, with the quantity and amount negative; a
    // stock item's also adjusts the bill.
    void cancellation(const PostedChargeRow &posted, const QDateTime &when, const QString &user, const QString &reason);

private:
    void write(const PostedChargeRow &row, bool cancelled, const QString &reason);

    db::Connection &m_connection;
};

// The demo hospital's station charges: for each in-patient confined now or discharged in the last two
// months, a few charge slips of nursing services, supplies and medicines posted at the station of the
// patient's room, some lines cancelled. Runs after the inventory is in place; the test hospital has none.
void generatePostedCharges(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
