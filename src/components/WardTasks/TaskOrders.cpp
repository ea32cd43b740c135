/*
 * Builds and runs GetRequests' lists. Kinds 1 to 3 share requestStatement and differ only in the
 * status condition and in whether the request number is appended; kind 4 reads vital signs. Each
 * employee column gets its own aliased left join from WardTaskTables, so a code the employee
 * catalogue does not know still shows as the code itself.
 */
#include "components/WardTasks/TaskOrders.h"

#include "components/Component.h"
#include "components/WardTasks/WardTaskTables.h"
#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

namespace caretide::WardTasks {

namespace {

// condition is inserted as text, so it receives only the fixed conditions below; the admission
// number stays the only parameter.
QString requestStatement(const QString &condition, bool withNumber)
{
    // A request always names its item: the callers take a first field that is not empty for a request.
    return QStringLiteral("SELECT COALESCE(NULLIF(C.Description, ''), C.ItemID) AS [ITEM DESCRIPTION], C.Quantity AS QTY, C.RevenueID AS DEPT, "
                          "C.RequestDate AS [Request Date/Time], C.ItemID AS Code, %1 AS [REQUESTED BY], "
                          "C.ProcessDate AS [PROCESS DATE/TIME], %2 AS [PROCESSED BY], "
                          "C.ResultDate AS [RESULT DATE/TIME], %3 AS [RESULT BY], C.Remarks AS Remarks")
               .arg(employeeName("EU", "C.UserID"), employeeName("EP", "C.ProcessBy"), employeeName("ER", "C.ResultBy"))
           + (withNumber ? QStringLiteral(", C.RequestNum AS [Request No.]") : QString())
           + QStringLiteral(" FROM STATION..tbNurseCommunicationFile C ") + employeeJoin("EU", "C.UserID")
           + employeeJoin("EP", "C.ProcessBy") + employeeJoin("ER", "C.ResultBy")
           + QStringLiteral("WHERE C.IDNum = ? AND ") + condition + QStringLiteral(" ORDER BY C.RequestDate, C.RequestNum");
}

QString vitalSignsStatement()
{
    // Unlike the request lists, this is newest first, with TransNum breaking ties at the same
    // time.
    return QStringLiteral("SELECT V.TransDate AS [Date / Time], V.BloodPressure AS [BLOOD PRESSURE], "
                          "V.Temperature AS Temperature, V.RespiratoryRate AS [RESPIRATORY RATE], "
                          "V.PulseRate AS [Pulse RATE], V.OxygenSaturation AS [Oxygen Saturation], %1 AS Encoder, "
                          "V.ItemID AS ItemID, V.Protocol AS Protocol, V.Remarks AS Remarks, V.Remarks2 AS Remarks2, "
                          "V.ScheduleTime AS ScheduleTime FROM STATION..tbNurseVitalSigns V ")
               .arg(employeeName("EE", "V.Encoder"))
           + employeeJoin("EE", "V.Encoder") + QStringLiteral("WHERE V.IDNum = ? ORDER BY V.TransDate DESC, V.TransNum DESC");
}

} // namespace

db::Recordset TaskOrders::GetRequests(const QString &connectionString, const QString &idNum, const QString &kind)
{
    db::Connection &connection = components::connectionFor(connectionString);
    // The kind is trimmed, so " 4 " still selects vital signs.
    const QString k = Trim(kind);
    QString sql;
    // Kinds 1 and 3 both require status X and split on ResultDate. Kind 2 treats a Null status
    // like an empty one through ISNULL, and it alone adds the request number as the last column.
    if (k == QLatin1String("1"))
        sql = requestStatement(QStringLiteral("C.RecordStatus = 'X' AND C.ResultDate IS NULL"), false);
    else if (k == QLatin1String("2"))
        sql = requestStatement(QStringLiteral("ISNULL(C.RecordStatus, '') = ''"), true);
    else if (k == QLatin1String("3"))
        sql = requestStatement(QStringLiteral("C.RecordStatus = 'X' AND C.ResultDate IS NOT NULL"), false);
    else if (k == QLatin1String("4"))
        sql = vitalSignsStatement();
    else
        throw Error(errors::InvalidProcedureCall, QStringLiteral("There is no request list of kind \"%1\".").arg(kind));
    return connection.execute(sql, {Trim(idNum)});
}

} // namespace caretide::WardTasks
