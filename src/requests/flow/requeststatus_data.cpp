#include "requests/flow/requeststatus_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset clinicalAssessmentStatus(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {IDNum});
}

bool revokeRequest(const QString &RequestNum, const QString &UserID)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {RequestNum, UserID});
    return !rs.eof() && CLng(rs.value(0)) > 0;
}

db::Recordset laboratoryExamsPosted(const QString &IDNum, const QString &StationID, const QString &ChargeSlip,
                                    const QString &Mode)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"), {IDNum, StationID, ChargeSlip, Mode});
}

} // namespace caretide
