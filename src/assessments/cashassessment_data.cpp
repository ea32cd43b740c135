/*
 * Calls the admission's assessment status procedure on the shared connection, with IDNum bound.
 */
#include "assessments/cashassessment_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset cashAssessmentStatus(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_AssessmentStatus"), {IDNum});
}

} // namespace caretide
