#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The nurse-station packages of the demo hospital, with the package revenue department: packages of a
// nursing service and its supplies, their items offered used, un-used or neither, and one package still
// being set up (no items). Runs after the inventory is in place; the test hospital has none.
void generatePackages(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
