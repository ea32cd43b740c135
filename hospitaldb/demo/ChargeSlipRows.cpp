#include "hospitaldb/demo/ChargeSlipRows.h"

#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateChargeSlipCounters(db::Connection &connection)
{
    connection.execute(QStringLiteral(
        "INSERT INTO STATION..tbNurseChargeSlipTerminal (StationID, ChargeSlip) "
        "SELECT S.StationID, COALESCE((SELECT MAX(CAST(SUBSTR(U.RefNum, 2, LENGTH(U.RefNum) - 2) AS INTEGER)) FROM ("
        "    SELECT B.RefNum FROM BILLING..tbBillDailyBill B WHERE B.StationID = S.StationID AND B.RefNum LIKE 'C%N'"
        "    UNION ALL"
        "    SELECT K.RefNum FROM INVENTORY..tbInvStockCard K JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = K.RoomID"
        "    WHERE R.StationID = S.StationID AND K.RefNum LIKE 'C%N') U), 5001) "
        "FROM BUILD_FILE..tbcoStation S"));
}

} // namespace caretide::hospitaldb
