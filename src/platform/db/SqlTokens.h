#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace caretide::db {

// A statement read in pieces: blanks and comments, a quoted text, a bracketed or double-quoted name, a
// word (a name, a keyword or a number), or any other character alone. begin and end are the piece's
// place in the statement's text.
struct SqlToken {
    enum Kind { Blank, Text, Name, Word, Other } kind;
    qsizetype begin;
    qsizetype end;
};

bool isSqlWordChar(QChar c);
std::vector<SqlToken> sqlTokens(const QString &sql);

// The tokens of a statement with the questions the rewriters ask of them.
class SqlTokenList {
public:
    explicit SqlTokenList(const QString &sql) : m_sql(sql), m_tokens(sqlTokens(sql)) {}

    size_t size() const { return m_tokens.size(); }
    const SqlToken &operator[](size_t i) const { return m_tokens[i]; }
    const QString &sql() const { return m_sql; }
    QStringView text(size_t i) const { return QStringView(m_sql).mid(m_tokens[i].begin, m_tokens[i].end - m_tokens[i].begin); }
    // The text from the start of token first to the end of token last.
    QStringView text(size_t first, size_t last) const
    {
        return QStringView(m_sql).mid(m_tokens[first].begin, m_tokens[last].end - m_tokens[first].begin);
    }
    bool is(size_t i, char c) const { return i < m_tokens.size() && m_tokens[i].kind == SqlToken::Other && m_sql[m_tokens[i].begin] == QLatin1Char(c); }
    bool isWord(size_t i, const char *word) const
    {
        return i < m_tokens.size() && m_tokens[i].kind == SqlToken::Word && text(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    // The first token at or after i (before end) that is no blank.
    size_t next(size_t i, size_t end) const
    {
        while (i < end && m_tokens[i].kind == SqlToken::Blank)
            ++i;
        return i;
    }
    // The index of the ")" that closes the "(" at i, or end.
    size_t closing(size_t i, size_t end) const
    {
        int depth = 0;
        for (; i < end; ++i) {
            if (is(i, '('))
                ++depth;
            else if (is(i, ')') && --depth == 0)
                return i;
        }
        return end;
    }

private:
    const QString &m_sql;
    std::vector<SqlToken> m_tokens;
};

} // namespace caretide::db
