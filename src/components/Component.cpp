#include "components/Component.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "start/modStart.h"

namespace caretide::components {

db::Connection &connectionFor(const QString &connectionString)
{
    db::Connection &shared = sharedConnection();
    if (!connectionString.isEmpty() && connectionString != shared.connectionString())
        throw db::DbError(db::dberrors::CannotOpen,
                          QStringLiteral("The component can reach only the program's own hospital database."));
    return shared;
}

} // namespace caretide::components
