#include "requests/entry/CashBasisBypass.h"

#include "platform/compat/Convert.h"
#include "platform/forms/MsgBox.h"
#include "requests/entry/RequestValues.h"
#include "start/HospitalInfo.h"
#include "start/Validation.h"
#include "start/frmSupervisorAccessCode.h"

namespace caretide {

bool supervisorApprovesBypass(const QString &question, const QString &retry)
{
    const QString Notification = QStringLiteral("Notification!");
    blnCashBasisBypass = false;
    Load_HospitalInfo();
    if (!HospitalInfo.IsAllowByPassClinicalDepartmentCashBasis)
        return false;
    if (MsgBox(question, vbYesNo + vbInformation, Notification) != vbYes)
        return false;
    for (;;) {
        frmSupervisorAccessCode::instance().ShowModal();
        if (!Trim(strSupervisorID).isEmpty())
            return true;
        if (MsgBox(retry, vbYesNo + vbInformation, Notification) != vbYes)
            return false;
    }
}

CashBasisBypass::CashBasisBypass() : m_validUserID(strValidUserID)
{
    strValidUserID = strSupervisorID;
    blnCashBasisBypass = true;
}

CashBasisBypass::~CashBasisBypass()
{
    blnCashBasisBypass = false;
    strValidUserID = m_validUserID;
}

} // namespace caretide
