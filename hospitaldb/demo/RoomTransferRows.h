#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// The demo rows of the discharge from the chart and of the room transfers, at demo scale only (tests
// write their own): at the medical ward, two discharge orders processed by Billing (one patient with a
// request still pending, one without), patients moved in from the ICU waiting for the ward's
// confirmation, and patients the ward moved to the private wing whose notices it may still revoke. The
// stations' rooms already differ in rate (800 a day at the wards up to the suites), for the rate rule.
void generateRoomTransferRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
