#pragma once

#include "platform/db/Recordset.h"

#include <QString>

namespace caretide {

// The statements of the request tab's reset and of the laboratory profiles, on the shared connection.
// Database failures reach the caller.

// One examination catalogue, whole ("STATION..LaboratoryExams", ...): every row and column, in no order
// (the sorted lists order the lines).
db::Recordset examCatalogue(const QString &table);

// The members of a laboratory profile (ExamID, ExamName, ProfileID, ProfileName); no row when the code
// is no profile.
db::Recordset profileMembers(const QString &profileId);

} // namespace caretide
