#include "charges/claimslip_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset stationClaimSlips(const QString &stationID)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip"), {Trim(stationID)});
}

bool markClaimSlipPrinted(const QString &idNum, const QString &nurseID)
{
    db::Connection &cn = sharedConnection();
    cn.execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET NurseID = ?, status = 'P' WHERE IDNum = ?"), {Trim(nurseID), Trim(idNum)});
    return cn.rowsAffected() > 0;
}

} // namespace caretide
