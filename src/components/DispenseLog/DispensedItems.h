#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::DispenseLog {

// The medicines the pharmacy issued to an admission, by charge slip: what each slip issued of an item,
// less its cancellations and what came back from it. The pick lists show only what is still out with
// the patient.
class DispensedItems {
public:
    bool InitConnection(const QString &connectionString);
    // The same on a connection at hand (a test's or a benchmark's own).
    bool InitConnection(db::Connection &connection);
    bool isConnected() const { return m_connection != nullptr; }

    // The modal pick list of every medicine still issued to the admission (trimmed), one row per charge
    // slip and item. Returns the chosen item's code; then ChargeSlip and IssuedQuantity describe the
    // chosen issue. "" when nothing was chosen, and both are then empty.
    QString ListIssuedbyDrugs(const QString &idNum);
    // The same list limited to one charge slip (trimmed); the patient's name heads the list.
    QString ShowList(const QString &idNum, const QString &chargeSlip, const QString &patientName);

    // What one charge slip still has out of an item with the admission (all trimmed): its issues less
    // their cancellations and the returns made from it. 0 when the slip issued none of it.
    double QuantityOnSlip(const QString &idNum, const QString &chargeSlip, const QString &itemCode) const;

    QString ChargeSlip;    // the charge slip of the last choice
    double IssuedQuantity = 0; // what that slip still has out of the chosen item

private:
    QString choose(const QString &idNum, const QString &chargeSlip, const QString &heading);
    db::Connection &connection() const;
    db::Connection *m_connection = nullptr;
};

} // namespace caretide::DispenseLog
