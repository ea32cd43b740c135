#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the rows behind the charge dialogs: oxygen tank readings and bill claim slips. The demo
// generator fills them; tests add the few a case needs. A QVariant may be null (NULL).
struct OxygenTankUseRow {
    QString itemId;
    QString tankNum;
    QDateTime when;
    QVariant initialReading;
    QVariant lastReading;
    QString idNum;
    QString station;
    QString user = QStringLiteral("1001");
};

struct ClaimSlipRow {
    int id = 0;
    QString idNum;
    QDateTime billDate;
    QVariant amount;
    QString preparedBy = QStringLiteral("Billing Section");
    QVariant status;  // NULL waiting, 'P' printed
    QVariant nurseId; // who printed it
};

class ChargesBuilder {
public:
    explicit ChargesBuilder(db::Connection &connection) : m_connection(connection) {}

    void oxygenTankUse(const OxygenTankUseRow &row);
    void claimSlip(const ClaimSlipRow &row);

private:
    db::Connection &m_connection;
};

// The demo hospital's oxygen tanks (new, in use, emptied and inconsistently read) and the bill claim
// slips waiting at its stations; runs after the hospital's admissions are in place.
void generateCharges(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
