#include "hospitaldb/demo/ReturnedMedicinesRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoAges.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

#include <QDate>

namespace caretide::hospitaldb {

void generateReturnedMedicinesRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral(
        "INSERT INTO BILLING..tbBillAdjustInfo (IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, Refnum, Remarks, TransDate) "
        "SELECT K.IDNum, 'PC', K.ItemID, K.Amount, '', K.Quantity, K.CreditMemoNum, K.Remarks, K.TransDate "
        "FROM INVENTORY..tbInvStockCard K WHERE K.TransType = 2 AND ISNULL(K.CreditMemoNum, '') <> '' ORDER BY K.SequenceNumber"));

    // The senior-citizen discount: at every station the first patient in room order who is sixty or older.
    QString discounted; // the station whose senior has it
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        if (patient.station == discounted)
            continue;
        const QDate born = connection.execute(QStringLiteral("SELECT BirthDate FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
                                              {patient.hospNum})
                               .value(0)
                               .toDate();
        if (ageInYears(born, demoToday()) < 60)
            continue;
        connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET PharmaSeniorDiscounted = 1 WHERE IDNum = ?"),
                           {patient.idNum});
        discounted = patient.station;
    }
}

} // namespace caretide::hospitaldb
