#pragma once

#include <QString>
#include <optional>

struct sqlite3;

namespace caretide::db {

// A CREATE TABLE statement of the hospital's schema (one column a line) as the embedded database makes
// it, so that its columns take what the server's columns of the same declared types take and nothing
// more: a text column compares as the server compares texts (its collation, unless the line names one)
// and refuses a text longer than its width; a number, bit or date column refuses a text its type cannot
// be converted from. The refusals are the server's own (serverRefusal).
QString withServerColumns(const QString &createTable);

// Registers the checks those columns call. Every connection that writes to such a file needs them, as
// it needs the collation; registerServerFunctions registers both.
void registerColumnChecks(sqlite3 *handle);

// A refusal the embedded database reports in the server's words, with the server's number: a text too
// wide for its column (8152), a text that is no number of the column's type (245, 8114, 235) or no date
// (241), and a name in double quotes that is no column (207).
struct ServerRefusal {
    long number;
    QString description;
};
std::optional<ServerRefusal> serverRefusal(const QString &sqliteMessage);

// The server's words for a text that is no date (241), as a column or a conversion refuses it.
inline constexpr char NotADateRefusal[] = "Conversion failed when converting date and/or time from character string.";

} // namespace caretide::db
