#include "hospitaldb/demo/ReturnedMedicinesRows.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateReturnedMedicinesRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral(
        "INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks, TransDate) "
        "SELECT K.IDNum, 'PC', K.ItemID, K.Amount, '', K.Quantity, K.CreditMemoNum, K.Remarks, K.TransDate "
        "FROM INVENTORY..tbInvStockCard K WHERE K.TransType = 2 AND ISNULL(K.CreditMemoNum, '') <> '' ORDER BY K.SequenceNumber"));

    for (const ConfinedPlace &patient : confinedByStation(connection))
        if (patient.place == 0)
            connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET PharmaSeniorDiscounted = 1 WHERE IDNum = ?"),
                               {patient.idNum});
}

} // namespace caretide::hospitaldb
