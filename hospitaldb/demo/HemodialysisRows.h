#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// One notification for hemodialysis as a station sent it; RecordStatus "" pending, "X" done, "R" revoked.
struct HemodialysisNotificationRow {
    QString idNum;
    QString hospNum;
    QString station;
    QString room;
    QDateTime sent;
    QDateTime treatment;
    QString dialyzer;
    QString consultant;
    QString duration = QStringLiteral("4 HRS");
    QString diagnosis = QStringLiteral("CHRONIC KIDNEY DISEASE STAGE 5");
    QString recordStatus;
};

// Writes the hemodialysis unit's rows: its dialyzers and the stations' notifications. The demo generator
// fills them; tests add the few a case needs.
class HemodialysisBuilder {
public:
    explicit HemodialysisBuilder(db::Connection &connection) : m_connection(connection) {}

    void dialyzer(const QString &id, const QString &description);
    // Returns the notification's number.
    int notification(const HemodialysisNotificationRow &row);

private:
    db::Connection &m_connection;
};

// The dialyzers at every scale; at the demo and bench scales also the admissions' patient classes and, at
// every station, a notification pending, one done and one revoked. Runs after the patients and doctors.
void generateHemodialysis(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
