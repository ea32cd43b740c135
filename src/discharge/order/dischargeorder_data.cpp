/*
 * Reads an admission's discharge notice, posted procedures, stored diagnoses and case-rate tags,
 * saved fees and doctors through the shared connection. It also turns a notice row into the state
 * that windows compare and the status words they show. Each read passes the admission number as
 * its one parameter. Most reads trim that number first; the stored diagnoses and tags use it as
 * given.
 */
#include "discharge/order/dischargeorder_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset dischargeNotice(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {Trim(IDNum)});
}

DischargeNoticeState dischargeNoticeState(const db::Recordset &notice)
{
    // With no notice row the state does not exist and has an empty status and a Null date, so two
    // reads that both find no order compare equal.
    if (notice.eof())
        return {};
    return {true, Trim(textOf(notice.value(QStringLiteral("RecordStatus")))), notice.value(QStringLiteral("Noticedate"))};
}

QString dischargeNoticeMeaning(const std::optional<QString> &status)
{
    if (!status)
        return QStringLiteral("no longer saved");
    const QString letter = Trim(*status);
    // A blank status, after trimming, means the same as "S": saved at the station.
    if (letter.isEmpty() || letter == QLatin1String("S"))
        return QStringLiteral("saved, not sent to Billing");
    if (letter == QLatin1String("F"))
        return QStringLiteral("sent to Billing");
    if (letter == QLatin1String("P"))
        return QStringLiteral("processed by Billing");
    if (letter == QLatin1String("R"))
        return QStringLiteral("revoked");
    // Any other letter is named as it stands, so "X" gives: marked "X" by Billing.
    return QStringLiteral("marked \"") + letter + QStringLiteral("\" by Billing");
}

void lockDischargeNotice(const QString &IDNum)
{
    // UPDLOCK with HOLDLOCK keeps the selected row, or the empty key range when there is no row,
    // locked until the transaction ends. The rows read are not used.
    sharedConnection().execute(QStringLiteral("SELECT IDNUM FROM STATION..TBNURSEDISCHARGENOTICE WITH (UPDLOCK, HOLDLOCK) WHERE IDNUM = ?"),
                               {Trim(IDNum)});
}

db::Recordset postedProcedures(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Get_Patient_CurrentPostedProcedure"), {Trim(IDNum)});
}

} // namespace caretide

namespace caretide {

db::Recordset storedDiagnoses(const QString &IDNum)
{
    // The admission number is passed untrimmed here, unlike the notice and fee reads.
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetICDDiagnosis"), {IDNum});
}

db::Recordset storedTagOfDiagnosis(const QString &IDNum, const QString &ICDCode)
{
    return sharedConnection().execute(QStringLiteral("SELECT * FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND ICD = ?"), {IDNum, ICDCode});
}

db::Recordset storedTagOfProcedure(const QString &IDNum, const QString &RVSCode)
{
    return sharedConnection().execute(QStringLiteral("SELECT * FROM STATION..tbPxICDRVS WHERE IDNUM = ? AND RVS = ?"), {IDNum, RVSCode});
}

bool hasSavedFees(const QString &IDNum)
{
    // Only whether the query returns any row counts; no fee value is looked at.
    return !sharedConnection().execute(QStringLiteral("SELECT 1 FROM STATION..TBNURSEPROFFEES WHERE IDNUM = ?"), {Trim(IDNum)}).eof();
}

db::Recordset savedFees(const QString &IDNum)
{
    return sharedConnection().execute(QStringLiteral("SELECT DoctorID as [Doctor's ID], DoctorName as [Doctor's Name], PF as Amount "
                                                     "FROM STATION..TBNURSEPROFFEES WHERE IDNUM  = ? ORDER BY ORDERNUMBER ASC"),
                                      {Trim(IDNum)});
}

db::Recordset admissionDoctors(const QString &IDNum)
{
    return sharedConnection().execute(
        QStringLiteral("Select  P.AttendingDr1,P.AttendingDr2,P.AttendingDr5,P.AttendingDr6, "
                       "P.AttendingDr7,P.AdmittingDr,P.ReferringDr,Build_File.dbo.fn_GetDoctorsName (P.AttendingDr1) AS AtDr1Name, "
                       "Build_File.dbo.fn_GetDoctorsName (P.AttendingDr2) AS AtDr2Name,Build_File.dbo.fn_GetDoctorsName (P.AttendingDr5) AS ATDr3Name, "
                       "Build_File.dbo.fn_GetDoctorsName (P.AttendingDr6) AS AtDr4Name,Build_File.dbo.fn_GetDoctorsName (P.AttendingDr7) AS AtDr5Name, "
                       "Build_File.dbo.fn_GetDoctorsName (P.AdmittingDr) AS AdmDRName,Build_File.dbo.fn_GetDoctorsName (P.ReferringDr) AS RefDRName "
                       "from  Patient_Data..tbpatient P Where P.IDNum = ?"),
        {Trim(IDNum)});
}

db::Recordset additionalDoctors(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Get_Patient_AdditionalDoctors"), {Trim(IDNum)});
}

} // namespace caretide
