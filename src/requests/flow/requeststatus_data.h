#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The statements of the request-status lists, the cancel of a pending request and the laboratory request
// form's reprint, each on the shared connection with its values bound. Errors reach the caller.

// The clinical assessments of the admission, one row per assessed line (status in column 11).
db::Recordset clinicalAssessmentStatus(const QString &IDNum);

// Revokes the pending request for the validated user; false when the request was no longer pending
// (a department processed it, or it was revoked, after the nurse's check).
bool revokeRequest(const QString &RequestNum, const QString &UserID);

// The laboratory examinations charged to the admission from the station: every one ("0") or the lines of
// one charge slip ("1").
db::Recordset laboratoryExamsPosted(const QString &IDNum, const QString &StationID, const QString &ChargeSlip,
                                    const QString &Mode);

} // namespace caretide
