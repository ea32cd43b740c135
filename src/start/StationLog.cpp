#include "start/StationLog.h"

#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/Validation.h"
#include "start/modStart.h"

namespace caretide {

void saveStationLog(const ChartToWrite &chart, const QString &logText)
{
    sharedConnection().call(QStringLiteral("STATION..sp_Save_Station_Logs"), {Trim(chart.idNum()), logText, strValidUserID, strStationID});
}

QString doctorsLogText(const QStringList &codes)
{
    QStringList trimmed;
    for (const QString &code : codes)
        trimmed << Trim(code);
    return trimmed.join(u',') + QStringLiteral(" - DOCTORS");
}

QString dietLogText(const QString &oldDiet, const QString &oldRemarks, const QString &newDiet, const QString &newRemarks)
{
    return QStringLiteral("OLDDIET:") + oldDiet + u' ' + QStringLiteral("OLDREMARKS:") + oldRemarks + u' ' +
           QStringLiteral("NEWDIET:") + newDiet + u' ' + QStringLiteral("NEWREMARKS:") + newRemarks;
}

QString heightWeightLogText(const QString &oldHeight, const QString &oldWeight, const QString &newHeight,
                            const QString &newWeight)
{
    return QStringLiteral("OLDH:") + oldHeight + u' ' + QStringLiteral("OLDW:") + oldWeight + u' ' + QStringLiteral("NEWH:") +
           newHeight + u' ' + QStringLiteral("NEWW:") + newWeight;
}

} // namespace caretide
