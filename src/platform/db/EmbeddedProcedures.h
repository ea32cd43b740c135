#pragma once

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace caretide::db {

class Connection;

// The stored procedures of the embedded hospital database. Most are SQL files compiled into the program
// (":/hospitaldb/procedures/<DATABASE>/<name>.sql", arguments ?1..?n, several statements allowed, the
// last one with columns is the result); a procedure that needs logic SQL can't express is a C++ function
// registered under the same name. Names match without regard to case, as on the server.
using NativeProcedure = std::function<Recordset(Connection &, const QVariantList &)>;

struct EmbeddedProcedure {
    QString sql;           // set for a SQL procedure
    NativeProcedure native; // set for a C++ one
};

// Looks a procedure up by its three-part or bare name.
std::optional<EmbeddedProcedure> findEmbeddedProcedure(const QString &name);

// Registers (or replaces) a C++ procedure, e.g. "STATION..sp_Something".
void registerNativeProcedure(const QString &name, NativeProcedure procedure);

// Puts the given procedure under a three-part name, or takes the name's procedure away when none is
// given, and returns the one it replaced: a test that stands a procedure in puts the original back.
std::optional<EmbeddedProcedure> replaceEmbeddedProcedure(const QString &name, std::optional<EmbeddedProcedure> procedure);

} // namespace caretide::db
