/*
 * Reads the program's sources under src/, leaving out the embedded database files, and turns each
 * into a Source. In a Source, comments become spaces and every string or character literal becomes
 * quote marks of the same length, so positions in code and text agree and bracket-matching never
 * sees text inside a literal. parseSource does this in one forward scan that records the string
 * literals. It then builds the file's text constants and the locals that keep one literal. The
 * walking helpers work on Source::code only. sources() parses the whole tree once per process and
 * keeps it in a static.
 */
#include "support/ProgramSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace caretide::test::source {

namespace {

// The embedded database's own code: its statements are SQLite's and never reach the server.
bool embeddedOnly(const QString &relative)
{
    // Compared whole against the path relative to the source folder, so an entry must match
    // character for character.
    static const QStringList files{QStringLiteral("src/platform/db/EmbeddedConnection.cpp"),
                                   QStringLiteral("src/platform/db/EmbeddedFunctions.cpp"),
                                   QStringLiteral("src/platform/db/EmbeddedProcedures.cpp"),
                                   QStringLiteral("src/platform/db/SqliteFunctions.cpp"),
                                   QStringLiteral("src/platform/db/SqlNames.cpp"),
                                   QStringLiteral("src/platform/db/TextJoins.cpp")};
    return files.contains(relative);
}







} // namespace

int literalAt(const Source &source, qsizetype begin, qsizetype end)
{
    // Literals are stored in file order, so this returns the earliest one lying wholly inside; one
    // that only overlaps the range is passed over.
    for (size_t k = 0; k < source.literals.size(); ++k)
        if (source.literals[k].begin >= begin && source.literals[k].end <= end)
            return static_cast<int>(k);
    return -1;
}


namespace {

// The text constants defined outside every block but namespaces, by name.
QHash<QString, int> constantsOf(const Source &source)
{
    QHash<QString, int> constants;
    const QString &code = source.code;
    // Because literals are already filled with quote marks, the final quote matched here is the
    // first character of the value's literal, which is why capturedEnd() - 1 is handed to
    // literalAt.
    static const QRegularExpression definition(QStringLiteral(R"(\b(\w+)\s*=\s*(QStringLiteral\s*\(\s*)?")"));
    static const QRegularExpression namespaceHead(QStringLiteral(R"(\bnamespace\b[\w:\s]*$)"));
    std::vector<bool> namespaces; // one per open brace: whether it opens a namespace
    // k only moves forward across matches, so each brace before a definition is counted exactly
    // once and the stack holds just the braces still open at that definition.
    qsizetype k = 0;
    for (auto m = definition.globalMatch(code); m.hasNext();) {
        const auto found = m.next();
        for (; k < found.capturedStart(); ++k) {
            // Only up to 80 characters before the brace are searched, and the pattern must end at
            // the brace; "namespace a::b {" and the anonymous "namespace {" both count as
            // namespace blocks.
            if (code[k] == u'{')
                namespaces.push_back(namespaceHead.match(code.mid(std::max<qsizetype>(0, k - 80), std::min<qsizetype>(k, 80))).hasMatch());
            else if (code[k] == u'}' && !namespaces.empty())
                namespaces.pop_back();
        }
        // all_of on an empty stack is true, so definitions at file scope count; a repeated name
        // replaces the earlier entry, and the value is -1 when no literal follows.
        if (std::all_of(namespaces.begin(), namespaces.end(), [](bool n) { return n; }))
            constants.insert(found.captured(1), literalAt(source, found.capturedEnd() - 1, code.size()));
    }
    return constants;
}


} // namespace

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The first character at or after i that is not a blank; the size of the code when none is.
qsizetype nextChar(const QString &code, qsizetype i)
{
    while (i < code.size() && code[i].isSpace())
        ++i;
    return i;
}

// The last character before i that is not a blank; -1 when none is.
qsizetype previousChar(const QString &code, qsizetype i)
{
    for (--i; i >= 0 && code[i].isSpace(); --i) {
    }
    return i;
}

// Just past the bracket that closes the one at open.
qsizetype pastClosing(const QString &code, qsizetype open)
{
    // All three bracket kinds share one depth, so open must hold an opening bracket; for "f(a[1])
    // x" with open at '(' the depth goes 1, 2, 1, 0 and the result is the position just past ')'.
    // An unbalanced bracket yields the code's size.
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && --depth == 0)
            return i + 1;
    }
    return code.size();
}

// The bracket that opens the one that closes at close; -1 when none does.
qsizetype openingOf(const QString &code, qsizetype close)
{
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        const QChar c = code[i];
        if (c == u')' || c == u']' || c == u'}')
            ++depth;
        else if ((c == u'(' || c == u'[' || c == u'{') && --depth == 0)
            return i;
    }
    return -1;
}

// The word that ends just before i (blanks skipped), and where it starts.
QString wordBefore(const QString &code, qsizetype i, qsizetype *start)
{
    // If the character before the blanks is not a name character, the word is empty and start
    // equals end; for "foo (" with i at '(' the result is "foo" starting at 0.
    const qsizetype end = previousChar(code, i) + 1;
    qsizetype begin = end;
    while (begin > 0 && isNameChar(code[begin - 1]))
        --begin;
    if (start)
        *start = begin;
    return code.mid(begin, end - begin);
}

