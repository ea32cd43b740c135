#include "platform/db/TextJoins.h"

#include "platform/db/ServerTypes.h"
#include "platform/db/SqlTokens.h"

#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace caretide::db {

namespace {

using Token = SqlToken;

// Words that end an operand or a chain of them: a name followed by one of these is no operand of "+".
const QStringList &keywords()
{
    static const QStringList words{
        QStringLiteral("SELECT"), QStringLiteral("FROM"),   QStringLiteral("WHERE"),  QStringLiteral("AND"),
        QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("ON"),     QStringLiteral("JOIN"),
        QStringLiteral("INNER"),  QStringLiteral("OUTER"),  QStringLiteral("AS"),     QStringLiteral("IS"),
        QStringLiteral("LIKE"),   QStringLiteral("IN"),     QStringLiteral("BETWEEN"), QStringLiteral("WHEN"),
        QStringLiteral("THEN"),   QStringLiteral("ELSE"),   QStringLiteral("END"),    QStringLiteral("ORDER"),
        QStringLiteral("BY"),     QStringLiteral("GROUP"),  QStringLiteral("HAVING"), QStringLiteral("UNION"),
        QStringLiteral("ALL"),    QStringLiteral("DISTINCT"), QStringLiteral("TOP"),  QStringLiteral("INTO"),
        QStringLiteral("VALUES"), QStringLiteral("SET"),    QStringLiteral("UPDATE"), QStringLiteral("INSERT"),
        QStringLiteral("DELETE"), QStringLiteral("EXEC"),   QStringLiteral("ESCAPE"), QStringLiteral("DESC"),
        QStringLiteral("ASC"),    QStringLiteral("WITH"),   QStringLiteral("EXISTS"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"),  QStringLiteral("CROSS"),  QStringLiteral("FULL")};
    return words;
}

// Server functions whose result is text.
const QStringList &textFunctions()
{
    static const QStringList names{QStringLiteral("LTRIM"),     QStringLiteral("RTRIM"),   QStringLiteral("UPPER"),
                                   QStringLiteral("LOWER"),     QStringLiteral("LEFT"),    QStringLiteral("RIGHT"),
                                   QStringLiteral("SUBSTRING"), QStringLiteral("REPLACE"), QStringLiteral("SPACE"),
                                   QStringLiteral("REPLICATE"), QStringLiteral("STR"),     QStringLiteral("CHAR"),
                                   QStringLiteral("NCHAR")};
    return names;
}

bool isCharacterType(QStringView type)
{
    for (const char *name : {"CHAR", "VARCHAR", "NCHAR", "NVARCHAR", "TEXT", "NTEXT"})
        if (type.startsWith(QLatin1String(name), Qt::CaseInsensitive)
            && (type.size() == qsizetype(qstrlen(name)) || !isSqlWordChar(type[qstrlen(name)])))
            return true;
    return false;
}

// Finds the chains of "+" whose operands include a text, and the CONVERT calls, in one statement.
class Rewriter {
public:
    explicit Rewriter(const QString &sql) : m_sql(sql), m_tokens(sql) {}

    QString result()
    {
        scan(0, m_tokens.size());
        QString out;
        out.reserve(m_sql.size() + 16);
        for (size_t i = 0; i < m_tokens.size(); ++i) {
            for (int role : {Divisor, Addition})
                out += placed(m_before, {i, role});
            if (m_joins.count(i)) {
                out += QLatin1String("||");
            } else if (m_additions.count(i)) {
                out += u',';
            } else if (const auto convert = m_converts.find(i); convert != m_converts.end()) {
                // CONVERT(type, value[, style]) -> TSQL_CONVERT('type', value[, style]): SQLite reads no type
                // where a value goes.
                const auto [typeStart, comma] = convert->second;
                out += QLatin1String("TSQL_CONVERT('");
                out += QStringView(m_sql).mid(m_tokens[typeStart].begin, m_tokens[comma].begin - m_tokens[typeStart].begin).trimmed();
                out += u'\'';
                i = comma - 1; // the comma after the type is copied next
                continue;
            } else if (const auto cast = m_casts.find(i); cast != m_casts.end()) {
                // CAST(value AS type) -> TSQL_CONVERT('type', value): the server converts the same way both ways.
                out += QLatin1String("TSQL_CONVERT('") + cast->second.type + QLatin1String("', ");
                i = cast->second.open; // the value is copied next
                continue;
            } else if (const auto as = m_castTypes.find(i); as != m_castTypes.end()) {
                i = as->second - 1; // the ")" after the type is copied next
                continue;
            } else {
                out += text(i);
            }
            for (int role : {Addition, Divisor})
                out += placed(m_after, {i, role});
        }
        return out;
    }

private:
    QStringView text(size_t i) const { return m_tokens.text(i); }
    bool is(size_t i, char c) const { return m_tokens.is(i, c); }
    bool isWord(size_t i, const char *word) const { return m_tokens.isWord(i, word); }
    size_t next(size_t i, size_t end) const { return m_tokens.next(i, end); }
    size_t closing(size_t i, size_t end) const { return m_tokens.closing(i, end); }
    size_t matchingEnd(size_t i, size_t end) const
    {
        int depth = 0;
        for (; i < end; ++i) {
            if (isWord(i, "CASE"))
                ++depth;
            else if (isWord(i, "END") && --depth == 0)
                return i;
        }
        return end;
    }

    struct Operand {
        size_t end; // one past it
        bool text;
        bool number = false; // a number written in the statement
    };

    static QString placed(const std::map<std::pair<size_t, int>, QString> &texts, std::pair<size_t, int> place)
    {
        const auto found = texts.find(place);
        return found == texts.end() ? QString() : found->second;
    }

    // The last token of an operand that ends before end (blanks skipped back).
    size_t lastOf(size_t end) const
    {
        size_t last = end - 1;
        while (last > 0 && m_tokens[last].kind == Token::Blank)
            --last;
        return last;
    }

    // Reads one operand at i, if one starts there.
    std::optional<Operand> operand(size_t i, size_t end)
    {
        if (i >= end)
            return std::nullopt;
        const Token &t = m_tokens[i];
        if (t.kind == Token::Text)
            return Operand{i + 1, true};
        if (is(i, '?'))
            return Operand{i + 1, false};
        if (is(i, '(')) {
            const size_t close = closing(i, end);
            const bool text = scan(i + 1, close);
            return Operand{std::min(close + 1, end), text};
        }
        if (is(i, '-') || is(i, '+')) {
            const auto inner = operand(next(i + 1, end), end);
            return inner ? std::optional<Operand>(Operand{inner->end, false, inner->number}) : std::nullopt;
        }
        if (t.kind == Token::Name || t.kind == Token::Word) {
            if (isWord(i, "CASE")) {
                const size_t stop = matchingEnd(i, end);
                return Operand{std::min(stop + 1, end), scanCase(i + 1, stop)};
            }
            const size_t after = next(i + 1, end);
            const bool keyword = t.kind == Token::Word && keywords().contains(text(i).toString(), Qt::CaseInsensitive);
            const bool function = isWord(i, "LEFT") || isWord(i, "RIGHT") || !keyword;
            if (t.kind == Token::Word && function && is(after, '(')) {
                const size_t close = closing(after, end);
                return Operand{std::min(close + 1, end), call(i, after, close)};
            }
            if (keyword)
                return std::nullopt;
            // A name, perhaps in parts: a.b, a..b
            size_t last = i;
            for (size_t j = after; is(j, '.');) {
                size_t k = j + 1;
                while (is(k, '.'))
                    ++k;
                if (k < end && (m_tokens[k].kind == Token::Word || m_tokens[k].kind == Token::Name)) {
                    last = k;
                    j = next(k + 1, end);
                } else {
                    break;
                }
            }
            return Operand{last + 1, false, text(i).front().isDigit()};
        }
        return std::nullopt;
    }

    // A function call: its arguments are scanned; says whether it gives text.
    bool call(size_t name, size_t open, size_t close)
    {
        const QString function = text(name).toString().toUpper();
        if (function == QLatin1String("CONVERT")) {
            const size_t typeStart = next(open + 1, close);
            size_t comma = typeStart;
            while (comma < close && !is(comma, ','))
                comma = is(comma, '(') ? closing(comma, close) + 1 : comma + 1;
            if (comma < close) {
                m_converts[name] = {typeStart, comma};
                scan(comma + 1, close);
                return isCharacterType(text(typeStart));
            }
        }
        if (function == QLatin1String("CAST")) {
            // CAST(value AS type): the type after the last AS of the call's own level.
            size_t as = close;
            for (size_t k = open + 1; k < close; k = is(k, '(') ? closing(k, close) + 1 : k + 1)
                if (isWord(k, "AS"))
                    as = k;
            if (as < close) {
                const size_t typeStart = next(as + 1, close);
                const QString type = QStringView(m_sql).mid(m_tokens[typeStart].begin, m_tokens[close].begin - m_tokens[typeStart].begin).trimmed().toString();
                // A number or date type, or a character type with the server's length; SQLite's own casts
                // (to TEXT, to BLOB) stay its own.
                const bool text = isCharacterType(type);
                const bool sqlites = type.startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive) || type.startsWith(QLatin1String("NTEXT"), Qt::CaseInsensitive);
                if ((text && !sqlites) || ServerType::parse(QStringView(type)).kind != ServerType::Other) {
                    size_t valueEnd = as;
                    while (valueEnd > open + 1 && m_tokens[valueEnd - 1].kind == Token::Blank)
                        --valueEnd;
                    m_casts[name] = {open, type};
                    m_castTypes[valueEnd] = close;
                }
                scan(open + 1, as);
                return text;
            }
        }
        scan(open + 1, close);
        if (textFunctions().contains(function))
            return true;
        if (function == QLatin1String("ISNULL") || function == QLatin1String("COALESCE")) {
            // Text when its last choice is a text.
            size_t last = close;
            while (last > open + 1 && m_tokens[last - 1].kind == Token::Blank)
                --last;
            return last > open + 1 && m_tokens[last - 1].kind == Token::Text;
        }
        return false;
    }

    // The parts of a CASE; text when one of its results is.
    bool scanCase(size_t begin, size_t end)
    {
        bool text = false;
        for (size_t i = begin; i < end;) {
            if (isWord(i, "THEN") || isWord(i, "ELSE")) {
                const size_t at = next(i + 1, end);
                if (const auto chain = this->chain(at, end)) {
                    text = text || chain->text;
                    i = chain->end;
                    continue;
                }
            }
            if (const auto chain = this->chain(i, end)) {
                i = chain->end;
                continue;
            }
            if (is(i, '/') || is(i, '%'))
                divisor(i, end);
            ++i;
        }
        return text;
    }

    // An operand and the operands joined to it by "+". The joins become "||" when any of them is a text,
    // unless a number written in the statement is one of them: the server then adds, converting the texts
    // to numbers, one "+" after the other from the left (TSQL_ADD(TSQL_ADD(a, b), c)).
    std::optional<Operand> chain(size_t i, size_t end)
    {
        auto first = operand(i, end);
        if (!first)
            return std::nullopt;
        std::vector<size_t> pluses;
        std::vector<size_t> lasts; // the last token of each operand after the first
        bool text = first->text;
        bool number = first->number;
        size_t at = first->end;
        for (;;) {
            const size_t plus = next(at, end);
            if (!is(plus, '+'))
                break;
            const auto more = operand(next(plus + 1, end), end);
            if (!more)
                break;
            pluses.push_back(plus);
            lasts.push_back(lastOf(more->end));
            text = text || more->text;
            number = number || more->number;
            at = more->end;
        }
        if (text && number) {
            m_before[{i, Addition}] = QStringLiteral("TSQL_ADD(").repeated(static_cast<qsizetype>(pluses.size()));
            for (size_t last : lasts)
                m_after[{last, Addition}] = QStringLiteral(")");
            m_additions.insert(pluses.begin(), pluses.end());
            return Operand{at, false, true};
        }
        if (text)
            m_joins.insert(pluses.begin(), pluses.end());
        return Operand{at, text, number && pluses.empty()};
    }

    // The operand after a "/" or "%" at i: a divisor of zero is refused as the server refuses it, where
    // SQLite would give Null.
    void divisor(size_t i, size_t end)
    {
        const size_t start = next(i + 1, end);
        if (const auto found = operand(start, end)) {
            m_before[{start, Divisor}] = QStringLiteral("SERVER_DIVISOR(");
            m_after[{lastOf(found->end), Divisor}] = QStringLiteral(")");
        }
    }

    // Scans a range; says whether it is one chain that gives text.
    bool scan(size_t begin, size_t end)
    {
        bool onlyText = false;
        int chains = 0;
        for (size_t i = begin; i < end;) {
            if (m_tokens[i].kind == Token::Blank) {
                ++i;
                continue;
            }
            if (const auto found = chain(i, end)) {
                onlyText = found->text;
                ++chains;
                i = std::max(found->end, i + 1);
                continue;
            }
            if (is(i, '/') || is(i, '%'))
                divisor(i, end);
            ++chains;
            ++i;
        }
        return chains == 1 && onlyText;
    }

    // What is written before or after a token, by the rewrite that wants it there: a divisor's check
    // holds an addition that starts or ends at the same token.
    enum Role { Addition, Divisor };
    using Place = std::pair<size_t, int>;

    struct Cast {
        size_t open; // the call's "("
        QString type;
    };
    const QString &m_sql;
    SqlTokenList m_tokens;
    std::set<size_t> m_joins;
    std::set<size_t> m_additions; // the "+" of additions, which become the commas of TSQL_ADD
    std::map<Place, QString> m_before;
    std::map<Place, QString> m_after;
    std::map<size_t, std::pair<size_t, size_t>> m_converts; // CONVERT's name -> its type's first token, the comma after it
    std::map<size_t, Cast> m_casts;   // CAST's name -> its "(" and its type
    std::map<size_t, size_t> m_castTypes; // the first token after a cast's value -> the cast's ")"
};

} // namespace

QString toSqliteTextForms(const QString &sql)
{
    if (!sql.contains(u'+') && !sql.contains(u'/') && !sql.contains(u'%') && !sql.contains(QLatin1String("CONVERT"), Qt::CaseInsensitive)
        && !sql.contains(QLatin1String("CAST"), Qt::CaseInsensitive))
        return sql;
    return Rewriter(sql).result();
}

} // namespace caretide::db
