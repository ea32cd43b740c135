#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The statements of the clinical assessment window, on the shared connection with their values bound;
// failures reach the caller.

// The admission's clinical assessments, one row per assessed line, in the procedure's column order.
db::Recordset clinicalAssessmentStatus(const QString &idNum);

// The stock location of a revenue department (trimmed code); "" when it keeps no stock or is not found.
QString revenueLocation(const QString &revenueId);

} // namespace caretide
