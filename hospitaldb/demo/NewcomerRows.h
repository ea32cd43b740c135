#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The finishing rows of the demo hospital, at demo scale only, so that what a newcomer opens shows what
// the nurses of a hospital would see: every laboratory request named after its examination, each
// station's receivable for cancelled charges, a home care plan saved for one patient going home at every
// station, the in-station room moves of past days confirmed, and each station's first patient paying
// nuclear medicine in cash (so the clinical assessment window opens on the assessments made for them).
// Run after every other generator of charts and requests.
void generateNewcomerRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
