#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The bill claim slips waiting at the station, as the listing procedure gives them: the admission number
// first, the slip number second, then what the procedure shows besides.
db::Recordset stationClaimSlips(const QString &stationID);

// Marks one slip of the admission printed by the nurse; false when no such slip is on file any more.
// Errors of the statement reach the caller.
bool markClaimSlipPrinted(const QString &idNum, const QString &claimSlipID, const QString &nurseID);

} // namespace caretide
