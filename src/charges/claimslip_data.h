#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The bill claim slips waiting at the station, as the listing procedure gives them: the admission number
// first, then whatever else the procedure shows.
db::Recordset stationClaimSlips(const QString &stationID);

// Marks the admission's claim slips printed by the nurse (every slip of the admission: the admission number
// is the slips' key); false when the admission has no slip on file any more. Errors of the statement reach
// the caller.
bool markClaimSlipPrinted(const QString &idNum, const QString &nurseID);

} // namespace caretide
