#pragma once

#include <QString>

namespace caretide::db {

class ColumnTypes;

// The hospital's objects are named database..object (or database.dbo.object). These helpers take such
// names apart and rewrite statements for a backend that knows each database as a schema.
struct ObjectName {
    QString database; // empty when the name has no database part
    QString object;
};

ObjectName splitObjectName(const QString &name);

// Rewrites a statement for the embedded database: "STATION..x" and "STATION.dbo.x" become "STATION.x",
// the server functions that SQLite knows by another name or as keywords (ISNULL, LEFT, RIGHT) are
// renamed, the server's text joins and CONVERT take SQLite's forms (toSqliteTextForms), table hints
// ("WITH (UPDLOCK, HOLDLOCK)") are dropped, and a quoted text that stands as a value takes the server's
// collation, so that it compares as the server compares texts wherever no column of ours gives one.
// Given the columns' types, a quoted text, a parameter or a text function's result (a CONVERT to a
// character type too) compared with a number or date column of the statement's tables is converted to the
// column's type as the server converts it (SERVER_COMPARED); the values written into such columns and the
// arithmetic of whole numbers take the server's types (TypedValues.h).
// Quoted text, comments, bracketed and double-quoted names are left as they are.
QString toSchemaQualified(const QString &sql, const ColumnTypes *types = nullptr);

// The SQL Server text of a procedure call with n bound arguments: "EXEC STATION..Nurse_CensusList ?, ?".
QString sqlServerCallText(const QString &procedure, int argumentCount);

} // namespace caretide::db
