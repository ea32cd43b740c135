#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The doctor's fees in force (active, above zero), their description and amount, by description. The
// code is trimmed. Errors of the statement reach the caller.
db::Recordset activeDoctorFees(const QString &doctorCode);

} // namespace caretide
