#include "hospitaldb/demo/UnitDoseRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateUnitDoseRows(db::Connection &connection, Scale scale)
{
    int assessment = 1000;
    if (scale != Scale::Test) {
        const db::Recordset drugs = connection.execute(QStringLiteral(
            "SELECT ItemID, DrugName, SellingPriceIn FROM INVENTORY..tbInvMaster WHERE ISNULL(Status, 'A') <> 'I' "
            "AND GenericID IS NOT NULL ORDER BY ItemID LIMIT 3"));
        const auto drug = [&](int i, int field) { return drugs.at(i % drugs.recordCount(), field); };
        const QString dosages[] = {QStringLiteral("TID"), QStringLiteral("OD"), QStringLiteral("BID")};
        for (const ConfinedPlace &patient : confinedByStation(connection)) {
            if (patient.place > 1 || drugs.recordCount() == 0)
                continue;
            const int lines = patient.place == 0 ? 3 : 1;
            for (int i = 0; i < lines; ++i)
                connection.execute(QStringLiteral("INSERT INTO STATION..tbNurseUnitDose (IDNum, ItemID, DrugName, Dosage, Quantity, Status) "
                                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                                   {patient.idNum, drug(i, 0), drug(i, 1), dosages[i], i + 1,
                                    i == 2 ? QStringLiteral("R") : QStringLiteral(" ")});
            if (patient.place != 0)
                continue;
            const QString assessNum = QStringLiteral("AS%1").arg(assessment++);
            const QString statuses[] = {QString(), QStringLiteral("REVOKED"), QStringLiteral("OR0001234")};
            for (int i = 0; i < 3; ++i)
                connection.execute(QStringLiteral(
                                       "INSERT INTO STATION..tbNurseTranscriptionNote (HospNum, IDNum, InOut, ItemID, Amount, Quantity, Dosage, "
                                       "RequestDate, RevenueID, UserID, Remarks, Description, StationID, Stat, IsGeneric, AssessNum, Status) "
                                       "VALUES (?, ?, 'I', ?, ?, '1', ?, ?, 'PH', '1001', '', ?, ?, 'Y', '0', ?, ?)"),
                                   {patient.hospNum, patient.idNum, drug(i, 0), drug(i, 2), dosages[i], generationNow(), drug(i, 1), patient.station,
                                    assessNum, statuses[i]});
        }
    }
    connection.execute(QStringLiteral("INSERT INTO BILLING..tbAssessmentNum (AssessmentNum) VALUES (?)"), {assessment});
}

} // namespace caretide::hospitaldb
