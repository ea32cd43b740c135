#pragma once

#include <QString>
#include <initializer_list>

namespace caretide::db {
class Connection;
}

namespace caretide::components {

// The hospital's components are handed a connection string by the program; here they run in the
// program's own process, so the string leads them to the shared connection. It never carries a
// password (db::Connection::connectionString leaves it out).
db::Connection &connectionFor(const QString &connectionString);

// The same, or nullptr where the string names another database than the program's: a component asked
// to connect there refuses rather than raise.
db::Connection *connectionNamed(const QString &connectionString);

// A component is usable only where its tables can be read: true when every statement (each one that
// reads nothing, "SELECT x FROM t WHERE 1 = 0") runs on the connection.
bool canRead(db::Connection &connection, std::initializer_list<const char *> statements);

} // namespace caretide::components
