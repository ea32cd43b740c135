#pragma once

#include "platform/db/Recordset.h"
#include "requests/flow/requeststatus_data.h"

#include <QString>

namespace caretide {

// The statements of the clinical assessment window, on the shared connection with their values bound;
// failures reach the caller.

// The admission's clinical assessments: clinicalAssessmentStatus (requests/flow/requeststatus_data.h),
// which the main window's list reads as well.

// The stock location of a revenue department (trimmed code); "" when it keeps no stock or is not found.
QString revenueLocation(const QString &revenueId);

} // namespace caretide