// Where the block that holds position i ends (its closing brace), or the end of the code.
qsizetype blockEnd(const QString &code, qsizetype i)
{
    // The depth counts only braces opened after i, and the post-decrement compares before lowering
    // it. In "{ a; { b; } c; }" from 'a', the inner pair goes 1 then back to 0, and the next '}'
    // is returned.
    int depth = 0;
    for (; i < code.size(); ++i) {
        if (code[i] == u'{')
            ++depth;
        else if (code[i] == u'}' && depth-- == 0)
            return i;
    }
    return code.size();
}
namespace {

// The text variables of a function that take one literal and keep it: where their text is known.
std::vector<Source::Local> localsOf(const Source &source)
{
    std::vector<Source::Local> locals;
    const QString &code = source.code;
    static const QRegularExpression declared(QStringLiteral(R"(\b(?:const\s+)?(?:QString|auto|QLatin1String)\s+(\w+)\s*=\s*)"));
    // Anchored at the initializer: the value must be only a run of quote marks, bare or inside one
    // QStringLiteral, QLatin1String or QString call, followed directly by ';'.
    static const QRegularExpression literalOnly(
        QStringLiteral(R"(\G(?:(?:QStringLiteral|QLatin1String|QString)\s*\(\s*"+\s*\)|u?"+)\s*;)"));
    for (auto m = declared.globalMatch(code); m.hasNext();) {
        const auto found = m.next();
        const auto value = literalOnly.match(code, found.capturedEnd());
        if (!value.hasMatch())
            continue;
        const int literal = literalAt(source, found.capturedEnd(), value.capturedEnd());
        const qsizetype to = blockEnd(code, found.capturedStart());
        const QString name = found.captured(1);
        // Any later '=' or '+=' to the same name before the block ends drops the variable, even
        // one that belongs to another variable of that name; '==' does not count.
        const QRegularExpression changed(QStringLiteral(R"(\b%1\s*\+?=(?!=))").arg(QRegularExpression::escape(name)));
        if (literal >= 0 && !changed.match(code.left(to), value.capturedEnd()).hasMatch())
            locals.push_back({name, value.capturedEnd(), to, literal});
    }
    return locals;
}

} // namespace

