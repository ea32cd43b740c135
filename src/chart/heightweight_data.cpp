#include "chart/heightweight_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void saveHeightWeight(const QString &idNum, const QString &height, const QString &weight)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {idNum, height, weight});
}

} // namespace caretide
