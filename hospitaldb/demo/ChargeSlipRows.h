#pragma once

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// Each station's charge-slip counter stands at least on the highest slip its demo charges used, so that
// a save never starts among used references (it skips any it meets). A station without a counter gets
// one. Runs after every generator that posts.
void generateChargeSlipCounters(db::Connection &connection);

} // namespace caretide::hospitaldb
