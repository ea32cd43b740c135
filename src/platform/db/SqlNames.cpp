#include "platform/db/SqlNames.h"

#include "platform/db/TextJoins.h"

#include <QStringList>

namespace caretide::db {

namespace {

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'@' || c == u'$';
}

QString embeddedFunctionName(const QString &word)
{
    if (word.compare(QLatin1String("isnull"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("IFNULL");
    if (word.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TSQL_LEFT");
    if (word.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("TSQL_RIGHT");
    return {};
}

// The end of a table hint "WITH (UPDLOCK, HOLDLOCK)" that starts at "(" (index open): the index just past
// its ")"; -1 when the parentheses hold anything but hint words. SQLite has no hints, and its
// transactions begin IMMEDIATE, so the locks they ask for are held anyway.
qsizetype tableHintEnd(const QString &sql, qsizetype open)
{
    static const QStringList hints = {QStringLiteral("UPDLOCK"), QStringLiteral("HOLDLOCK"), QStringLiteral("ROWLOCK"),
                                      QStringLiteral("NOLOCK"), QStringLiteral("READPAST"), QStringLiteral("XLOCK"),
                                      QStringLiteral("SERIALIZABLE"), QStringLiteral("READCOMMITTED")};
    const qsizetype close = sql.indexOf(u')', open);
    if (close < 0)
        return -1;
    const QStringList words = sql.mid(open + 1, close - open - 1).split(u',');
    for (const QString &word : words)
        if (!hints.contains(word.trimmed(), Qt::CaseInsensitive))
            return -1;
    return close + 1;
}

} // namespace

ObjectName splitObjectName(const QString &name)
{
    const QString trimmed = name.trimmed();
    const QStringList parts = trimmed.split(u'.');
    if (parts.size() == 1)
        return {QString(), trimmed};
    // database..object, database.dbo.object, schema.object
    return {parts.first(), parts.last()};
}

QString toSchemaQualified(const QString &statement)
{
    const QString sql = toSqliteTextForms(statement);
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if ((c == u'-' && i + 1 < n && sql[i + 1] == u'-') || (c == u'/' && i + 1 < n && sql[i + 1] == u'*')) {
            // Comments are copied whole: an apostrophe in one must not open a literal.
            const bool line = (c == u'-');
            const qsizetype end = line ? sql.indexOf(u'\n', i) : sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = (end < 0) ? n : (line ? end : end + 2);
            out += QStringView(sql).mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'[') {
            // Copy a literal or a quoted name whole; '' inside a literal stays part of it.
            const QChar close = (c == u'[') ? QChar(u']') : c;
            out += c;
            ++i;
            while (i < n) {
                out += sql[i];
                if (sql[i] == close) {
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        out += sql[i + 1];
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            continue;
        }
        if (c.isLetter() && (out.isEmpty() || !isIdentifierChar(out.back()))) {
            // A word followed by "(" may be a server function that SQLite knows by another name or
            // treats as a keyword (ISNULL is an operator there, LEFT and RIGHT belong to joins).
            qsizetype end = i;
            while (end < n && isIdentifierChar(sql[end]))
                ++end;
            qsizetype j = end;
            while (j < n && sql[j].isSpace())
                ++j;
            const QString word = sql.mid(i, end - i);
            if (j < n && sql[j] == u'(' && word.compare(QLatin1String("with"), Qt::CaseInsensitive) == 0) {
                if (const qsizetype hintEnd = tableHintEnd(sql, j); hintEnd > 0) {
                    while (!out.isEmpty() && out.back().isSpace())
                        out.chop(1);
                    i = hintEnd;
                    continue;
                }
            }
            if (j < n && sql[j] == u'(') {
                // A function named with its database ("Build_File.fn_X(", from "Build_File.dbo.fn_X(")
                // is known to the embedded database by its bare name.
                if (out.endsWith(u'.')) {
                    qsizetype start = out.size() - 1;
                    while (start > 0 && isIdentifierChar(out[start - 1]))
                        --start;
                    if (start < out.size() - 1 && out[start].isLetter())
                        out.truncate(start);
                }
                if (const QString renamed = embeddedFunctionName(word); !renamed.isEmpty()) {
                    out += renamed;
                    i = end;
                    continue;
                }
            }
            out += word;
            i = end;
            continue;
        }
        if (c == u'.' && i + 1 < n && sql[i + 1] == u'.' && !out.isEmpty() && isIdentifierChar(out.back())) {
            out += u'.';
            i += 2;
            continue;
        }
        if (c == u'.' && !out.isEmpty() && isIdentifierChar(out.back()) && i + 4 < n
            && sql.mid(i + 1, 4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0) {
            out += u'.';
            i += 5;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString sqlServerCallText(const QString &procedure, int argumentCount)
{
    QString text = QStringLiteral("EXEC ") + procedure.trimmed();
    for (int i = 0; i < argumentCount; ++i)
        text += (i == 0) ? QStringLiteral(" ?") : QStringLiteral(", ?");
    return text;
}

} // namespace caretide::db
