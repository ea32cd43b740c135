/*
 * Wraps three station procedures on the shared connection: the station's charging departments, the
 * admission's posted charges, and the staging of a charge slip for reprint.
 */
#include "charges/postedcharges_data.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::vector<ChargingDepartment> stationChargingCodes(const QString &stationID)
{
    db::Recordset rs = sharedConnection().call(QStringLiteral("STATION..sp_Nurse_ChargingCodes"), {stationID});
    std::vector<ChargingDepartment> departments;
    // Walks the recordset once in the procedure's order; an empty result gives an empty list.
    for (; !rs.eof(); rs.moveNext())
        departments.push_back({textOf(rs.value(QStringLiteral("RevenueID"))), textOf(rs.value(QStringLiteral("ItemName")))});
    return departments;
}

db::Recordset listAllCharges(const QString &hospNum, const QString &idNum, const QString &stationID)
{
    return sharedConnection().call(QStringLiteral("STATION..List_AllCharges"), {hospNum, idNum, stationID});
}

void prepareChargeSlipReprint(const QString &slipNumber, const QString &stationID, const ChartToWrite &chart)
{
    // Only the admission number is trimmed here; the slip number and station go as the caller
    // gives them.
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_ReprintChargeSlip"), {slipNumber, stationID, Trim(chart.idNum())});
}

} // namespace caretide
