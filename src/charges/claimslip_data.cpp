#include "charges/claimslip_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset stationClaimSlips(const QString &stationID)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Nurse_Get_Patient_ClaimSlip"), {Trim(stationID)});
}

ClaimSlipMark markClaimSlipPrinted(const QString &idNum, const QString &nurseID, const std::optional<QString> &markedHere)
{
    db::Connection &cn = sharedConnection();
    // The condition stands in the update itself, and the rows it changed decide: a slip still waiting, or
    // one this dialog marked (a Null nurse matches none).
    cn.execute(QStringLiteral("UPDATE BILLING..tbBillClaimSlip SET NurseID = ?, status = 'P' "
                              "WHERE IDNum = ? AND (ISNULL(status, '') <> 'P' OR NurseID = ?)"),
               {Trim(nurseID), Trim(idNum), markedHere ? QVariant(Trim(*markedHere)) : QVariant()});
    if (cn.rowsAffected() > 0)
        return {};
    const db::Recordset slips = cn.execute(QStringLiteral("SELECT NurseID FROM BILLING..tbBillClaimSlip WHERE IDNum = ? AND status = 'P'"), {Trim(idNum)});
    if (!slips.eof())
        return {ClaimSlipMark::PrintedElsewhere, Trim(textOf(slips.value(0)))};
    return {ClaimSlipMark::Gone, {}};
}

} // namespace caretide
