#include "chart/vitalsigns_data.h"

#include "common/ChangedMeanwhile.h"
#include "mainwindow/ChartState.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

void saveVitalSigns(const ChartToWrite &chart, const VitalSignsEntry &e)
{
    db::Connection &connection = sharedConnection();
    db::Transaction transaction(connection);
    lockAdmission(chart);
    connection.call(QStringLiteral("STATION..Nurse_UpdateVitalSigns"),
                    {chart.idNum(), e.taken, e.bloodPressure, e.temperature, e.pulseRate, e.respiratoryRate, e.encoder,
                     e.oxygenSaturation, e.profile, e.profileNumber, e.status, e.scanMark});
    connection.call(QStringLiteral("Station..sp_Update_MarkerForMonitor"),
                    {chart.idNum(), e.bloodPressure, e.temperature, e.pulseRate, e.respiratoryRate, e.encoder, e.profile,
                     e.profileNumber, e.status});
    transaction.commit();
}

db::Recordset patientsDueForMonitoring(const QString &stationId, const QDateTime &moment)
{
    return sharedConnection().call(QStringLiteral("Station..sp_GetList_Patients_Protocol"),
                                   {stationId, Format(moment, QStringLiteral("mm/dd/yyyy hh:mm"))});
}

} // namespace caretide
