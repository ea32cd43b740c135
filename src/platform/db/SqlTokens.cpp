/*
 * Splits a statement into consecutive pieces that cover its whole text without gaps, recording
 * each piece's begin and end offsets so that callers slice the original string. Comments merge
 * into Blank, quoted texts become Text, and bracketed or double-quoted names become Name.
 */
#include "platform/db/SqlTokens.h"

namespace caretide::db {

bool isSqlWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'@' || c == u'$';
}

std::vector<SqlToken> sqlTokens(const QString &sql)
{
    std::vector<SqlToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        const QChar c = sql[i];
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace())
                ++i;
            tokens.push_back({SqlToken::Blank, start, i});
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            // The line comment stops before its newline, which then opens the next Blank token;
            // with no newline it runs to the end.
            i = end < 0 ? n : end;
            tokens.push_back({SqlToken::Blank, start, i});
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment takes the rest of the statement.
            i = end < 0 ? n : end + 2;
            tokens.push_back({SqlToken::Blank, start, i});
        } else if (c == u'\'' || c == u'"' || c == u'[') {
            // '' inside a text, and "" inside a double-quoted name, stand for one quote.
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n) {
                if (sql[i] == close) {
                    // A bracketed name has no doubled-close rule here, so "]]" ends the name at
                    // the first "]".
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.push_back({c == u'\'' ? SqlToken::Text : SqlToken::Name, start, i});
        } else if (isSqlWordChar(c)) {
            while (i < n && isSqlWordChar(sql[i]))
                ++i;
            tokens.push_back({SqlToken::Word, start, i});
        } else {
            // Each other character stands alone, so "<=" yields two Other tokens.
            tokens.push_back({SqlToken::Other, start, ++i});
        }
    }
    return tokens;
}

} // namespace caretide::db
