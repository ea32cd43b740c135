#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the operating room's rows: its rooms and working day, the kinds of booking, the bookings, and the
// stations' requests for an operation schedule. The demo generator fills them; tests add the few a case
// needs. Lengths are in minutes.
struct ORRequestRow {
    QDateTime schedule; // the date and time asked for
    QString idNum;
    QString hospNum;
    QString station;
    QString requestBy = QStringLiteral("1001");
    QString procedure;
    QString surgeon;
    QString anesthesiologist;
    QString description;
    QString remarks;
    QString status = QStringLiteral("Pending");
};

class ORScheduleBuilder {
public:
    explicit ORScheduleBuilder(db::Connection &connection) : m_connection(connection) {}

    void room(const QString &id, const QString &name, int sortOrder, const QString &status = QStringLiteral("A"));
    void workingDay(const QTime &start, int dayLength, int increment);
    void category(const QString &id, const QString &name);
    void booking(const QString &roomId, const QDateTime &start, int length, const QVariant &description,
                 const QVariant &categoryId, const QVariant &requestNum = QVariant());
    // Returns the request's number.
    int request(const ORRequestRow &row);

private:
    db::Connection &m_connection;
};

// The request's description as a station writes it: the patient, the procedure and the two doctors.
QString orRequestDescription(const QString &patient, const QString &procedure, const QString &surgeon,
                             const QString &anesthesiologist);

// The operating rooms, their working day and the kinds of booking; at demo scale also a week of bookings
// from the day the database is made, each confirming a station's request, and at every station requests
// still pending and one revoked. Runs after the patients, doctors and the operations' catalogue.
void generateORSchedule(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
