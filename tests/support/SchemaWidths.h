#pragma once

#include <QString>

namespace caretide::test {

// The width in characters of a text column as the hospital's schema defines it
// (hospitaldb/schema/<DATABASE>.sql), the column named "DATABASE..table.column"; 0 for a column of text
// without a width (TEXT, MAX). Fails the test when the schema has no such column.
int schemaWidth(const QString &column);

// The text as the column holds it: cut to the column's width, whole for a column without one. A test
// that puts a text of its own into the database puts what the hospital's server would take.
QString fitting(const QString &text, const QString &column);

} // namespace caretide::test
