#include "requests/entry/requestentry_data.h"

#include "platform/compat/Convert.h"
#include "platform/db/Connection.h"
#include "start/modStart.h"

namespace caretide {

db::Recordset examCatalogue(const QString &table)
{
    // The table names are the program's own, never typed text.
    return sharedConnection().execute(QStringLiteral("SELECT * FROM ") + table);
}

db::Recordset profileMembers(const QString &profileId)
{
    return sharedConnection().call(QStringLiteral("STATION..sp_Nurse_Get_ProfileList"), {Trim(profileId)});
}

} // namespace caretide
