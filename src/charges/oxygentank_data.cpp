/*
 * Reads the newest recorded use of an oxygen tank from the stock database on the shared
 * connection. It reads either the uses for one item or, with anyItem, the uses for whatever item
 * the tank served, and hands back the item, the tank number, the readings and, in the any-item
 * case, the item's name.
 */
#include "charges/oxygentank_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

std::optional<OxygenTankUse> newestOxygenTankUse(const QString &itemCode, const QString &tankNum, bool anyItem)
{
    // The recordset is read whole on the client; a tank has only its own uses, and the first is the newest.
    const db::Recordset rs = anyItem
        ? sharedConnection().execute(QStringLiteral("SELECT CSR.*, OT.OTHERREVENUE AS ITEMNAME FROM INVENTORY..tbCSROxygen CSR "
                                                    "LEFT OUTER JOIN BUILD_FILE..TBCOOTHERREVENUE OT ON OT.OTHERREVENUEID = CSR.ITEMID "
                                                    "WHERE TankNum = ? ORDER BY TransDate DESC"),
                                     {Trim(tankNum)})
        : sharedConnection().execute(QStringLiteral("SELECT * FROM INVENTORY..tbCSROxygen WHERE ItemID = ? AND TankNum = ? "
                                                    "ORDER BY ItemID, TransDate DESC"),
                                     {Trim(itemCode), Trim(tankNum)});
    // No rows means the tank was never recorded (for this item, unless anyItem is set), which the
    // caller treats as a new tank.
    if (rs.eof())
        return std::nullopt;
    OxygenTankUse use;
    use.itemId = textOf(rs.value(QStringLiteral("ItemID")));
    use.tankNum = textOf(rs.value(QStringLiteral("TankNum")));
    // A null reading converts to 0, so a missing last reading reaches the caller as an emptied
    // tank.
    use.initialReading = rs.value(QStringLiteral("InitialR")).toDouble();
    use.lastReading = rs.value(QStringLiteral("LastR")).toDouble();
    // Only the joined statement has the ITEMNAME column, so it is read only with anyItem.
    if (anyItem)
        use.itemName = textOf(rs.value(QStringLiteral("ITEMNAME")));
    return use;
}

} // namespace caretide
