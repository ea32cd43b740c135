#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the rows behind the station's room board, its SOP viewer and the chart menu's own checks: the
// room statuses and the rooms' amenities, the standard operating procedures, the remote-control charges
// that hold back a discharge order and the admissions on the patient's own medicines. The demo generator
// fills them; tests add the few a case needs.

struct SopRow {
    QString code;
    QString title;
    QString qpNumber;
    QString description;
    QString department = QStringLiteral("Nursing Service");
    QString status = QStringLiteral("A");
};

class ChartMenuBuilder {
public:
    explicit ChartMenuBuilder(db::Connection &connection) : m_connection(connection) {}

    void roomStatus(int statusId, const QString &description);
    void roomState(const QString &roomId, const QVariant &statusId);
    void amenities(const QString &roomId, const QVariant &amenities);
    void sop(const SopRow &row);
    // Patients' own medicines: True, False or Null (NULL).
    void patientsMed(const QString &idNum, const QVariant &ownMedicines);
    // A charge (or, negative, a credit) for the room's remote control.
    void remoteControlCharge(const QString &refNum, const QString &idNum, double amount, const QDateTime &charged);

private:
    db::Connection &m_connection;
};

// The rows of every scale: the statuses, amenities and procedures; at demo scale also rooms out of use,
// remote-control charges and patients on their own medicines. Runs after the charts are made.
void generateChartMenuRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
