#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// ---- The statements of the result tab, on the shared connection ----
// Each takes the admission number as its caller has it (the callers say where they trim it); a
// database failure reaches the caller.

// MRI results: the fields of the x-ray list.
db::Recordset mriResults(const QString &idNum);
db::Recordset heartStationResults(const QString &idNum);
db::Recordset rehabilitationResults(const QString &idNum);
db::Recordset nuclearResults(const QString &idNum);
db::Recordset pulmonaryResults(const QString &idNum);
db::Recordset neurologyResults(const QString &idNum);
// The cumulative laboratory table's inputs: the days the results span (at most one row: maxcol, the
// number of days, and StartDate, the first), and every value (Section, Exam, NormalValue, LabExamID,
// Resultdate, result), grouped by section and examination.
db::Recordset labResultDays(const QString &idNum);
db::Recordset labResultValues(const QString &idNum);

} // namespace caretide
