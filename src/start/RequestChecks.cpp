#include "start/RequestChecks.h"

#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/modStart.h"

namespace caretide {

QString strMsgSameExam;
QString strMsgPending;
QString strSpecimenCode;
bool blnMultiSpecimen = false;

bool Check_ExamStatus(const QString &IDNum, const QString &ExamCode, const QString &DeptCode)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..Nurse_CheckExamStatus"),
                                                     {Trim(IDNum), Trim(ExamCode), Trim(DeptCode)});
    if (rs.eof())
        return false;
    return MsgBox(strMsgSameExam + Trim(textOf(rs.value(QStringLiteral("Requestdate")))) + strMsgPending, vbOKOnly,
                  QStringLiteral("Notification!"))
        == vbOK;
}

bool Check_ExamPosted(const QString &IDNum, const QString &ExamCode, const QString &DeptCode)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"),
                                                     {Trim(IDNum), Trim(ExamCode), Trim(DeptCode)});
    if (rs.eof())
        return false;
    const int answer = MsgBox(QStringLiteral("This Request has been PROCCESSED TODAY AT ") + Trim(textOf(rs.value(QStringLiteral("ProcessDate"))))
                                  + QStringLiteral("! Do you wish to REPEAT it ?"),
                              vbYesNo + vbCritical, QStringLiteral("Message "));
    return answer == vbNo;
}

bool Check_ItemPosted(const QString &IDNum, const QString &ItemCode, const QString &DeptCode, QStringList *seen)
{
    const QStringList times = doneTodayTimes(IDNum, ItemCode, DeptCode);
    if (!times.isEmpty()) {
        const int answer = MsgBox(QStringLiteral("This Item has been POSTED TODAY AT ") + times.first()
                                      + QStringLiteral("! Do you wish to REPEAT it ?"),
                                  vbYesNo + vbCritical + vbDefaultButton1, QStringLiteral("Message "));
        if (answer == vbNo)
            return true;
    }
    if (seen)
        *seen = times;
    return false;
}

QStringList doneTodayTimes(const QString &IDNum, const QString &ItemCode, const QString &DeptCode)
{
    db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"), {Trim(IDNum), Trim(ItemCode), Trim(DeptCode)});
    QStringList times;
    for (; !rs.eof(); rs.moveNext())
        times << Trim(textOf(rs.value(QStringLiteral("ProcessDate"))));
    return times;
}

QString Get_LabSpecimen(const QString &LabExamID, QString &SpecimenCode)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"), {Trim(LabExamID)});
    blnMultiSpecimen = rs.recordCount() > 1;
    if (blnMultiSpecimen) {
        strSpecimenCode.clear();
        SpecimenCode.clear();
        return QString();
    }
    if (rs.eof()) {
        strSpecimenCode = QStringLiteral("0");
        SpecimenCode = QStringLiteral("0");
        return QStringLiteral("None");
    }
    strSpecimenCode = textOf(rs.value(QStringLiteral("Code")));
    SpecimenCode = strSpecimenCode;
    return textOf(rs.value(QStringLiteral("Description")));
}

bool Check_ClearedDepartment(const QString &IDNum, const QString &DeptCode)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                                     {Trim(IDNum), Trim(DeptCode)});
    return !rs.eof() && !dateOrNull(rs.value(QStringLiteral("ClearDate"))).isNull();
}

bool accountClosed(const QVariant &billingDate)
{
    if (dateOrNull(billingDate).isNull())
        return false;
    if (isNumber(billingDate))
        return billingDate.toDouble() != 0;
    return CDate(billingDate) != QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

bool Check_RequestRevoke(const QString &RefNum)
{
    const db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Check_Request"), {Trim(RefNum)});
    if (rs.eof())
        return false;

    const QString title = QStringLiteral("Notification!");
    const QVariant station = rs.value(QStringLiteral("StationID"));
    if (Trim(textOf(station)) != Trim(strStationID)) {
        // Another station's request: the settings decide, read afresh.
        Load_HospitalInfo();
        if (HospitalInfo.IsAllowRoomTransferWithPendingRequest)
            return false;
        MsgBox(QStringLiteral("You can't revoked item(s)/exam(s) requested from station: ") + textOf(station), vbInformation, title);
        return true;
    }

    const QString status = textOf(rs.value(QStringLiteral("RecordStatus")));
    const QString when = QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM");
    if (status == QLatin1String("R")) {
        MsgBox(QStringLiteral("Revoke transaction can not proceed. Item(s)/exam(s) requested has been revoked by: ")
                   + textOf(rs.value(QStringLiteral("RevokeBy"))) + QStringLiteral(" at ")
                   + Format(rs.value(QStringLiteral("RevokeDate")), when),
               vbInformation, title);
        return true;
    }
    if (status == QLatin1String("X")) {
        MsgBox(QStringLiteral("Revoke transaction can not proceed. Item(s)/exam(s) requested has been processed by: ")
                   + textOf(rs.value(QStringLiteral("ProcessBy"))) + QStringLiteral(" at ")
                   + Format(rs.value(QStringLiteral("ProcessDate")), when),
               vbInformation, title);
        return true;
    }
    return false;
}

double Get_ExamMaxQty(const QString &Table, const QString &KeyColumn, const QString &ExamID)
{
    // The table and its key are the program's own names, never typed text.
    const db::Recordset rs = sharedConnection().execute(
        QStringLiteral("Select Case "
                       "           When IsNull(Isprocedure,0) = 1 and IsNull(Openquantity,0) = 1 then MaxQty "
                       "           Else 1 "
                       "       End As MaxQty "
                       "From %1 Where %2 = ?;")
            .arg(Table, KeyColumn),
        {Trim(ExamID)});
    if (rs.eof())
        return 1.0;
    // A procedure with an open quantity but no limit set may be ordered once.
    const QVariant maxQty = rs.value(QStringLiteral("MaxQty"));
    return maxQty.isNull() ? 1.0 : CDbl(maxQty);
}

double Get_LabMaxQty(const QString &LabExamID)
{
    return Get_ExamMaxQty(QStringLiteral("BUILD_FILE..tbCoLabExam"), QStringLiteral("LabexamID"), LabExamID);
}

namespace {
const ProgramStateReset requestChecksReset([] {
    strMsgSameExam.clear();
    strMsgPending.clear();
    strSpecimenCode.clear();
    blnMultiSpecimen = false;
});
} // namespace

} // namespace caretide
