#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::db {
class Connection;
}

namespace caretide::hospitaldb {

// What the returned-medicine window and the posted-medicine list meet on the demo hospital (whose
// patients were issued medicines on several charge slips, some of them returned already under their
// credit memos): those earlier returns carry their bill adjustments with the reason, which a reprint
// of their slip shows, and the first patient of every station gets the pharmacy's senior-citizen
// discount.
void generateReturnedMedicinesRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
