/*
 * Fetches a patient's result lists. Each function calls one STATION stored procedure on the shared
 * connection, with the patient's idNum as its only argument, and returns the recordset unchanged.
 * Nothing is cached, so every call runs its procedure afresh.
 */
#include "results/results_data.h"

#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

// ---- Statements ----

db::Recordset mriResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetMRI"), {idNum});
}

db::Recordset heartStationResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetHrt"), {idNum});
}

db::Recordset rehabilitationResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetPT"), {idNum});
}

db::Recordset nuclearResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetNuclear"), {idNum});
}

db::Recordset pulmonaryResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetPulmo"), {idNum});
}

db::Recordset neurologyResults(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..Nurse_GetNeuro"), {idNum});
}

// The laboratory days and values come from two separate calls, and nothing here relates their
// rows.
db::Recordset labResultDays(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_MaxCol"), {idNum});
}

db::Recordset labResultValues(const QString &idNum)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_GetPatient_LabResult_NormalValues"), {idNum});
}

} // namespace caretide
