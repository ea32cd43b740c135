#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace caretide {

// The bill claim slips waiting at the station, as the listing procedure gives them: the admission number
// first, then whatever else the procedure shows.
db::Recordset stationClaimSlips(const QString &stationID);

// What marking an admission's claim slips printed found.
struct ClaimSlipMark {
    enum Outcome { Marked, PrintedElsewhere, Gone } outcome = Marked;
    QString printedBy; // with PrintedElsewhere, the nurse another station marked them for
};
// Marks the admission's claim slips printed by the nurse (every slip of the admission: the admission number
// is the slips' key), but only over slips the dialog may mark: waiting, or, with `markedHere`, marked
// printed by the dialog itself for that nurse. Another station's mark is never overwritten. Errors of the
// statements reach the caller.
ClaimSlipMark markClaimSlipPrinted(const QString &idNum, const QString &nurseID, const std::optional<QString> &markedHere);

} // namespace caretide
