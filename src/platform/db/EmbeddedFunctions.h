#pragma once

struct sqlite3;

namespace caretide::db {

// The scalar functions of the embedded hospital database (the server's "Build_File.dbo.fn_X"): each is a
// SQL file compiled into the program (":/hospitaldb/functions/<DATABASE>/<name>.sql", one SELECT with
// arguments ?1..?n) whose first column of the first row is the function's value, NULL without a row.
// Statements call them by their bare or qualified name, which the name translation makes bare.
void registerEmbeddedFunctions(sqlite3 *handle);

} // namespace caretide::db
