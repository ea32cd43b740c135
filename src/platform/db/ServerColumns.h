#pragma once

#include "platform/db/ServerTypes.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace caretide::db {

// A CREATE TABLE statement of the hospital's schema (one column a line) as the embedded database makes
// it, so that its columns take what the server's columns of the same declared types take, and keep it as
// the server keeps it: a text column compares as the server compares texts (its collation, unless the
// line names one) and refuses a text longer than its width; a number or date column refuses what its type
// cannot be converted from or cannot hold (ServerTypes.h), and the triggers made with the table store a
// value the server would store otherwise as the server stores it (a date in any form the server reads in
// the one form the database keeps, a money text as its number, a whole number's fraction cut, an empty
// text as the type's zero: 0, 1900-01-01 00:00:00.000).
QString withServerColumns(const QString &createTable);

// Registers the checks and conversions those columns and triggers call. Every connection that writes to
// such a file needs them, as it needs the collation; registerServerFunctions registers both. Also
// SERVER_COMPARED(value, 'type'), a text compared with a column of a number or date type converted to that
// type as the server converts it (an empty text as the type's zero; a number and a Null as they are).
void registerColumnChecks(sqlite3 *handle);

// The declared types of the columns of the hospital's tables, read from their CREATE TABLE statements.
class ColumnTypes {
public:
    void addTable(const QString &database, const QString &createTable);
    // The column's type in the database's table (Other for a text column); nothing for a name the table
    // does not have or a table it does not know.
    std::optional<ServerType> of(const QString &database, const QString &table, const QString &column) const;
    bool hasTable(const QString &database, const QString &table) const;
    // The database that holds a table of the name, when one alone does (SQLite finds such a table named
    // without its database too).
    std::optional<QString> databaseOf(const QString &table) const;
    // The table's columns in the order the table declares them; none for a table it does not know.
    QStringList columnsOf(const QString &database, const QString &table) const;

private:
    struct Table {
        QHash<QString, ServerType> types; // "column" -> type
        QStringList order;
    };
    QHash<QString, Table> m_tables; // "station.tbx" -> its columns
};

// A value SQLite hands a function, and a conversion handed back as its result (a refusal as its error).
SqlValue sqlValueOf(sqlite3_value *value);
void resultOf(sqlite3_context *context, const Conversion &conversion);

} // namespace caretide::db
