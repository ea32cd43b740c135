/*
 * Reads the table's CREATE TABLE body from the database's schema script in the source tree, then
 * takes the column's declared size from its line there; fitting() cuts a text to that size. Each
 * way of not finding the column fails the running test and yields -1.
 */
#include "support/SchemaWidths.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace caretide::test {

int schemaWidth(const QString &column)
{
    const QStringList parts = column.split(QStringLiteral(".."));
    const QStringList tableAndColumn = parts.value(1).split(u'.');
    if (parts.size() != 2 || tableAndColumn.size() != 2) {
        ADD_FAILURE() << "not a column: " << column.toStdString();
        return -1;
    }
    QFile file(QStringLiteral(CARETIDE_SOURCE_DIR "/hospitaldb/schema/") + parts[0] + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no schema for " << parts[0].toStdString();
        return -1;
    }
    const QString schema = QString::fromUtf8(file.readAll());
    // The body runs lazily to the first line that begins with ");", so it holds no semicolon.
    const QRegularExpression table(QStringLiteral(R"(CREATE TABLE %1 \(([^;]*?)\n\);)").arg(QRegularExpression::escape(tableAndColumn[0])),
                                   QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch body = table.match(schema);
    if (body.hasMatch()) {
        // The line holds the name, blanks, the type and an optional size in brackets: "Remark
        // varchar(50)" captures 50.
        const QRegularExpression line(QStringLiteral(R"(^\s*%1\s+(\w+)(?:\((\w+)\))?)").arg(QRegularExpression::escape(tableAndColumn[1])),
                                      QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        const QRegularExpressionMatch type = line.match(body.captured(1));
        if (type.hasMatch())
            return type.captured(2).toInt(); // TEXT and MAX read 0
    }
    ADD_FAILURE() << "the schema has no column " << column.toStdString();
    return -1;
}

QString fitting(const QString &text, const QString &column)
{
    const int width = schemaWidth(column);
    // A width of 0 or -1 leaves the text whole; a width of 5 makes "abcdefg" into "abcde".
    return width > 0 ? text.left(width) : text;
}

} // namespace caretide::test
