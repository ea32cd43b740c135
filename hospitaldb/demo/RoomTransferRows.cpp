#include "hospitaldb/demo/RoomTransferRows.h"
#include "hospitaldb/demo/DemoDay.h"

#include "hospitaldb/demo/ConfinedPatients.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "hospitaldb/demo/DischargeOrderRows.h"
#include "hospitaldb/demo/FinalDiagnosisRows.h"
#include "platform/db/Connection.h"

#include <QDate>

namespace caretide::hospitaldb {

namespace {

// The MED2 admissions that have no discharge order and no room move, first admitted first: with a
// request still pending (1), without (0), or either (-1). The first twelve in room order are left alone:
// they hold the station's cases of requests, medicines and prices, which a move would get in the way of.
QStringList freeAtMed2(db::Connection &connection, int pendingRequest = -1)
{
    QStringList cases;
    for (const ConfinedPlace &patient : confinedByStation(connection))
        if (patient.station == QLatin1String("MED2") && patient.place < 12)
            cases << patient.idNum;
    const db::Recordset rs = connection.execute(
        QStringLiteral("SELECT P.IDNum FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID "
                       "WHERE R.StationID = 'MED2' AND P.DischargeDate IS NULL "
                       "AND NOT EXISTS (SELECT 1 FROM STATION..TBNURSEDISCHARGENOTICE N WHERE N.IDNum = P.IDNum) "
                       "AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbRoom_Transfer_Communication T WHERE T.IDNum = P.IDNum) "
                       "AND CASE WHEN EXISTS (SELECT 1 FROM STATION..tbNurseCommunicationFile C WHERE C.IDNum = P.IDNum "
                       "     AND ISNULL(C.RecordStatus, '') = '') THEN 1 ELSE 0 END IN (?, ?) "
                       "ORDER BY P.AdmDate, P.IDNum"),
        {pendingRequest < 0 ? 0 : pendingRequest, pendingRequest < 0 ? 1 : pendingRequest});
    QStringList ids;
    for (int r = 0; r < rs.recordCount(); ++r)
        if (!cases.contains(rs.at(r, 0).toString()))
            ids << rs.at(r, 0).toString();
    return ids;
}

QString firstRoomOf(db::Connection &connection, const char *station)
{
    return connection.execute(QStringLiteral("SELECT MIN(RoomID) FROM BUILD_FILE..tbCoRoom WHERE StationID = ?"), {QLatin1String(station)})
        .value(0)
        .toString();
}

// A move of the admission from one room to another, pending at the receiving station; the admission lies
// in the new room from then on.
void pendingMove(db::Connection &connection, const QString &idNum, const QString &fromRoom, const QString &toRoom,
                 const QDateTime &when, const char *by)
{
    connection.execute(
        QStringLiteral("INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication (IDNum, HospNum, OriginalRoomID, DestinationRoomID, "
                       "TransferDate, TransferredBy, RecordStatus, RoomRate, OriginalRoomRate) "
                       "SELECT P.IDNum, P.HospNum, ?, ?, ?, ?, NULL, "
                       "(SELECT RoomRate FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?), "
                       "(SELECT RoomRate FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?) "
                       "FROM PATIENT_DATA..tbPatient P WHERE P.IDNum = ?"),
        {fromRoom, toRoom, when, QLatin1String(by), toRoom, fromRoom, idNum});
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient SET RoomID = ?, "
                                      "RoomRate = (SELECT RoomRate FROM BUILD_FILE..tbCoRoom WHERE RoomID = ?) WHERE IDNum = ?"),
                       {toRoom, toRoom, idNum});
}

// An order billing processed, for what the patient was admitted for: its one diagnosis coded as the order's
// save codes it, in place of whatever was coded before.
void processedOrder(db::Connection &connection, const QString &idNum, const QDateTime &when, const char *icdCode, const char *admitted)
{
    connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET ADMDiagnosis = ?, AdmittingImpression = ? WHERE IDNum = ?"),
                       {QLatin1String(admitted), QLatin1String(admitted), idNum});
    FinalDiagnosisBuilder coded(connection);
    coded.clear(idNum);
    coded.diagnoses(idNum, {QLatin1String(icdCode)});
    coded.tag(idNum, QString(), QString(), QLatin1String(icdCode));
    DischargeNoticeRow n;
    n.idNum = idNum;
    n.recordStatus = QStringLiteral("P");
    n.orderedDate = when;
    n.billUpTo = QDateTime(when.date(), QTime(0, 0));
    n.procedures = QStringLiteral("NONE");
    n.noticeDate = when.addSecs(600);
    n.patientName = patientName(connection, idNum);
    DischargeOrderBuilder(connection).writtenOrder(n);
}

} // namespace

void generateRoomTransferRows(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    // Its morning: the moves and processed orders below are this morning's, whenever the demo is made.
    const QDateTime now(demoToday(), QTime(10, 0));

    // Billing processed two orders: one patient may go home, the other still waits for a request.
    const QStringList clear = freeAtMed2(connection, 0);
    if (!clear.isEmpty())
        processedOrder(connection, clear.first(), now.addSecs(-3 * 3600), "N39.0", "URINARY TRACT INFECTION, SITE NOT SPECIFIED");
    const QStringList waiting = freeAtMed2(connection, 1);
    if (!waiting.isEmpty())
        processedOrder(connection, waiting.first(), now.addSecs(-2 * 3600), "J20.9", "ACUTE BRONCHITIS, UNSPECIFIED");

    // Moved in from the ICU this morning, waiting for the ward to confirm.
    const QStringList inWard = freeAtMed2(connection);
    const QString icuRoom = firstRoomOf(connection, "ICU");
    for (int i = 0; i < 2 && i < inWard.size(); ++i)
        connection.execute(
            QStringLiteral("INSERT INTO PATIENT_DATA..tbRoom_Transfer_Communication (IDNum, HospNum, OriginalRoomID, DestinationRoomID, "
                           "TransferDate, TransferredBy, RecordStatus, RoomRate, OriginalRoomRate) "
                           "SELECT P.IDNum, P.HospNum, ?, P.RoomID, ?, '1002', NULL, R.RoomRate, 6000 "
                           "FROM PATIENT_DATA..tbPatient P JOIN BUILD_FILE..tbCoRoom R ON R.RoomID = P.RoomID WHERE P.IDNum = ?"),
            {icuRoom, now.addSecs(-(5 - i) * 3600), inWard[i]});

    // Moved by the ward to the private wing; the wing has not confirmed yet.
    const QStringList movers = freeAtMed2(connection);
    const db::Recordset wing = connection.execute(
        QStringLiteral("SELECT RoomID FROM BUILD_FILE..tbCoRoom R WHERE StationID = 'PVT4' AND NOT EXISTS "
                       "(SELECT 1 FROM PATIENT_DATA..tbPatient P WHERE P.RoomID = R.RoomID AND P.DischargeDate IS NULL) "
                       "ORDER BY RoomID DESC LIMIT 2"));
    for (int i = 0; i < 2 && i < movers.size() && i < wing.recordCount(); ++i) {
        const QString from = connection.execute(QStringLiteral("SELECT RoomID FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                                {movers[i]})
                                 .value(0)
                                 .toString();
        pendingMove(connection, movers[i], from, wing.at(i, 0).toString(), now.addSecs(-(90 - i * 30) * 60), "1001");
    }
}

} // namespace caretide::hospitaldb
