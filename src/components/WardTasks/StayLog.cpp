/*
 * Lists a patient's confinements on the connection that components::connectionFor gives for the
 * connection string. It builds one parameterised statement and adds the date condition only when a
 * date is given.
 */
#include "components/WardTasks/StayLog.h"

#include "components/Component.h"
#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"

#include <QDateTime>

namespace caretide::WardTasks {

db::Recordset StayLog::GetConfinementPeriod(const QString &connectionString, const QString &hospNum,
                                            const QVariant &admissionDate)
{
    db::Connection &connection = components::connectionFor(connectionString);
    QString sql = QStringLiteral("SELECT P.IDNum AS [Admission No.], P.AdmDate AS [Admission Date/Time], "
                                 "P.DischargeDate AS [Discharge Date/Time], P.RoomID AS Room "
                                 "FROM PATIENT_DATA..tbPatient P WHERE P.HospNum = ?");
    QVariantList values{Trim(hospNum)};
    // A Null date adds no condition. Otherwise CDate converts it into a bound parameter, which
    // keeps admissions on or before that date.
    if (!admissionDate.isNull()) {
        sql += QStringLiteral(" AND P.AdmDate <= ?");
        values << CDate(admissionDate);
    }
    // IDNum breaks ties between admissions with the same date, keeping the order stable.
    sql += QStringLiteral(" ORDER BY P.AdmDate DESC, P.IDNum DESC");
    return connection.execute(sql, values);
}

} // namespace caretide::WardTasks
