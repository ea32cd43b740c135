#pragma once

#include <QString>
#include <QStringList>

namespace caretide {

class ChartToWrite;

// Writes a row of the station log, what was changed on the open chart, signed by strValidUserID (the user
// of the validation just passed) at strStationID, through STATION..sp_Save_Station_Logs; errors reach the
// caller.
void saveStationLog(const ChartToWrite &chart, const QString &logText);

// The log texts of the changes that are logged. Values go in as they are, with no blank after a colon.
QString doctorsLogText(const QStringList &codes);
QString dietLogText(const QString &oldDiet, const QString &oldRemarks, const QString &newDiet, const QString &newRemarks);
QString heightWeightLogText(const QString &oldHeight, const QString &oldWeight, const QString &newHeight,
                            const QString &newWeight);

} // namespace caretide
