#include "charges/BillAdjustEntry.h"

#include "charges/ChargePricing.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QVariantList BillAdjustEntry::values() const
{
    return {IDNum, RevenueID, ItemID, pricing::text(Amount), SupervisorID, QString::number(Quantity, 'g', 15), Refnum, Remarks};
}

void appendBillAdjustment(const BillAdjustEntry &entry)
{
    sharedConnection().call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"), entry.values());
}

} // namespace caretide
