/*
 * Maps a component's connection string onto the program's one shared connection, and tests whether
 * a component's tables can be read on a connection. The two drug lists and the dispense log use
 * these when they connect.
 */
#include "components/Component.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "start/modStart.h"

namespace caretide::components {

db::Connection &connectionFor(const QString &connectionString)
{
    db::Connection &shared = sharedConnection();
    // An empty string, or one equal to the shared connection's own string, yields the shared
    // connection. Any other string throws CannotOpen.
    if (!connectionString.isEmpty() && connectionString != shared.connectionString())
        throw db::DbError(db::dberrors::CannotOpen,
                          QStringLiteral("The component can reach only the program's own hospital database."));
    return shared;
}

db::Connection *connectionNamed(const QString &connectionString)
{
    try {
        return &connectionFor(connectionString);
    } catch (const Error &) {
        return nullptr;
    }
}

bool canRead(db::Connection &connection, std::initializer_list<const char *> statements)
{
    try {
        // The statements run in order, and the first one that throws ends the test with false. An
        // empty list returns true.
        for (const char *statement : statements)
            connection.execute(QLatin1String(statement));
    } catch (const Error &) {
        return false;
    }
    return true;
}

} // namespace caretide::components
