/*
 * Queries and writes behind the discharge and room-transfer menus, each on the shared connection.
 * The checks turn a call's rows into a yes or no, or a status, and the locked read holds the final
 * diagnosis row for the rest of the caller's transaction. The writes take an AdmissionToWrite or
 * ChartToWrite for the id they update. settleNotice runs the notice update through checkedRevoke:
 * it reads the notice's status under lock and gives up when the notice is missing or its status is
 * already set.
 */
#include "discharge/transfer/dischargemenu_data.h"

#include "common/ChangedMeanwhile.h"
#include "common/CheckedRevoke.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<QString> dischargeNoticeStatus(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {idNum});
    // No row gives nothing, which is distinct from a row whose status text is empty.
    if (rs.eof())
        return std::nullopt;
    return textOf(rs.value(QStringLiteral("RecordStatus")));
}

bool hasPendingRequests(const QString &idNum)
{
    // Any row at all counts as a pending request.
    return !sharedConnection().call(QStringLiteral("STATION..List_PendingRequest"), {idNum}).eof();
}

bool onCashierDischargeList(const QString &idNum)
{
    return !sharedConnection().call(QStringLiteral("STATION..Nurse_CheckDischargeListFromCashier"), {idNum}).eof();
}

void stampBillingDate(const AdmissionToWrite &admission, const QDateTime &when)
{
    sharedConnection().execute(QStringLiteral("Update PATIENT_DATA..tbPatient Set BillingDate = ? Where IDNum = ?"),
                               {when, Trim(admission.idNum())});
}

db::Recordset patientsReadyForDischarge(const QString &stationId)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ForDischarge"), {Trim(stationId)});
}

bool stillReadyForDischarge(const QString &stationId, const QString &idNum)
{
    const db::Recordset ready = patientsReadyForDischarge(stationId);
    // Runs the station's list again and matches on the first column with both sides trimmed, so "
    // 0123 " matches "0123".
    for (int row = 0; row < ready.recordCount(); ++row)
        if (Trim(textOf(ready.at(row, 0))) == Trim(idNum))
            return true;
    return false;
}

void storeFinalDiagnosis(const AdmissionToWrite &admission, const QString &finalDiagnosis)
{
    sharedConnection().execute(QStringLiteral("Update PATIENT_DATA..tbPatientHistory Set FinalDiagnosis = ? Where IDNum = ?"),
                               {finalDiagnosis, Trim(admission.idNum())});
}

QString lockedFinalDiagnosis(const QString &idNum)
{
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("SELECT FinalDiagnosis FROM PATIENT_DATA..tbPatientHistory WITH (UPDLOCK, HOLDLOCK) WHERE IDNum = ?"), {Trim(idNum)});
    return rs.eof() ? QString() : textOf(rs.value(0));
}

db::Recordset roomTransferNotices(const QString &stationId, NoticeKind kind)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Process_Pending_NotificationOfRoomTransfer"),
                                   {stationId, static_cast<int>(kind)});
}

bool hasRoomTransferNotices(const QString &stationId, NoticeKind kind)
{
    return !roomTransferNotices(stationId, kind).eof();
}

bool settleNotice(const AdmissionToWrite &admission, const NoticeAction &n)
{
    db::Connection &cn = sharedConnection();
    // Thrown by refuse and caught below, turning a settled or missing notice into false.
    struct Settled {};
    CheckedRevoke<std::optional<QString>> steps;
    steps.read = [&]() -> std::optional<QString> {
        const db::Recordset rs = cn.execute(QStringLiteral("SELECT Isnull(RecordStatus,'') As Status FROM Patient_data..tbRoom_Transfer_Communication "
                                                           "WITH (UPDLOCK, HOLDLOCK) WHERE TransNum = ? AND IDNum = ?"),
                                            {n.transNum, Trim(admission.idNum())});
        if (rs.eof())
            return std::nullopt;
        return Trim(textOf(rs.value(QStringLiteral("Status"))));
    };
    // No row, or any status text left after trimming, means the notice is no longer pending.
    steps.refuse = [](const std::optional<QString> &status) {
        if (!status || !status->isEmpty())
            throw Settled{};
    };
    steps.revoke = [&] {
        cn.call(QStringLiteral("STATION..sp_Nurse_Update_NotificationForRoomTransfer"),
                {n.hospNum, admission.idNum(), n.userId, n.oldRoom, n.newRoom, n.transNum, static_cast<int>(n.action)});
    };
    // The text for an unchanged notice says revoke or confirm according to the action.
    steps.unchanged = n.action == NoticeAction::Revoke
                          ? QStringLiteral("The room transfer was not revoked: its notice is still pending.")
                          : QStringLiteral("The room transfer was not confirmed: its notice is still pending.");
    try {
        // The admission first, as every write here takes it: a revoke moves the patient back.
        checkedRevoke(admission, steps);
    } catch (const Settled &) {
        return false;
    }
    return true;
}

void transferRoom(const ChartToWrite &chart, const QString &newRoom, const QString &transferred, const QString &userId,
                  Money rate)
{
    sharedConnection().call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
                            {chart.idNum(), newRoom, transferred, userId, rate.plainText(), QStringLiteral("0")});
}

} // namespace caretide
