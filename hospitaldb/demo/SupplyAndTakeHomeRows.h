#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the central-supply and take-home entries meet on the demo hospital: central supply has run out
// of a few supplies, company accounts pay company prices for the catheters, tubes and sets, and the
// second and third patients of every station have take-home medicines requested: pending, revoked and
// already processed by the pharmacy.
void generateSupplyAndTakeHomeRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
