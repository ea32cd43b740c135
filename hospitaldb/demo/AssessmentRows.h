#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// The assessment counter at every scale, and on the demo hospital the clinical assessments of the first
// patient of every station: one the cashier has given, one still open and one revoked, with remarks. The
// counter stands past the numbers they took.
void generateAssessmentRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
