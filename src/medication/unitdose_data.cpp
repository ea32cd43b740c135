#include "medication/unitdose_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset unitDoseLines(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetUnitDose"), {IDNum});
}

void updateUnitDose(const QString &IDNum, const QString &Key, const QString &Status, const QString &UserID)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_UpdateUnitDose"), {IDNum, Key, Status, UserID});
}

} // namespace caretide
