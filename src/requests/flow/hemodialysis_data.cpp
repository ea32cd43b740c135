#include "requests/flow/hemodialysis_data.h"

#include "common/ChangedMeanwhile.h"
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
        QStringLiteral("Select TransDate from HEMODIALYSIS..tbHemo_Communication WITH (UPDLOCK, HOLDLOCK) "
                       "where idnum = ? and isnull(recordstatus,'') = '' order by TransDate"),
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
    db::Transaction transaction(sharedConnection());
    lockAdmission(request.IDNum);
    if (const std::optional<QVariant> sent = pendingHemodialysisRequest(request.IDNum))
        throw ChangedMeanwhile(QStringLiteral("A Notification was sent to HEMODIALYSIS for the patient at another terminal meanwhile (at ") +
                               Trim(Format(*sent, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))) + QStringLiteral(") and it is Pending."));
    sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), request.values());
    transaction.commit();
}

db::Recordset listHemodialysisRequests(const QString &StationID)
{
    return sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {StationID});
}

void revokeHemodialysisRequest(const QString &RequestNum)
{
    sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {Trim(RequestNum)});
}

} // namespace caretide
