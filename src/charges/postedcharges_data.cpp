#include "charges/postedcharges_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset stationChargingCodes(const QString &stationID)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_ChargingCodes"), {stationID});
}

db::Recordset listAllCharges(const QString &hospNum, const QString &idNum, const QString &stationID)
{
    return sharedConnection().call(QStringLiteral("STATION..List_AllCharges"), {hospNum, idNum, stationID});
}

void prepareChargeSlipReprint(const QString &slipNumber, const QString &stationID, const QString &idNum)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_ReprintChargeSlip"), {slipNumber, stationID, idNum});
}

} // namespace caretide
