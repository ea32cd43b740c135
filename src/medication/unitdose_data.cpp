#include "medication/unitdose_data.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset unitDoseLines(const QString &IDNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetUnitDose"), {IDNum});
}

void updateUnitDose(const ChartToWrite &chart, const QString &Key, const QString &Status, const QString &UserID)
{
    sharedConnection().call(QStringLiteral("STATION..Nurse_UpdateUnitDose"), {chart.idNum(), Key, Status, UserID});
}

void recheckUnitDoseFlags(const ChartToWrite &chart, const std::map<QString, QString> &read)
{
    lockAdmission(chart);
    // Of the list the server promises the line's key (column 1) and its flag (column 5), nothing more: the
    // message names the line by its key, as the list shows it.
    const db::Recordset now = unitDoseLines(chart.idNum());
    std::map<QString, QString> current; // key -> flag
    for (int r = 0; r < now.recordCount(); ++r)
        current[textOf(now.at(r, 1))] = textOf(now.at(r, 5));
    for (const auto &[key, flag] : read) {
        const auto line = current.find(key);
        if (line == current.end())
            throw ChangedMeanwhile(QStringLiteral("A unit-dose medicine was removed from the patient's list at another terminal meanwhile."));
        if (line->second != flag)
            throw ChangedMeanwhile(QStringLiteral("The unit-dose line ") + Trim(key) + QStringLiteral(" was ") +
                                   (line->second == QLatin1String("YES") ? QStringLiteral("continued") : QStringLiteral("discontinued")) +
                                   QStringLiteral(" at another terminal meanwhile."));
    }
}

} // namespace caretide
