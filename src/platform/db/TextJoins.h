#pragma once

#include <QString>

namespace caretide::db {

// Rewrites the server's text forms that SQLite spells otherwise: a chain of "+" with a text among its
// operands (a quoted text, a text function such as LTRIM or LEFT, ISNULL(x, '') or a CONVERT to a
// character type) joins texts, and becomes "||"; CONVERT(type, value[, style]) becomes
// TSQL_CONVERT('type', value[, style]). A "+" between two columns alone stays an addition: a statement
// that joins two text columns puts a text between them, as every join of names and descriptions does.
QString toSqliteTextForms(const QString &sql);

} // namespace caretide::db
