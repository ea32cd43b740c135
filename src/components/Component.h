#pragma once

#include <QString>

namespace caretide::db {
class Connection;
}

namespace caretide::components {

// The hospital's components are handed a connection string by the program; here they run in the
// program's own process, so the string leads them to the shared connection. It never carries a
// password (db::Connection::connectionString leaves it out).
db::Connection &connectionFor(const QString &connectionString);

} // namespace caretide::components
