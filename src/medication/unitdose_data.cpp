#include "medication/unitdose_data.h"

#include "common/ChangedMeanwhile.h"
#include "platform/compat/Convert.h"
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

void recheckUnitDoseFlags(const QString &IDNum, const std::map<QString, QString> &read)
{
    lockAdmission(IDNum);
    const db::Recordset now = unitDoseLines(IDNum);
    std::map<QString, std::pair<QString, QString>> current; // key -> medicine, flag
    for (int r = 0; r < now.recordCount(); ++r)
        current[textOf(now.at(r, 1))] = {Trim(textOf(now.at(r, 0))), textOf(now.at(r, 5))};
    for (const auto &[key, flag] : read) {
        const auto line = current.find(key);
        if (line == current.end())
            throw ChangedMeanwhile(QStringLiteral("A unit-dose medicine was removed from the patient's list at another terminal meanwhile."));
        if (line->second.second != flag)
            throw ChangedMeanwhile(line->second.first + QStringLiteral(" was ") +
                                   (line->second.second == QLatin1String("YES") ? QStringLiteral("continued") : QStringLiteral("discontinued")) +
                                   QStringLiteral(" at another terminal meanwhile."));
    }
}

} // namespace caretide
