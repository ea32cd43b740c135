#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The discharge order's own reads. Both take the admission number trimmed; failures reach the caller.

// The admission's discharge notice (first row: RecordStatus, BillUpTo, OperationDate, procedures,
// OrderedDate, medicalfees, Remarks, FinalDiagnosis, Noticedate); no row when no order was saved.
db::Recordset dischargeNotice(const QString &IDNum);

// The operation procedures posted to the admission's account, in the columns of the procedures grid
// (RVS code, description, RUV points, operation date, hospital fee, professional fee, case rate).
db::Recordset postedProcedures(const QString &IDNum);

} // namespace caretide
