#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the request details and the list ticks meet on the demo hospital: the specimens and STAT flags of
// the laboratory examinations a ward orders every day, the transplant and dialysis codes of a few
// patients, and at every station patients with today's requests pending or already processed, a
// department that has cleared them, an account on cash basis and one already closed. Runs after the
// charts and the catalogues; the test hospital is left to the tests.
void generateRequestDetails(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
