#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the request-status tab meets on the demo hospital: the first patient of every station has a
// request in every state (pending routine and STAT, pending from another station, processed, with a
// result, revoked) and laboratory examinations charged on one slip with mixed priorities (for the form's
// reprint). Its clinical assessments come from the assessments' own rows.
void generateRequestStatusRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
