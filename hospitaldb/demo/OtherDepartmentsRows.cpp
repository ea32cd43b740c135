#include "hospitaldb/demo/OtherDepartmentsRows.h"

#include "hospitaldb/demo/ChartBuilder.h"
#include "hospitaldb/demo/DemoCharts.h"
#include "platform/db/Connection.h"

namespace caretide::hospitaldb {

void generateOtherDepartments(db::Connection &connection, Scale scale)
{
    if (scale == Scale::Test)
        return;
    connection.execute(QStringLiteral(
        "INSERT INTO PATIENT_DATA..tbPatient2 (IDNum) SELECT P.IDNum FROM PATIENT_DATA..tbPatient P "
        "WHERE P.DischargeDate IS NULL AND NOT EXISTS (SELECT 1 FROM PATIENT_DATA..tbPatient2 T WHERE T.IDNum = P.IDNum)"));
    ChartBuilder chart(connection);
    for (const ConfinedPlace &patient : confinedByStation(connection)) {
        const QString &idNum = patient.idNum;
        switch (patient.place) {
        case 6: // the CT scan and the heart station want cash: a supervisor may let a STAT request through
            chart.okey(idNum, QStringLiteral("OkeyCT"), false);
            chart.okey(idNum, QStringLiteral("OkeyHS"), false);
            break;
        case 7: // MRI, the Centre for Women and the eye care center want cash
            connection.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET okeymri = 0, okeymammo = 0 WHERE IDNum = ?"), {idNum});
            connection.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientCashBasis (IDNum, RevenueID) VALUES (?, 'EC')"), {idNum});
            break;
        default:
            break;
        }
    }
}

} // namespace caretide::hospitaldb
