#include "requests/flow/hemodialysis_data.h"

#include "components/TermFind/TermCatalogue.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<QString> admissionPatientClass(const QString &IDNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("select isnull(patientclass,'') as PatientClass from PATIENT_DATA..tbPatient2 where idnum = ?"), {Trim(IDNum)});
    if (rs.eof())
        return std::nullopt;
    return textOf(rs.value(QStringLiteral("PatientClass")));
}

db::Recordset listDialyzers(const QString &typed)
{
    return sharedConnection().execute(QStringLiteral("Select DialyzerID AS Code,Description from HEMODIALYSIS..tbHemoDialyzer "
                                                     "where description like ? ESCAPE '\\' Order by Description"),
                                      {TermFind::likePattern(QStringLiteral("%1%"), typed)});
}

std::optional<QVariant> pendingHemodialysisRequest(const QString &IDNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select TransDate from HEMODIALYSIS..tbHemo_Communication where idnum = ? and isnull(recordstatus,'') = '' "
                       "order by TransDate"),
        {Trim(IDNum)});
    if (rs.eof())
        return std::nullopt;
    return rs.value(QStringLiteral("TransDate"));
}

QVariantList HemodialysisRequest::values() const
{
    return {HospNum,   IDNum,      TransDate,    WardNo,    RoomNo,  PatientClass,     HemoDate,
            Duration,  AccessType, DialyzerID,   ConsultantID, ResidentID, Diagnosis, Dialysate,
            Heparin,   ProtamineSulfate, Others, TransactionType, InOut};
}

void saveHemodialysisRequest(const HemodialysisRequest &request)
{
    sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), request.values());
}

db::Recordset listHemodialysisRequests(const QString &StationID)
{
    return sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {StationID});
}

int revokeHemodialysisRequest(const QString &RequestNum, const QString &StationID, const QString &UserID)
{
    const db::Recordset rs =
        sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {Trim(RequestNum), Trim(StationID), UserID});
    return rs.eof() ? 0 : rs.at(0, 0).toInt();
}

} // namespace caretide
