#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// What the returned-medicine window and the posted-medicine list meet on the demo hospital: the
// pharmacy's earlier returns carry their bill adjustments with the reason, the next credit-memo number
// of the counter was already used by a return taken at the pharmacy's own window (so a posting skips
// it), and the first patient of every station gets the pharmacy's senior-citizen discount.
void generateReturnedMedicinesRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
