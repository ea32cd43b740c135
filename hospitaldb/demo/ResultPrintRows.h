#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// What the result printouts read beyond the results themselves: the radiology departments' result
// and control numbers, telephone line, remarks and co-signing radiologists (and their interpretations
// as their editors store them, rich text); the heart station's ECG readings; neurology's studies with
// their nerve-conduction and needle-electrode measurements; and, for the first two patients confined
// at MED2, one heart-station result of every report layout, a package of two, a pulmonary reading and
// one result of each radiology department, so that every printout can be tried on the demo hospital.
// Runs after the results are written; the test scale gets nothing.
void generateResultPrintRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
