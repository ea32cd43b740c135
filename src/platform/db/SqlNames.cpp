#include "platform/db/SqlNames.h"

#include "platform/db/ServerColumns.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/db/TextJoins.h"
#include "platform/db/TypedValues.h"

#include <QHash>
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

// SQLite's date functions: their texts are formats and modifiers, never compared. A collation on one
// would pass to the date the call gives (a call takes the collation of an argument that names one), and a
// date column compared with that date could no longer use its index.
bool isDateFunction(const QString &word)
{
    static const QStringList functions = {QStringLiteral("strftime"), QStringLiteral("date"), QStringLiteral("time"),
                                          QStringLiteral("datetime"), QStringLiteral("julianday")};
    return functions.contains(word, Qt::CaseInsensitive);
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


// The comparison operator that ends (atEnd) or starts a piece of a statement, or its length 0.
qsizetype comparisonAtEnd(QStringView text)
{
    for (const char *op : {"<=", ">=", "<>", "!=", "=", "<", ">"}) {
        const QLatin1String o(op);
        if (text.endsWith(o)) {
            // "<=" must not read as "=" after "<", nor "<>" as ">".
            const QChar before = text.size() > o.size() ? text[text.size() - o.size() - 1] : QChar();
            if (o.size() == 1 && QStringLiteral("<>!=").contains(before))
                return 0;
            return o.size();
        }
    }
    return 0;
}

qsizetype comparisonAtStart(QStringView text)
{
    for (const char *op : {"<=", ">=", "<>", "!=", "=", "<", ">"}) {
        const QLatin1String o(op);
        if (text.startsWith(o))
            return o.size();
    }
    return 0;
}

// Operators that bind more tightly than a comparison: an operand next to one of them is part of a
// larger operand.
bool bindsTighter(QChar c)
{
    return QStringLiteral("+-*/%|&^~").contains(c);
}

// Words that stand where a column could but are none.
bool isKeywordOperand(QStringView word)
{
    static const QStringList words = {QStringLiteral("NULL"), QStringLiteral("END"), QStringLiteral("CASE"), QStringLiteral("NOT"),
                                      QStringLiteral("EXISTS"), QStringLiteral("SELECT"), QStringLiteral("CURRENT_TIMESTAMP")};
    for (const QString &w : words)
        if (word.compare(w, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The start of the column reference ("col", "T.col", "[T].[col]") that ends text at end, or -1.
qsizetype columnStart(QStringView text, qsizetype end)
{
    qsizetype start = end;
    for (;;) {
        if (start > 0 && (text[start - 1] == u']' || text[start - 1] == u'"')) {
            const QChar open = text[start - 1] == u']' ? QChar(u'[') : QChar(u'"');
            const qsizetype at = text.left(start - 1).lastIndexOf(open);
            if (at < 0)
                return -1;
            start = at;
        } else {
            qsizetype word = start;
            while (word > 0 && isIdentifierChar(text[word - 1]))
                --word;
            if (word == start || !(text[word].isLetter() || text[word] == u'_') || isKeywordOperand(text.mid(word, start - word)))
                return -1;
            start = word;
        }
        if (start > 0 && text[start - 1] == u'.')
            --start;
        else
            return start;
    }
}

// The end of the column reference that starts text at from, or -1.
qsizetype columnEnd(QStringView text, qsizetype from)
{
    qsizetype end = from;
    for (;;) {
        if (end < text.size() && (text[end] == u'[' || text[end] == u'"')) {
            const qsizetype close = text.indexOf(text[end] == u'[' ? QChar(u']') : QChar(u'"'), end + 1);
            if (close < 0)
                return -1;
            end = close + 1;
        } else {
            qsizetype word = end;
            while (word < text.size() && isIdentifierChar(text[word]))
                ++word;
            if (word == end || !(text[end].isLetter() || text[end] == u'_') || isKeywordOperand(text.mid(end, word - end)))
                return -1;
            end = word;
        }
        if (end < text.size() && text[end] == u'.')
            ++end;
        else
            return end;
    }
}

qsizetype skipBlanksBack(QStringView text, qsizetype end)
{
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return end;
}

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    while (from < text.size() && text[from].isSpace())
        ++from;
    return from;
}

// The column reference ("T.col") that a value (a quoted text, a parameter or a text function's call)
// that follows before and is followed by after is compared with: "T.col >= LEFT(GETDATE(), 10)",
// "'X' = col"; empty when it is compared with none. A text value then takes the column's collation, as
// the server's values do: a text column's is the server's already, and a date or number column keeps its
// own, so that its index still serves the comparison.
QStringView columnCompared(QStringView before, QStringView after)
{
    const qsizetype beforeEnd = skipBlanksBack(before, before.size());
    const qsizetype afterStart = skipBlanks(after, 0);
    const bool aloneBefore = beforeEnd == 0 || !bindsTighter(before[beforeEnd - 1]);
    const bool aloneAfter = afterStart == after.size() || !bindsTighter(after[afterStart]);
    if (!aloneBefore || !aloneAfter)
        return {};
    // The column before the operator.
    if (const qsizetype op = comparisonAtEnd(before.left(beforeEnd)); op > 0) {
        const qsizetype end = skipBlanksBack(before, beforeEnd - op);
        const qsizetype start = columnStart(before, end);
        if (start >= 0) {
            // A whole operand: not the end of a sum or a join, nor a collation's name ("x COLLATE SERVER_CI").
            const qsizetype prior = skipBlanksBack(before, start);
            qsizetype word = prior;
            while (word > 0 && isIdentifierChar(before[word - 1]))
                --word;
            const bool collation = before.mid(word, prior - word).compare(QLatin1String("COLLATE"), Qt::CaseInsensitive) == 0;
            if ((prior == 0 || !bindsTighter(before[prior - 1])) && !collation)
                return before.mid(start, end - start);
        }
    }
    // The column after it.
    if (const qsizetype op = comparisonAtStart(after.mid(afterStart)); op > 0) {
        const qsizetype start = skipBlanks(after, afterStart + op);
        const qsizetype end = columnEnd(after, start);
        if (end >= 0) {
            const qsizetype next = skipBlanks(after, end);
            static const QRegularExpression collate(QStringLiteral(R"(^COLLATE\b)"), QRegularExpression::CaseInsensitiveOption);
            if (next == after.size() || (!bindsTighter(after[next]) && after[next] != u'(' && !collate.match(after.mid(next)).hasMatch()))
                return after.mid(start, end - start);
        }
    }
    return {};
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

QString toSchemaQualified(const QString &statement, const ColumnTypes *types)
{
    const QString sql = toSqliteTextForms(statement);
    const StatementTables tables = types ? tablesOf(sql) : StatementTables();
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    int depth = 0;                 // of parentheses outside texts, names and comments
    std::vector<bool> setList{false}; // by depth: whether an UPDATE's SET list is being read there
    // A value compared with a number or date column (one that starts out at start) is converted to the
    // column's type, as the server converts it ('abc' against an int column is refused): it is wrapped
    // where it stands. A value a SET list assigns is left to withStoredValues, which converts what is stored.
    const auto convertedForColumn = [&](qsizetype start, QStringView column) {
        if (!types || column.isEmpty())
            return;
        if (column.data() >= out.constData() && column.data() < out.constData() + start && setList[size_t(depth)]) {
            const qsizetype at = column.data() - out.constData();
            const qsizetype prior = skipBlanksBack(out, at);
            const bool listed = (prior > 0 && out[prior - 1] == u',')
                                || (prior >= 3 && QStringView(out).mid(prior - 3, 3).compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0
                                    && (prior == 3 || !isIdentifierChar(out[prior - 4])));
            if (listed && QStringView(out).mid(at + column.size(), start - at - column.size()).trimmed() == u"=")
                return;
        }
        const auto type = typedColumn(column, tables, *types);
        if (!type)
            return;
        out.insert(start, QLatin1String("SERVER_COMPARED("));
        out += QStringLiteral(", '%1')").arg(type->declaration());
    };
    // The text functions whose call is open: the depth whose closing parenthesis ends it, and where the
    // call starts in out.
    struct TextCall {
        int depth;
        qsizetype start;
    };
    std::vector<TextCall> collateAfter;
    std::vector<int> dateCalls; // the depth inside each open date function's call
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
            const bool collated = c == u'\'' && textIsValue(out) && (dateCalls.empty() || dateCalls.back() != depth);
            const qsizetype start = out.size();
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
            if (collated) {
                const QStringView column = columnCompared(QStringView(out).left(start), QStringView(sql).mid(i));
                if (column.isEmpty())
                    out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
                else
                    convertedForColumn(start, column);
            }
            continue;
        }
        if (c == u'?') {
            // A parameter compared with a number or date column takes the column's type as the server's
            // would (a text given for an int column is converted, or refused).
            const qsizetype start = out.size();
            out += c;
            ++i;
            while (i < n && sql[i].isDigit())
                out += sql[i++];
            convertedForColumn(start, columnCompared(QStringView(out).left(start), QStringView(sql).mid(i)));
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
                // What a text function gives compares as the server's texts do, and as the number or date
                // that a column of such a type compares it as.
                static const QRegularExpression toText(QStringLiteral(R"(^\(\s*'\s*N?(VAR)?CHAR\b)"), QRegularExpression::CaseInsensitiveOption);
                if (isTextFunction(word)
                    || (word.compare(QLatin1String("TSQL_CONVERT"), Qt::CaseInsensitive) == 0 && toText.match(QStringView(sql).mid(j)).hasMatch()))
                    collateAfter.push_back({depth, out.size()});
                if (isDateFunction(word))
                    dateCalls.push_back(depth + 1);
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
            static const QStringList endSetList = {QStringLiteral("WHERE"), QStringLiteral("FROM"), QStringLiteral("OUTPUT"),
                                                   QStringLiteral("SELECT")};
            if (word.compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0)
                setList[size_t(depth)] = true;
            else if (endSetList.contains(word, Qt::CaseInsensitive))
                setList[size_t(depth)] = false;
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
            setList.resize(size_t(depth) + 1);
            setList[size_t(depth)] = false;
        } else if (c == u')') {
            if (!dateCalls.empty() && dateCalls.back() == depth)
                dateCalls.pop_back();
            depth = std::max(0, depth - 1);
            if (!collateAfter.empty() && collateAfter.back().depth == depth) {
                const qsizetype start = collateAfter.back().start;
                collateAfter.pop_back();
                const QStringView column = columnCompared(QStringView(out).left(start), QStringView(sql).mid(i));
                if (column.isEmpty())
                    out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
                else
                    convertedForColumn(start, column);
            }
        }
    }
    if (!types)
        return out;
    // The values the statement writes and its whole numbers' arithmetic take the server's types.
    return withStoredValues(withWholeArithmetic(out, tables, *types), tables, *types);
}

QString sqlServerCallText(const QString &procedure, int argumentCount)
{
    QString text = QStringLiteral("EXEC ") + procedure.trimmed();
    for (int i = 0; i < argumentCount; ++i)
        text += (i == 0) ? QStringLiteral(" ?") : QStringLiteral(", ?");
    return text;
}

} // namespace caretide::db
