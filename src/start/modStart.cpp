#include "start/modStart.h"

#include "components/WardLogon/SignOn.h"
#include "platform/db/DbError.h"

namespace caretide {

std::unique_ptr<WardLogon::SignOn> objSignOn;
bool blnConnected = false;
QString strStationID;
QString strStationName;

db::Connection &sharedConnection()
{
    if (!objSignOn)
        throw db::DbError(db::dberrors::CannotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    return objSignOn->SQLConnection();
}

} // namespace caretide
