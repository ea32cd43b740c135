#pragma once

#include <QString>
#include <QStringList>

namespace caretide {

class ChartToWrite;

// One row of the station log: what was changed on a chart, by whom, at which station.
struct StationLogEntry {
    QString idNum;   // the admission number, trimmed
    QString logText;
    QString user;    // the user of the validation just passed
    QString station;

    // The entry for the chart open in the main window, signed by strValidUserID at strStationID.
    static StationLogEntry forOpenChart(const ChartToWrite &chart, const QString &logText);

    // Writes it through STATION..sp_Save_Station_Logs; errors reach the caller.
    void save() const;
};

// The log texts of the changes that are logged. Values go in as they are, with no blank after a colon.
QString doctorsLogText(const QStringList &codes);
QString dietLogText(const QString &oldDiet, const QString &oldRemarks, const QString &newDiet, const QString &newRemarks);
QString heightWeightLogText(const QString &oldHeight, const QString &oldWeight, const QString &newHeight,
                            const QString &newWeight);

} // namespace caretide
