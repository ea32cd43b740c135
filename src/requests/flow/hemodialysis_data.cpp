#include "requests/flow/hemodialysis_data.h"

#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "components/TermFind/TermCatalogue.h"
#include "mainwindow/ChartState.h"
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

QVariantList HemodialysisRequest::values(const ChartToWrite &chart) const
{
    return {chart.hospNum(), chart.idNum(),    TransDate, WardNo,       RoomNo,     PatientClass, HemoDate,
            Duration,        AccessType,       DialyzerID, ConsultantID, ResidentID, Diagnosis,    Dialysate,
            Heparin,         ProtamineSulfate, Others,    TransactionType, InOut};
}

void saveHemodialysisRequest(const ChartToWrite &chart, const HemodialysisRequest &request)
{
    db::Transaction transaction(sharedConnection());
    lockAdmission(chart);
    if (const std::optional<QVariant> sent = pendingHemodialysisRequest(chart.idNum()))
        throw ChangedMeanwhile(QStringLiteral("A Notification was sent to HEMODIALYSIS for the patient at another terminal meanwhile (at ") +
                               Trim(Format(*sent, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM"))) + QStringLiteral(") and it is Pending."));
    sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Save_Hemodialysis_Request"), request.values(chart));
    transaction.commit();
}

db::Recordset listHemodialysisRequests(const QString &StationID)
{
    return sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Get_Hemodialysis_Request"), {StationID});
}

namespace {

// The list's row of the notification, every column as text; none when the station's list lacks it. The
// key is the only column the unit's list promises, so the row is compared whole.
std::optional<QStringList> listedNotification(const QString &StationID, const QString &RequestNum)
{
    const db::Recordset rs = listHemodialysisRequests(StationID);
    for (int r = 0; r < rs.recordCount(); ++r) {
        if (Trim(textOf(rs.at(r, 1))) != Trim(RequestNum))
            continue;
        QStringList row;
        for (int c = 0; c < rs.fieldCount(); ++c)
            row << textOf(rs.at(r, c));
        return row;
    }
    return std::nullopt;
}

} // namespace

void revokeHemodialysisRequest(const QString &StationID, const QString &RequestNum)
{
    // The list names no admission for a lock; the embedded database's write transaction serialises the
    // stations, and on the server the list read after the call tells what the call did.
    CheckedRevoke<std::optional<QStringList>> steps;
    steps.read = [&] { return listedNotification(StationID, RequestNum); };
    steps.refuse = [](const std::optional<QStringList> &row) {
        if (!row)
            throw ChangedMeanwhile(QStringLiteral("The notification is no longer in the station's list: it was changed at another terminal meanwhile."));
    };
    steps.revoke = [&] { sharedConnection().call(QStringLiteral("HEMODIALYSIS..sp_Revoke_Hemodialysis_Request"), {Trim(RequestNum)}); };
    steps.unchanged = QStringLiteral("The hemodialysis unit did not revoke the notification: its list shows it as before (a notification "
                                     "no longer pending stays as it is).");
    checkedRevokeOfNoAdmission(steps);
}

} // namespace caretide
