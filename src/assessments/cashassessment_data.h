#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// STATION..sp_Nurse_AssessmentStatus: the admission's cash assessments, one row per line, with the
// cashier's status; failures reach the caller.
db::Recordset cashAssessmentStatus(const QString &IDNum);

} // namespace caretide
