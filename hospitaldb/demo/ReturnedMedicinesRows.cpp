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

    const db::Recordset counter =
        connection.execute(QStringLiteral("SELECT NextNumber FROM INVENTORY..tbInvChargeSlip WHERE CounterID = 'CreditMemo'"));
    const QString used = QStringLiteral("CM%1").arg(counter.eof() ? 1 : counter.value(0).toLongLong(), 7, 10, QLatin1Char('0'));
    bool usedTaken = false;
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        if (patient.place != 0)
            continue;
        connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET PharmaSeniorDiscounted = 1 WHERE IDNum = ?"),
                           {patient.idNum});
        if (usedTaken)
            continue;
        // One dose of an issue of the first patient came back at the pharmacy's window.
        const db::Recordset issue = connection.execute(
            QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockCard WHERE IDNum = ? AND TransType = 1 AND LocationID = '20'"
                           " AND Quantity >= 2 ORDER BY SequenceNumber"),
            {patient.idNum});
        if (issue.eof())
            continue;
        connection.execute(
            QStringLiteral("INSERT INTO INVENTORY..tbInvStockCard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, QuantityIssued, Amount,"
                           " UserID, LocationID, Remarks, RoomID, Billed, RevenueID, SummaryCode, Reversal, InOut, TransType, CreditMemoNum,"
                           " Encoder) SELECT HospNum, IDNum, ItemID, TransDate, RefNum, 1, Quantity, Amount / Quantity,"
                           " 'PH101', LocationID, 'Returned at the pharmacy', RoomID, 1, 'PC', 'PC', 'C', InOut, 2, ?, 'PH101'"
                           " FROM INVENTORY..tbInvStockCard WHERE SequenceNumber = ?"),
            {used, issue.value(0)});
        connection.execute(QStringLiteral(
                               "INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks,"
                               " TransDate) SELECT IDNum, 'PC', ItemID, Amount, '', Quantity, CreditMemoNum, Remarks, TransDate"
                               " FROM INVENTORY..tbInvStockCard WHERE CreditMemoNum = ?"),
                           {used});
        usedTaken = true;
    }
}

} // namespace caretide::hospitaldb
