#include "platform/db/SqlNames.h"

#include "platform/db/SqliteFunctions.h"
#include "platform/db/TextJoins.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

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

// The server's functions whose result is a text.
bool isTextFunction(const QString &word)
{
    static const QStringList functions = {QStringLiteral("ISNULL"), QStringLiteral("LTRIM"),     QStringLiteral("RTRIM"),
                                          QStringLiteral("UPPER"),  QStringLiteral("LOWER"),     QStringLiteral("LEFT"),
                                          QStringLiteral("RIGHT"),  QStringLiteral("SUBSTRING"), QStringLiteral("REPLACE")};
    return functions.contains(word, Qt::CaseInsensitive);
}

// Whether a quoted text that follows the rewritten statement so far stands as a value (after an operator,
// an opening bracket, a comma or a keyword that takes a value), rather than as a column's alias
// ("x AS 'Date'", "x 'Date'"), which takes no collation.
bool textIsValue(const QString &before)
{
    qsizetype end = before.size();
    while (end > 0 && before[end - 1].isSpace())
        --end;
    if (end == 0)
        return false;
    const QChar last = before[end - 1];
    if (QStringLiteral("(,=<>!+-*/|%&~").contains(last)) {
        // RAISE(ABORT, 'message') takes its message as a bare text.
        static const QRegularExpression raise(QStringLiteral(R"(\bRAISE\s*\(\s*\w+\s*,\s*$)"), QRegularExpression::CaseInsensitiveOption);
        const qsizetype from = std::max<qsizetype>(0, end - 40);
        return !raise.match(QStringView(before).mid(from, end - from)).hasMatch();
    }
    if (!isIdentifierChar(last))
        return false;
    qsizetype start = end;
    while (start > 0 && isIdentifierChar(before[start - 1]))
        --start;
    static const QStringList valueKeywords = {
        QStringLiteral("SELECT"), QStringLiteral("WHERE"), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("NOT"),
        QStringLiteral("WHEN"), QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("IN"), QStringLiteral("LIKE"),
        QStringLiteral("IS"), QStringLiteral("BETWEEN"), QStringLiteral("VALUES"), QStringLiteral("SET"), QStringLiteral("ESCAPE"),
        QStringLiteral("CASE"), QStringLiteral("ON"), QStringLiteral("HAVING"), QStringLiteral("BY"), QStringLiteral("DISTINCT")};
    return valueKeywords.contains(before.mid(start, end - start), Qt::CaseInsensitive);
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
    int depth = 0;                 // of parentheses outside texts, names and comments
    std::vector<int> collateAfter; // the depths whose closing parenthesis ends a text function's call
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
            // Copy a literal or a quoted name whole; '' inside a literal stays part of it. A text value
            // compares as the server's texts do, ignoring case and trailing blanks, wherever it meets a
            // value that is no column of ours ("ISNULL(Status, '') = ''", "? = 'R'").
            const bool collated = c == u'\'' && textIsValue(out);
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
            if (collated)
                out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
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
                // What a text function gives compares as the server's texts do.
                if (isTextFunction(word))
                    collateAfter.push_back(depth);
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
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
            if (!collateAfter.empty() && collateAfter.back() == depth) {
                collateAfter.pop_back();
                out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
            }
        }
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
