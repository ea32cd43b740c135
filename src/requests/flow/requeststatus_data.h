#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <optional>

namespace caretide {

// The statements of the request-status lists, the cancel of a pending request and the laboratory request
// form's reprint, each on the shared connection with its values bound. Errors reach the caller.

// The clinical assessments of the admission, one row per assessed line (status in column 11).
db::Recordset clinicalAssessmentStatus(const QString &IDNum);

// Inside the cancel's transaction: the request's status ("" while pending; none when there is no such
// request), read under an update lock held to the commit, so that no department or station settles it
// between this read and the revoke.
std::optional<QString> lockedRequestStatus(const QString &RequestNum);
// Revokes the request for the validated user (the procedure returns nothing).
void revokeRequest(const QString &RequestNum, const QString &UserID);

// The laboratory examinations charged to the admission from the station: every one ("0") or the lines of
// one charge slip ("1").
db::Recordset laboratoryExamsPosted(const QString &IDNum, const QString &StationID, const QString &ChargeSlip,
                                    const QString &Mode);

} // namespace caretide
