#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The rows that charge entry prices by: the list-cost markup, the HMO companies, each station's charging
// departments and their accounts-receivable codes; in the demo hospital also list-cost (type 9) and HMO
// admissions, an item and a service priced at zero, and items already posted today. Runs last, after the
// charts have given each admission its type.
void generateChargeEntry(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
