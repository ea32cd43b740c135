#include "discharge/order/dischargeorder_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset dischargeNotice(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_CheckDcrNotice"), {Trim(IDNum)});
}

db::Recordset postedProcedures(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("Station..sp_Get_Patient_CurrentPostedProcedure"), {Trim(IDNum)});
}

} // namespace caretide
