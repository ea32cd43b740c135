/*
 * Passes the chart's IDNum with the two texts, unchanged, to the stored procedure on the shared
 * connection.
 */
#include "chart/heightweight_data.h"

#include "mainwindow/ChartState.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void saveHeightWeight(const ChartToWrite &chart, const QString &height, const QString &weight)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Save_Patient_HTWT"), {chart.idNum(), height, weight});
}

} // namespace caretide
