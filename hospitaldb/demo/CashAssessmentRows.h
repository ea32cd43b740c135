#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// On the demo hospital, the cash assessments of the first patient of every station: one the cashier has
// given, one still open (a PSI oxygen line with its tank readings and a STAT doctor's fee) and one
// revoked. They take their numbers from the assessment counter, which stands past them.
void generateCashAssessmentRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
