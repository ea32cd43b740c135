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

QString patientName(db::Connection &connection, const QString &idNum)
{
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT CONCAT(M.LastName, ', ', M.FirstName, ' ', ISNULL(M.MiddleName, '')) FROM PATIENT_DATA..tbPatient P "
                       "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = P.HospNum WHERE P.IDNum = ?"),
        {idNum});
    return rs.eof() ? QString() : rs.at(0, 0).toString().trimmed();
}

} // namespace caretide::hospitaldb
