#include "requests/flow/requeststatus_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset clinicalAssessmentStatus(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Clinical_AssessmentStatus"), {IDNum});
}

std::optional<QString> lockedRequestStatus(const QString &RequestNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT ISNULL(RecordStatus, '') AS RecordStatus FROM STATION..tbNurseCommunicationFile WITH (UPDLOCK, HOLDLOCK) "
                       "WHERE Requestnum = ?"),
        {Trim(RequestNum)});
    if (rs.eof())
        return std::nullopt;
    return Trim(textOf(rs.value(QStringLiteral("RecordStatus"))));
}

void revokeRequest(const QString &RequestNum, const QString &UserID)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Revoke_Request"), {RequestNum, UserID});
}

db::Recordset laboratoryExamsPosted(const QString &IDNum, const QString &StationID, const QString &ChargeSlip,
                                    const QString &Mode)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted"), {IDNum, StationID, ChargeSlip, Mode});
}

} // namespace caretide
