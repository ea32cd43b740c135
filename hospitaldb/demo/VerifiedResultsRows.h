#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The stations' printed marks of verified results: every laboratory, x-ray, CT and ultrasound result
// was printed an hour after it came, except the newest few of the patients confined at a handful of
// stations, which wait in the station's list of verified results. The test scale gets nothing: tests
// write the rows they name.
void generateVerifiedResults(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
