#include "start/Validation.h"

#include "platform/ProgramSettings.h"
#include "platform/ProgramState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "platform/forms/MsgBox.h"
#include "start/HospitalInfo.h"
#include "start/frmCMRemarks.h"
#include "start/frmSupervisorAccessCode.h"
#include "start/frmTransaction_UserValidation.h"
#include "start/modEncryption.h"
#include "start/modStart.h"

namespace caretide {

QString strValidUserID;
QString strValidUserName;
QString strSupervisorID;
QString strCancelReason;
QString strReqDoctorCode;
QString strReqDoctorIDNum;
QString strReqDoctorName;

bool acceptsStationUser(const QString &userID, const QString &password)
{
    const QString scrambled = Trim(Scramble_Text(QStringLiteral("E"), ProgramSettings::scrambleKey(), Trim(password)));
    const db::Recordset rs = sharedConnection().call(QStringLiteral("Station..sp_Check_User_Department_Access"),
                                                     {Trim(userID), scrambled, Trim(strStationID)});
    if (rs.eof()) {
        strValidUserName.clear();
        return false;
    }
    strValidUserName = textOf(rs.value(QStringLiteral("Lastname"))) + QStringLiteral(", ") +
                       textOf(rs.value(QStringLiteral("FirstName"))) + u' ' + textOf(rs.value(QStringLiteral("MiddleName")));
    return true;
}

void showUnauthorizedUser()
{
    MsgBox(QStringLiteral("Unauthorized user for this department(") + Trim(strStationID) + u'-' + Trim(strStationName) + u')',
           vbInformation, QStringLiteral("Notification!"));
}

bool ValidateWithRetry(const QString &question, const QString &refusal, short postOrCancel)
{
    for (;;) {
        frmTransaction_UserValidation &dialog = frmTransaction_UserValidation::instance();
        dialog.setPostOrCancel(postOrCancel); // every closing sets it back to 0
        dialog.ShowModal();
        if (!strValidUserID.isEmpty())
            return true;
        if (MsgBox(refusal + QStringLiteral("\r\n") + question, vbYesNo + vbInformation, QStringLiteral("Notification!")) != vbYes)
            return false;
    }
}

bool SupervisorWhenRequired(const QString &refusal, const QString &question)
{
    for (;;) {
        Load_HospitalInfo();
        if (!HospitalInfo.IsAllowSupervisorCodeForCancellationOfCharges) {
            strSupervisorID.clear();
            return true;
        }
        frmSupervisorAccessCode::instance().ShowModal();
        if (!Trim(strSupervisorID).isEmpty())
            return true;
        if (MsgBox(refusal + QStringLiteral("\r\n") + question, vbYesNo + vbInformation, QStringLiteral("Notification!")) != vbYes)
            return false;
    }
}

QString addPickedCMRemark(const QString &reason)
{
    frmCMRemarks &list = frmCMRemarks::instance();
    list.ShowModal();
    const QString choice = Trim(list.SelectedRemarks);
    // An empty reason holds nothing, not even an empty choice.
    if (!reason.isEmpty() && reason.contains(choice, Qt::CaseSensitive))
        return reason;
    return Trim(reason).isEmpty() ? reason + choice : reason + QStringLiteral(", ") + choice;
}

namespace {
const ProgramStateReset validationReset([] {
    strValidUserID.clear();
    strValidUserName.clear();
    strSupervisorID.clear();
    strCancelReason.clear();
    strReqDoctorCode.clear();
    strReqDoctorName.clear();
    strReqDoctorIDNum.clear();
});
} // namespace

} // namespace caretide
