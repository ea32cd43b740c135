#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The statements of the unit-dose list, each on the shared connection with its values bound. Errors
// reach the caller.

// The admission's unit-dose lines: medicine, key, code, dosage, quantity and "YES"/"NO" (continued).
db::Recordset unitDoseLines(const QString &IDNum);
// Continues (Status " ") or discontinues (Status "R") one unit-dose line for the user.
void updateUnitDose(const QString &IDNum, const QString &Key, const QString &Status, const QString &UserID);

} // namespace caretide
