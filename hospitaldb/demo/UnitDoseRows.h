#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// The pharmacy's unit-dose lines and the station's transcription notes on the demo hospital: the first
// patient of every station has three unit-dose lines (one of them discontinued) and three notes (one
// pending, one revoked, one the pharmacy processed), the second one line and no note, the others none.
// The "AS" counter stands past the notes' numbers at every scale.
void generateUnitDoseRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
