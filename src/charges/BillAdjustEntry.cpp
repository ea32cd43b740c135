/*
 * Turns one bill adjustment line into the eight parameters of the nurse append procedure, in the
 * procedure's order, and runs it on the shared connection.
 */
#include "charges/BillAdjustEntry.h"

#include "charges/ChargePricing.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

QVariantList BillAdjustEntry::values(const ChartToWrite &chart) const
{
    // Quantity is written with up to 15 significant digits, e.g. -2 gives "-2" and 0.5 gives
    // "0.5".
    return {Trim(chart.idNum()), RevenueID, ItemID, pricing::text(Amount), SupervisorID, QString::number(Quantity, 'g', 15), Refnum, Remarks};
}

void appendBillAdjustment(const ChartToWrite &chart, const BillAdjustEntry &entry)
{
    sharedConnection().call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"), entry.values(chart));
}

} // namespace caretide