Source parseSource(const QString &relative, const QString &text)
{
    Source source;
    source.relative = relative;
    source.text = text;
    const QString &t = source.text;
    QString &code = source.code;
    code = t;
    const qsizetype n = t.size();
    // Newlines are left in place so code keeps the same lines as text.
    const auto blank = [&](qsizetype from, qsizetype to, QChar fill = u' ') {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (code[k] != u'\n')
                code[k] = fill;
    };
    bool joinable = false; // only blanks and comments since the last literal
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
        // An unterminated block comment is blanked to the end of the file; a line comment stops
        // before its newline.
        if (c == u'/' && i + 1 < n && (t[i + 1] == u'/' || t[i + 1] == u'*')) {
            const bool line = t[i + 1] == u'/';
            const qsizetype end = line ? t.indexOf(u'\n', i) : t.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : (line ? end : end + 2);
            blank(i, stop);
            i = stop;
            continue;
        }
        static const QRegularExpression raw(QStringLiteral(R"(\G(?:u8|u|U|L)?R"([^(\s]{0,16})\()"));
        // Only a letter that can begin a raw literal's prefix is worth the pattern.
        const bool rawCandidate = (c == u'R' || c == u'u' || c == u'U' || c == u'L') && (i == 0 || !(t[i - 1].isLetterOrNumber() || t[i - 1] == u'_'));
        // A prefix letter right after a name character belongs to an identifier, not to a raw
        // literal.
        const auto rawMatch = rawCandidate ? raw.match(t, i) : QRegularExpressionMatch();
        const bool rawStart = rawMatch.hasMatch();
        if (rawStart || c == u'"') {
            QString piece;
            const qsizetype start = i;
            if (rawStart) {
                const QString close = u')' + rawMatch.captured(1) + u'"';
                // A raw body is taken verbatim with no escapes processed; without its closing
                // delimiter it runs to the end of the file.
                const qsizetype body = i + rawMatch.capturedLength();
                const qsizetype end = t.indexOf(close, body);
                piece = t.mid(body, (end < 0 ? n : end) - body);
                i = end < 0 ? n : end + close.size();
            } else {
                for (++i; i < n && t[i] != u'"'; ++i) {
                    if (t[i] != u'\\') {
                        piece += t[i];
                        continue;
                    }
                    const QChar e = ++i < n ? t[i] : QChar();
                    piece += e == u'n' ? QChar(u'\n') : e == u't' ? QChar(u'\t') : e;
                }
                ++i;
            }
            // The fill starts at the prefix, so u8 or R before a literal never reads as a name in
            // code.
            blank(start, i, u'"');
            if (joinable && !source.literals.empty()) {
                source.literals.back().text += piece;
                source.literals.back().end = i;
            } else {
                source.literals.push_back({start, i, piece});
            }
            joinable = true;
            continue;
        }
        // A character literal is filled too, so '{' or '"' can be neither a bracket nor the start
        // of a string; it is not recorded, and it ends any joining.
        if (c == u'\'') {
            const qsizetype start = i;
            for (++i; i < n && t[i] != u'\''; ++i)
                if (t[i] == u'\\')
                    ++i;
            ++i;
            blank(start, i, u'"');
            joinable = false;
            continue;
        }
        // Any other visible character ends joining, so "a" + "b" stays two literals.
        if (!c.isSpace())
            joinable = false;
        ++i;
    }
    // Both passes read the finished literal list and the blanked code, so they must run after the
    // scan.
    source.constants = constantsOf(source);
    source.locals = localsOf(source);
    return source;
}


namespace {

Source readSource(const QString &root, const QString &relative)
{
    QFile file(QDir(root).filePath(relative));
    // A file that cannot be opened is parsed as empty text rather than reported.
    return parseSource(relative, file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}


// The text before a brace that says what it opens: back to the last ";", "{" or "}".
QString header(const QString &code, qsizetype brace)
{
    qsizetype start = brace;
    // For "} void A::f(int x) {" the header is " void A::f(int x) ".
    while (start > 0 && code[start - 1] != u';' && code[start - 1] != u'{' && code[start - 1] != u'}')
        --start;
    return code.mid(start, brace - start);
}

// The name a function's header defines ("Class::name"), or "" when the brace opens no function body (a
// namespace, a class, an initializer).
QString definedName(const QString &head)
{
    static const QRegularExpression type(QStringLiteral(R"(\b(namespace|class|struct|enum|union)\b)"));
    static const QRegularExpression name(QStringLiteral(R"(([A-Za-z_~][\w:~]*)\s*\()"));
    static const QStringList keywords{QStringLiteral("if"), QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("switch"),
                                      QStringLiteral("catch"), QStringLiteral("return")};
    // A type or namespace head without parentheses opens no function, and neither does one whose
    // first name-before-'(' is a control keyword or return. For example, "else if (x) " gives "if"
    // and so "", while "static int count(int) " gives "count". A head starting with '=' is a
    // braced initializer.
    if (type.match(head).hasMatch() && !head.contains(u'('))
        return {};
    const auto m = name.match(head);
    if (!m.hasMatch() || keywords.contains(m.captured(1)) || head.trimmed().startsWith(u'='))
        return {};
    return m.captured(1);
}



} // namespace

const std::vector<Source> &sources()
{
    // The lambda runs once, on first use, and every later call returns the same parsed list.
    static const std::vector<Source> all = [] {
        std::vector<Source> out;
        const QString root = QStringLiteral(CARETIDE_SOURCE_DIR);
        QDirIterator it(QDir(root).filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        // Sorting fixes the order of the sources whatever order the directory listing gives.
        files.sort();
        for (const QString &relative : files)
            if (!embeddedOnly(relative))
                out.push_back(readSource(root, relative));
        return out;
    }();
    return all;
}

std::map<qsizetype, qsizetype> braces(const QString &code)
{
    std::map<qsizetype, qsizetype> closes;
    std::vector<qsizetype> open;
    // A stack pairs each '}' with the latest open '{'; a stray '}' is ignored and an unclosed '{'
    // gets no entry.
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i] == u'{') {
            open.push_back(i);
        } else if (code[i] == u'}' && !open.empty()) {
            closes[open.back()] = i;
            open.pop_back();
        }
    }
    return closes;
}

std::vector<FunctionBlock> functionBlocks(const Source &s)
{
    std::vector<FunctionBlock> out;
    qsizetype inside = -1; // the close of the body being walked through
    // The map is ordered by opening position, so a body is met before any brace inside it. Once a
    // body from 10 to 90 is taken, a lambda from 30 to 40 is skipped, and the next candidate must
    // open after 90.
    for (const auto &[open, close] : braces(s.code)) {
        if (open < inside)
            continue;
        const QString head = header(s.code, open);
        const QString name = definedName(head);
        if (name.isEmpty())
            continue;
        out.push_back({name, open, close, head});
        inside = close;
    }
    return out;
}

ProgramCode stretch(const Source &s, qsizetype from, qsizetype to)
{
    ProgramCode out;
    // The place is given as the relative path and the line where the stretch starts.
    out.where = s.relative + u':' + QString::number(s.lineAt(from));
    out.code = s.code.mid(from, to - from);
    // Only literals lying wholly inside are kept, their positions made relative to from so they
    // index out.code.
    for (const Literal &l : s.literals)
        if (l.begin >= from && l.end <= to)
            out.literals.emplace_back(l.begin - from, l.text);
    return out;
}

bool ownCode(const Source &s)
{
    // Everything under src/platform/db/ counts as the database layer.
    return !s.relative.startsWith(QLatin1String("src/platform/db/"));
}

} // namespace caretide::test::source
