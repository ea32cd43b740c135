#pragma once

#include "hospitaldb/HospitalDatabase.h"

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Writes the billing checklist of the discharge order: the items the stations list and the items marked
// done on admissions' sent orders. Tests add the few rows a case needs.
class BillingCheckListBuilder {
public:
    explicit BillingCheckListBuilder(db::Connection &connection) : m_connection(connection) {}

    void item(int itemNo, const QString &description, int sortOrder, bool active = true);
    void done(const QString &idNum, int itemNo, const QString &userId = QStringLiteral("1001"));

private:
    db::Connection &m_connection;
};

// The checklist's items at every scale. At demo and bench scale the checklist is switched on; at demo
// scale the medical ward's sent and processed orders have their done items, and the first confined
// patient of the surgical ward has an order billing has processed, with its checklist, so that the road
// to discharge can be walked there too. Runs after the discharge orders are written.
void generateBillingCheckListRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
