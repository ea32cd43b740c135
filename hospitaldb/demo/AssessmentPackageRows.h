#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The packages that central supply sells as one item (item codes ending in "P") to patients who pay at
// the cashier, with their rates by room class; one has no rate for class E. Runs after the inventory is
// in place; the test hospital has none.
void generateAssessmentPackages(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
