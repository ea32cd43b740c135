#pragma once

#include <QString>

namespace caretide {

// The statements of the clinical assessment window, on the shared connection with their values bound;
// failures reach the caller. The list of assessments is read with clinicalAssessmentStatus
// (requests/flow/requeststatus_data.h), as the main window's list is.

// The stock location of a revenue department (trimmed code); "" when it keeps no stock or is not found.
QString revenueLocation(const QString &revenueId);

} // namespace caretide
