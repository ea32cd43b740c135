#include "platform/db/TypedValues.h"

#include "platform/db/ServerColumns.h"
#include "platform/db/SqlTokens.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>

namespace caretide::db {

StatementTables tablesOf(const QString &sql)
{
    static const QRegularExpression named(QStringLiteral(R"(\b([A-Za-z_]\w*)\.(?:dbo)?\.\[?(\w+)\]?(?!\w|\s*\(|\.)(?:\s+(?:AS\s+)?\[?(\w+)\]?)?)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QStringList notAliases = {
        QStringLiteral("WHERE"), QStringLiteral("ON"),     QStringLiteral("JOIN"),   QStringLiteral("INNER"),  QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("OUTER"),  QStringLiteral("CROSS"),  QStringLiteral("FULL"),   QStringLiteral("SET"),
        QStringLiteral("ORDER"), QStringLiteral("GROUP"),  QStringLiteral("HAVING"), QStringLiteral("UNION"),  QStringLiteral("WITH"),
        QStringLiteral("VALUES"), QStringLiteral("SELECT"), QStringLiteral("AND"),   QStringLiteral("OR"),     QStringLiteral("LIMIT"),
        QStringLiteral("DEFAULT"), QStringLiteral("WHEN"), QStringLiteral("THEN"),   QStringLiteral("ELSE"),   QStringLiteral("END"),
        QStringLiteral("FROM"),  QStringLiteral("INTO"),   QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"), QStringLiteral("NOT"),
        QStringLiteral("IN"),    QStringLiteral("IS"),     QStringLiteral("LIKE"),   QStringLiteral("NATURAL"), QStringLiteral("USING")};
    StatementTables tables;
    for (auto it = named.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const StatementTables::Table table{m.captured(1), m.captured(2)};
        tables.all.push_back(table);
        tables.byName.insert(table.table.toLower(), table);
        if (const QString alias = m.captured(3); !alias.isEmpty() && !notAliases.contains(alias, Qt::CaseInsensitive))
            tables.byName.insert(alias.toLower(), table);
    }
    return tables;
}

std::optional<ServerType> typedColumn(QStringView reference, const StatementTables &tables, const ColumnTypes &types)
{
    QStringList parts;
    for (QStringView part : reference.split(u'.', Qt::SkipEmptyParts)) {
        QString bare = part.toString();
        bare.remove(u'[').remove(u']').remove(u'"');
        parts << bare;
    }
    if (parts.isEmpty())
        return std::nullopt;
    const QString &column = parts.last();
    std::vector<ServerType> found;
    if (parts.size() > 1) {
        const auto table = tables.byName.constFind(parts[parts.size() - 2].toLower());
        if (table == tables.byName.cend())
            return std::nullopt;
        if (const auto type = types.of(table->database, table->table, column))
            found.push_back(*type);
    } else {
        for (const StatementTables::Table &table : tables.all)
            if (const auto type = types.of(table.database, table.table, column))
                found.push_back(*type);
    }
    if (found.empty())
        return std::nullopt;
    const bool numbers = std::all_of(found.begin(), found.end(), [](const ServerType &t) { return t.isNumber(); });
    const bool dates = std::all_of(found.begin(), found.end(), [](const ServerType &t) { return t.isDate(); });
    if (!numbers && !dates)
        return std::nullopt;
    return found.front();
}

namespace {

bool isKeyword(QStringView word)
{
    static const QStringList words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"), QStringLiteral("AND"),     QStringLiteral("OR"),
        QStringLiteral("NOT"),    QStringLiteral("ON"),   QStringLiteral("AS"),    QStringLiteral("IS"),      QStringLiteral("IN"),
        QStringLiteral("LIKE"),   QStringLiteral("WHEN"), QStringLiteral("THEN"),  QStringLiteral("ELSE"),    QStringLiteral("END"),
        QStringLiteral("NULL"),   QStringLiteral("CASE"), QStringLiteral("COLLATE"), QStringLiteral("DISTINCT"), QStringLiteral("ALL"),
        QStringLiteral("ESCAPE"), QStringLiteral("EXISTS"), QStringLiteral("BETWEEN")};
    for (const QString &w : words)
        if (word.compare(w, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString bareName(QStringView name)
{
    QString bare = name.toString();
    bare.remove(u'[').remove(u']').remove(u'"');
    return bare;
}

// A statement's tokens with text written before and after some of them, or in place of a run of them.
class Edits {
public:
    explicit Edits(const QString &sql) : tokens(sql) {}

    void wrap(size_t first, size_t last, const QString &before, const QString &after)
    {
        m_before[first] += before;
        m_after[last].prepend(after);
    }
    void replace(size_t first, size_t last, QString text) { m_replaced[first] = {last, std::move(text)}; }

    QString result() const
    {
        QString out;
        out.reserve(tokens.sql().size() + 64);
        for (size_t i = 0; i < tokens.size(); ++i) {
            if (const auto found = m_before.find(i); found != m_before.end())
                out += found->second;
            if (const auto found = m_replaced.find(i); found != m_replaced.end()) {
                out += found->second.second;
                i = found->second.first;
            } else {
                out += tokens.text(i);
            }
            if (const auto found = m_after.find(i); found != m_after.end())
                out += found->second;
        }
        return out;
    }

    SqlTokenList tokens;

private:
    std::map<size_t, QString> m_before;
    std::map<size_t, QString> m_after;
    std::map<size_t, std::pair<size_t, QString>> m_replaced;
};

// The name at i ("STATION.tbX", "[tbX]", "P"), as its parts; end is set past it.
QStringList nameAt(const SqlTokenList &t, size_t i, size_t &end)
{
    QStringList parts;
    end = i;
    while (end < t.size() && (t[end].kind == SqlToken::Word || t[end].kind == SqlToken::Name)) {
        parts << bareName(t.text(end));
        size_t dot = end + 1;
        if (!t.is(dot, '.')) {
            ++end;
            break;
        }
        while (t.is(dot, '.'))
            ++dot;
        end = dot;
    }
    return parts;
}

class StoredValues {
public:
    StoredValues(const QString &sql, const StatementTables &tables, const ColumnTypes &types) : m_edits(sql), m_tables(tables), m_types(types) {}

    QString result()
    {
        const SqlTokenList &t = m_edits.tokens;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t.isWord(i, "UPDATE"))
                update(i);
            else if (t.isWord(i, "INSERT"))
                insert(i);
        }
        return m_edits.result();
    }

private:
    struct Target {
        QString database;
        QString table;
    };

    // The table a name of the statement stands for: database and table, or an alias or a table's name
    // the statement gives with its database.
    std::optional<Target> target(const QStringList &parts) const
    {
        if (parts.size() >= 2 && m_types.hasTable(parts.first(), parts.last()))
            return Target{parts.first(), parts.last()};
        if (parts.size() != 1)
            return std::nullopt;
        if (const auto found = m_tables.byName.constFind(parts.first().toLower()); found != m_tables.byName.cend())
            return Target{found->database, found->table};
        // A table named alone, as the embedded database finds it in the one file that has it.
        if (const auto database = m_types.databaseOf(parts.first()))
            return Target{*database, parts.first()};
        return std::nullopt;
    }

    // Wraps the value of tokens first..last when its column has a number or date type.
    void store(const Target &target, const QString &column, size_t first, size_t last)
    {
        const auto type = m_types.of(target.database, target.table, column);
        if (!type || !(type->isNumber() || type->isDate()))
            return;
        m_edits.wrap(first, last, QStringLiteral("SERVER_STORED("), QStringLiteral(", '%1')").arg(type->declaration()));
    }

    // The pieces of tokens from..end split at the commas of their own level: each piece's first and last
    // token that is no blank.
    std::vector<std::pair<size_t, size_t>> items(size_t from, size_t end) const
    {
        const SqlTokenList &t = m_edits.tokens;
        std::vector<std::pair<size_t, size_t>> found;
        size_t first = t.next(from, end);
        size_t last = first;
        for (size_t i = first; i < end; ++i) {
            if (t.is(i, '(')) {
                i = t.closing(i, end);
                last = i;
            } else if (t.is(i, ',')) {
                found.push_back({first, last});
                first = t.next(i + 1, end);
                last = first;
                i = first - 1;
            } else if (t[i].kind != SqlToken::Blank) {
                last = i;
            }
        }
        if (first < end)
            found.push_back({first, last});
        return found;
    }

    // Where a list of values that starts at from ends: at the first of the words given, a ";" or a ")"
    // of its own level, or the statement's end.
    size_t listEnd(size_t from, std::initializer_list<const char *> words) const
    {
        const SqlTokenList &t = m_edits.tokens;
        for (size_t i = from; i < t.size(); ++i) {
            if (t.is(i, '('))
                i = t.closing(i, t.size());
            else if (t.is(i, ')') || t.is(i, ';'))
                return i;
            else if (t[i].kind == SqlToken::Word)
                for (const char *word : words)
                    if (t.isWord(i, word))
                        return i;
        }
        return t.size();
    }

    // UPDATE name [[AS] alias] SET column = value, ...
    void update(size_t at)
    {
        const SqlTokenList &t = m_edits.tokens;
        size_t end = 0;
        const QStringList name = nameAt(t, t.next(at + 1, t.size()), end);
        size_t set = t.next(end, t.size());
        if (t.isWord(set, "AS"))
            set = t.next(set + 1, t.size());
        if (!t.isWord(set, "SET") && t[std::min(set, t.size() - 1)].kind == SqlToken::Word)
            set = t.next(set + 1, t.size()); // an alias
        if (name.isEmpty() || !t.isWord(set, "SET"))
            return;
        const auto table = target(name);
        if (!table)
            return;
        const size_t stop = listEnd(set + 1, {"WHERE", "FROM", "OUTPUT", "ORDER", "LIMIT", "RETURNING"});
        for (const auto &[first, last] : items(set + 1, stop)) {
            size_t equals = first;
            while (equals < last && !t.is(equals, '='))
                ++equals;
            const size_t value = t.next(equals + 1, last + 1);
            if (equals >= last || value > last)
                continue;
            size_t nameEnd = 0;
            const QStringList column = nameAt(t, first, nameEnd);
            if (!column.isEmpty())
                store(*table, column.last(), value, last);
        }
    }

    // INSERT [INTO] name [(columns)] VALUES (...), ... | SELECT ... [UNION [ALL] SELECT ...]
    void insert(size_t at)
    {
        const SqlTokenList &t = m_edits.tokens;
        size_t i = t.next(at + 1, t.size());
        if (t.isWord(i, "OR"))
            i = t.next(t.next(i + 1, t.size()) + 1, t.size());
        if (t.isWord(i, "INTO"))
            i = t.next(i + 1, t.size());
        size_t end = 0;
        const QStringList name = nameAt(t, i, end);
        const auto table = name.isEmpty() ? std::nullopt : target(name);
        if (!table)
            return;
        QStringList columns;
        i = t.next(end, t.size());
        if (t.is(i, '(')) {
            const size_t close = t.closing(i, t.size());
            for (const auto &[first, last] : items(i + 1, close)) {
                size_t nameEnd = 0;
                columns << nameAt(t, first, nameEnd).value(0);
            }
            i = t.next(close + 1, t.size());
        } else {
            columns = m_types.columnsOf(table->database, table->table);
        }
        if (t.isWord(i, "VALUES")) {
            for (i = t.next(i + 1, t.size()); t.is(i, '('); i = t.next(i + 1, t.size())) {
                const size_t close = t.closing(i, t.size());
                storeAll(*table, columns, items(i + 1, close), false);
                i = t.next(close + 1, t.size());
                if (!t.is(i, ','))
                    break;
            }
            return;
        }
        while (t.isWord(i, "SELECT")) {
            i = t.next(i + 1, t.size());
            if (t.isWord(i, "DISTINCT") || t.isWord(i, "ALL"))
                i = t.next(i + 1, t.size());
            const size_t stop = listEnd(i, {"FROM", "WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "EXCEPT", "INTERSECT"});
            storeAll(*table, columns, items(i, stop), true);
            // The next SELECT of a compound one.
            size_t next = stop;
            while (next < t.size() && !t.is(next, ';') && !t.is(next, ')') && !t.isWord(next, "UNION") && !t.isWord(next, "EXCEPT")
                   && !t.isWord(next, "INTERSECT"))
                next = t.is(next, '(') ? t.closing(next, t.size()) + 1 : next + 1;
            if (next >= t.size() || t.is(next, ';') || t.is(next, ')'))
                return;
            i = t.next(next + 1, t.size());
            if (t.isWord(i, "ALL"))
                i = t.next(i + 1, t.size());
        }
    }

    // The values of one row, by the columns' order; a select list's values without their aliases. A list
    // that does not give one value a column (a "*") is left as it is.
    void storeAll(const Target &table, const QStringList &columns, const std::vector<std::pair<size_t, size_t>> &values, bool aliased)
    {
        const SqlTokenList &t = m_edits.tokens;
        if (values.size() != size_t(columns.size()))
            return;
        for (size_t v = 0; v < values.size(); ++v) {
            auto [first, last] = values[v];
            if (t.is(last, '*'))
                return;
            if (aliased)
                last = withoutAlias(first, last);
            store(table, columns[qsizetype(v)], first, last);
        }
    }

    // The last token of a select list's value before its alias ("x AS a", "x a"), or last.
    size_t withoutAlias(size_t first, size_t last) const
    {
        const SqlTokenList &t = m_edits.tokens;
        if (last == first || (t[last].kind != SqlToken::Word && t[last].kind != SqlToken::Name) || isKeyword(t.text(last)))
            return last;
        size_t prior = last - 1;
        if (t[prior].kind != SqlToken::Blank)
            return last; // "T.x"
        while (prior > first && t[prior].kind == SqlToken::Blank)
            --prior;
        if (t.isWord(prior, "AS")) {
            while (prior > first && t[prior - 1].kind == SqlToken::Blank)
                --prior;
            return prior - 1;
        }
        const bool value = t[prior].kind == SqlToken::Text || t[prior].kind == SqlToken::Name || t.is(prior, ')')
                           || (t[prior].kind == SqlToken::Word && !isKeyword(t.text(prior)));
        return value ? prior : last;
    }

    Edits m_edits;
    const StatementTables &m_tables;
    const ColumnTypes &m_types;
};

// Arithmetic of whole numbers: + - * / % of whole-number literals, of columns of the integer types and of
// such arithmetic in parentheses, read with the server's precedence.
class WholeArithmetic {
public:
    WholeArithmetic(const QString &sql, const StatementTables &tables, const ColumnTypes &types) : m_edits(sql), m_tables(tables), m_types(types) {}

    QString result()
    {
        const SqlTokenList &t = m_edits.tokens;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind == SqlToken::Blank || !startsAlone(i))
                continue;
            size_t at = i;
            const auto found = expression(at);
            if (!found || !found->arithmetic || !endsAlone(at))
                continue;
            m_edits.replace(i, lastBefore(at), found->text);
            i = at - 1;
        }
        return m_edits.result();
    }

private:
    struct Whole {
        QString text;
        ServerType::Kind kind;
        bool arithmetic = false; // holds a +, - or * to check
    };

    static bool isOperator(const SqlTokenList &t, size_t i)
    {
        for (char c : {'+', '-', '*', '/', '%', '|', '&', '^', '~', '.'})
            if (t.is(i, c))
                return true;
        return false;
    }
    size_t priorToken(size_t i) const
    {
        const SqlTokenList &t = m_edits.tokens;
        while (i > 0 && t[i - 1].kind == SqlToken::Blank)
            --i;
        return i == 0 ? t.size() : i - 1;
    }
    size_t lastBefore(size_t end) const { return priorToken(end); }
    // Whether an expression that starts at i starts there, not inside a larger one: no operator before
    // it, and no value before a sign that would make the sign an operator ("x - 1").
    bool startsAlone(size_t i) const
    {
        const SqlTokenList &t = m_edits.tokens;
        const size_t prior = priorToken(i);
        if (prior == t.size())
            return true;
        if (isOperator(t, prior))
            return false;
        if (!t.is(i, '-') && !t.is(i, '+'))
            return true;
        const bool valueBefore = t[prior].kind == SqlToken::Text || t[prior].kind == SqlToken::Name || t.is(prior, ')')
                                 || (t[prior].kind == SqlToken::Word && !isKeyword(t.text(prior)));
        return !valueBefore;
    }
    bool endsAlone(size_t end) const
    {
        const SqlTokenList &t = m_edits.tokens;
        const size_t next = t.next(end, t.size());
        return next == t.size() || (!isOperator(t, next) && !t.is(next, '('));
    }

    static Whole combined(const Whole &a, QChar op, const Whole &b)
    {
        const ServerType::Kind kind = std::max(a.kind, b.kind);
        if (op == u'/' || op == u'%')
            return {a.text + u' ' + op + u' ' + b.text, kind, a.arithmetic || b.arithmetic};
        return {QStringLiteral("SERVER_WHOLE(%1, '%2', %3, '%4')").arg(a.text, QString(op), b.text, ServerType{kind}.name()), kind, true};
    }

    // E := T (("+" | "-") T)*
    std::optional<Whole> expression(size_t &i)
    {
        auto found = term(i);
        const SqlTokenList &t = m_edits.tokens;
        while (found) {
            const size_t op = t.next(i, t.size());
            if (!t.is(op, '+') && !t.is(op, '-'))
                break;
            size_t at = t.next(op + 1, t.size());
            const auto next = term(at);
            if (!next)
                return std::nullopt;
            found = combined(*found, t.text(op).front(), *next);
            i = at;
        }
        return found;
    }

    // T := F (("*" | "/" | "%") F)*
    std::optional<Whole> term(size_t &i)
    {
        auto found = factor(i);
        const SqlTokenList &t = m_edits.tokens;
        while (found) {
            const size_t op = t.next(i, t.size());
            if (!t.is(op, '*') && !t.is(op, '/') && !t.is(op, '%'))
                break;
            size_t at = t.next(op + 1, t.size());
            const auto next = factor(at);
            if (!next)
                return std::nullopt;
            found = combined(*found, t.text(op).front(), *next);
            i = at;
        }
        return found;
    }

    // F := a whole-number literal | a column of an integer type | "(" E ")" | "-" F | SERVER_DIVISOR(E)
    std::optional<Whole> factor(size_t &i)
    {
        const SqlTokenList &t = m_edits.tokens;
        i = t.next(i, t.size());
        if (i >= t.size())
            return std::nullopt;
        if (t.is(i, '-') || t.is(i, '+')) {
            const QChar sign = t.text(i).front();
            size_t at = i + 1;
            auto inner = factor(at);
            if (!inner)
                return std::nullopt;
            i = at;
            inner->text.prepend(sign);
            return inner;
        }
        const bool divisor = t.isWord(i, "SERVER_DIVISOR") && t.is(t.next(i + 1, t.size()), '(');
        if (t.is(i, '(') || divisor) {
            const size_t open = divisor ? t.next(i + 1, t.size()) : i;
            const size_t close = t.closing(open, t.size());
            size_t at = open + 1;
            auto inner = expression(at);
            if (!inner || t.next(at, t.size()) != close)
                return std::nullopt;
            i = close + 1;
            inner->text = (divisor ? QStringLiteral("SERVER_DIVISOR(") : QStringLiteral("(")) + inner->text + u')';
            return inner;
        }
        if (t[i].kind == SqlToken::Word && t.text(i).front().isDigit()) {
            bool ok = false;
            const qint64 value = t.text(i).toLongLong(&ok);
            if (!ok || value > std::numeric_limits<qint32>::max() || t.is(i + 1, '.'))
                return std::nullopt; // a decimal, or a whole number the server reads as one
            return Whole{t.text(i++).toString(), ServerType::Int};
        }
        if (t[i].kind != SqlToken::Word && t[i].kind != SqlToken::Name)
            return std::nullopt;
        size_t end = 0;
        nameAt(t, i, end);
        if (t.is(t.next(end, t.size()), '('))
            return std::nullopt; // a function's call
        const auto type = typedColumn(t.text(i, priorToken(end)), m_tables, m_types);
        if (!type || type->kind < ServerType::TinyInt || type->kind > ServerType::BigInt)
            return std::nullopt;
        const Whole found{t.text(i, priorToken(end)).toString(), type->kind};
        i = end;
        return found;
    }

    Edits m_edits;
    const StatementTables &m_tables;
    const ColumnTypes &m_types;
};

} // namespace

QString withStoredValues(const QString &sql, const StatementTables &tables, const ColumnTypes &types)
{
    if (!sql.contains(QLatin1String("INSERT"), Qt::CaseInsensitive) && !sql.contains(QLatin1String("UPDATE"), Qt::CaseInsensitive))
        return sql;
    return StoredValues(sql, tables, types).result();
}

QString withWholeArithmetic(const QString &sql, const StatementTables &tables, const ColumnTypes &types)
{
    if (!sql.contains(u'+') && !sql.contains(u'-') && !sql.contains(u'*'))
        return sql;
    return WholeArithmetic(sql, tables, types).result();
}

} // namespace caretide::db
