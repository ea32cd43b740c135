#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The rows behind the station patient list and its alerts: the catalogue of station reports, each
// station's charge-slip counter, and, in the demo hospitals, a few stations with verified results
// waiting to be printed and patients whose bill is made (ready for discharge, shown billed in the
// list). Runs last, once the charts and the bills are in place.
void generatePatientListRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
