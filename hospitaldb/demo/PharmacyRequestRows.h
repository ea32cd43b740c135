#pragma once

#include "hospitaldb/HospitalDatabase.h"

namespace caretide::hospitaldb {

// What the pharmacy request entry meets on the demo hospital: the pharmacy tests its stock and warns of
// its high-alert and refrigerated medicines; company accounts pay company prices for part of the
// formulary; the eleventh patient of every station is on cash basis for the pharmacy and the twelfth is
// charged to a company. The catalogue itself (generics, brands with and without stock, inactive items)
// and the dosages come with the inventory and the charts.
void generatePharmacyRequestRows(db::Connection &connection, Scale scale);

} // namespace caretide::hospitaldb
