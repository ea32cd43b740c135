#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <map>

namespace caretide {

class ChartToWrite;

// The statements of the unit-dose list, each on the shared connection with its values bound. Errors
// reach the caller.

// The admission's unit-dose lines, as the server lists them: column 1 the line's key, column 5 "YES"/"NO"
// (continued); the other columns are the server's, only shown.
db::Recordset unitDoseLines(const QString &IDNum);
// Continues (Status " ") or discontinues (Status "R") one unit-dose line for the user.
void updateUnitDose(const ChartToWrite &chart, const QString &Key, const QString &Status, const QString &UserID);

// Run inside the save's transaction before any line is sent: locks the admission and reads its lines
// again. Throws ChangedMeanwhile, naming the line by its key, when a line's flag is no longer the one the
// window read (key -> "YES"/"NO") or the line is gone: another terminal decided it meanwhile.
void recheckUnitDoseFlags(const ChartToWrite &chart, const std::map<QString, QString> &read);

} // namespace caretide
