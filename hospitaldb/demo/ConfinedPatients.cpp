#include "hospitaldb/demo/ConfinedPatients.h"

#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

QStringList confinedAt(db::Connection &connection, const QString &station)
{
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT P.IDNum FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                       "WHERE R.StationID = ? AND P.DischargeDate IS NULL ORDER BY P.IDNum"),
        {station});
    QStringList ids;
    for (int row = 0; row < rs.recordCount(); ++row)
        ids << rs.at(row, 0).toString();
    return ids;
}

} // namespace caretide::hospitaldb
