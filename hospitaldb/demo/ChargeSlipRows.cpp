#include "hospitaldb/demo/ChargeSlipRows.h"

#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateChargeSlipCounters(db::Connection &connection)
{
    // Each station's highest slip number its demo charges used (posted to the bill or to the stock card),
    // with its counter where the patient list's rows set one already.
    const db::Recordset stations = connection.execute(QStringLiteral(
        "SELECT S.StationID, (SELECT T.ChargeSlip FROM STATION..tbNurseChargeSlipTerminal T WHERE T.StationID = S.StationID), "
        "  (SELECT MAX(CAST(SUBSTR(U.RefNum, 2, LENGTH(U.RefNum) - 2) AS INTEGER)) FROM ("
        "    SELECT B.RefNum FROM BILLING..tbBillDailyBill B WHERE B.StationID = S.StationID AND B.RefNum LIKE 'C%N'"
        "    UNION ALL"
        "    SELECT K.RefNum FROM INVENTORY..tbInvStockCard K JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = K.RoomID"
        "    WHERE R.StationID = S.StationID AND K.RefNum LIKE 'C%N') U) "
        "FROM BUILD_FILE..tbcoStation S"));
    for (int s = 0; s < stations.recordCount(); ++s) {
        const QVariant station = stations.at(s, 0);
        const QVariant counter = stations.at(s, 1);
        const qlonglong lastUsed = stations.at(s, 2).isNull() ? 5001 : stations.at(s, 2).toLongLong();
        if (counter.isNull())
            connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) VALUES (?, ?)"),
                               {station, lastUsed});
        else if (counter.toLongLong() < lastUsed) // raised, never lowered
            connection.execute(QStringLiteral("UPDATE STATION..tbNurseChargeSlipTerminal SET ChargeSlip = ? WHERE StationID = ?"),
                               {lastUsed, station});
    }
}

} // namespace caretide::hospitaldb
