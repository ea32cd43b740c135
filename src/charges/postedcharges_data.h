#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <vector>

namespace caretide {

class ChartToWrite;

// A department the station charges to: its code and name, as the procedure names them.
struct ChargingDepartment {
    QString revenueId; // RevenueID
    QString itemName;  // ItemName
};
// The station's charging departments, in the order the procedure gives them.
std::vector<ChargingDepartment> stationChargingCodes(const QString &stationID);

// The charges the station posted to the admission, oldest first, one row per posted line and one per
// cancellation (a negative quantity and amount). Fields in order: department, item code, description,
// quantity, amount, charge slip, date and time posted ("mm/dd/yyyy hh:mm:ss AM/PM"), who posted it, and
// the stock location of a stock item (empty for the others). The values go as the window holds them.
db::Recordset listAllCharges(const QString &hospNum, const QString &idNum, const QString &stationID);

// Puts the posted lines of a charge slip back into the print work of the station and admission, for its
// reprint. Errors of the statement reach the caller.
void prepareChargeSlipReprint(const QString &slipNumber, const QString &stationID, const ChartToWrite &chart);

} // namespace caretide
