#pragma once

struct sqlite3;

namespace caretide::db {

// The name of the collation that makes the embedded database compare text as the hospital's server does:
// without regard to case, and ignoring trailing blanks ('ICU' equals 'icu  ').
inline constexpr const char *ServerCollation = "SERVER_CI";

// Compares two UTF-8 texts under that collation (<0, 0, >0).
int compareServerText(const char *a, int lengthA, const char *b, int lengthB);

// Registers the collation and the T-SQL built-ins that the program's statements use (GETDATE,
// LEN, LEFT, RIGHT, CHARINDEX, SPACE, REPLICATE, CONCAT, ...) plus TODATETIME, with which the embedded
// procedures store a date received as text in the form the database keeps; and LIKE as the server
// matches it: without regard to case beyond ASCII too, with the server's "[a-c]" sets. Also the checks of
// the server's column types (ServerColumns.h), and no text in double quotes: such a text is a name.
void registerServerFunctions(sqlite3 *handle);

} // namespace caretide::db
