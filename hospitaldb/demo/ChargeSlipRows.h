#pragma once

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Each station's charge-slip counter, standing on the highest slip its demo charges used, so that the
// first save skips that used reference and takes the next one. Runs after every generator that posts.
void generateChargeSlipCounters(db::Connection &connection);

} // namespace caretide::hospitaldb
