/*
 * Lists a doctor's active fees above zero, ordered by description, from the doctor bill table; the
 * recordset goes back as the statement returns it.
 */
#include "charges/doctorsfee_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset activeDoctorFees(const QString &doctorCode)
{
    return sharedConnection().execute(QStringLiteral("SELECT Description, Amount FROM BUILD_FILE..tbCoDoctorBill "
                                                     "WHERE DoctorID = ? AND Status = 1 AND Amount > 0 ORDER BY Description"),
                                      {Trim(doctorCode)});
}

} // namespace caretide
