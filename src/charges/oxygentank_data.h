#pragma once

#include <QString>
#include <optional>

namespace caretide {

// The newest recorded use of an oxygen tank: the item it served, its number as stored, the readings
// before and after (PSI; a missing reading reads 0) and, when asked for any item, that item's name.
struct OxygenTankUse {
    QString itemId;
    QString tankNum;
    double initialReading = 0;
    double lastReading = 0;
    QString itemName;
};

// The tank's newest use for the item, or, with anyItem, whatever item it served; none for a tank never
// recorded. Codes are trimmed. Errors of the statement reach the caller.
std::optional<OxygenTankUse> newestOxygenTankUse(const QString &itemCode, const QString &tankNum, bool anyItem);

} // namespace caretide
