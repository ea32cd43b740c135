#include "support/ProgramStatements.h"

#include "platform/db/SqlNames.h"
#include "platform/reports/ReportTemplate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace caretide::test {

namespace {

// The embedded database's own code: its statements are SQLite's and never reach the server.
bool embeddedOnly(const QString &relative)
{
    static const QStringList files{QStringLiteral("src/platform/db/EmbeddedConnection.cpp"),
                                   QStringLiteral("src/platform/db/EmbeddedFunctions.cpp"),
                                   QStringLiteral("src/platform/db/EmbeddedProcedures.cpp"),
                                   QStringLiteral("src/platform/db/SqliteFunctions.cpp"),
                                   QStringLiteral("src/platform/db/SqlNames.cpp"),
                                   QStringLiteral("src/platform/db/TextJoins.cpp")};
    return files.contains(relative);
}

struct Literal {
    qsizetype begin; // where its first piece starts in the file
    qsizetype end;   // where its last piece ends
    QString text;
};

// One C++ source: its string literals, adjacent ones joined, and its code with every comment blanked out
// and every literal filled with quote marks (same length, so positions agree).
struct Source {
    QString relative;
    QString text;
    QString code;
    std::vector<Literal> literals;
    QHash<QString, int> constants; // the file's text constants ("const char *const Sql = "..""): their literal

    int lineAt(qsizetype position) const { return static_cast<int>(text.left(position).count(u'\n')) + 1; }
};

int literalAt(const Source &source, qsizetype begin, qsizetype end);

// The text constants defined outside every block but namespaces, by name.
QHash<QString, int> constantsOf(const Source &source)
{
    QHash<QString, int> constants;
    const QString &code = source.code;
    static const QRegularExpression definition(QStringLiteral(R"(\b(\w+)\s*=\s*(QStringLiteral\s*\(\s*)?")"));
    static const QRegularExpression namespaceHead(QStringLiteral(R"(\bnamespace\b[\w:\s]*$)"));
    std::vector<bool> namespaces; // one per open brace: whether it opens a namespace
    qsizetype k = 0;
    for (auto m = definition.globalMatch(code); m.hasNext();) {
        const auto found = m.next();
        for (; k < found.capturedStart(); ++k) {
            if (code[k] == u'{')
                namespaces.push_back(namespaceHead.match(code.mid(std::max<qsizetype>(0, k - 80), std::min<qsizetype>(k, 80))).hasMatch());
            else if (code[k] == u'}' && !namespaces.empty())
                namespaces.pop_back();
        }
        if (std::all_of(namespaces.begin(), namespaces.end(), [](bool n) { return n; }))
            constants.insert(found.captured(1), literalAt(source, found.capturedEnd() - 1, code.size()));
    }
    return constants;
}

Source parseSource(const QString &relative, const QString &text)
{
    Source source;
    source.relative = relative;
    source.text = text;
    const QString &t = source.text;
    QString &code = source.code;
    code = t;
    const qsizetype n = t.size();
    const auto blank = [&](qsizetype from, qsizetype to, QChar fill = u' ') {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (code[k] != u'\n')
                code[k] = fill;
    };
    bool joinable = false; // only blanks and comments since the last literal
    qsizetype i = 0;
    while (i < n) {
        const QChar c = t[i];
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
        const auto rawMatch = rawCandidate ? raw.match(t, i) : QRegularExpressionMatch();
        const bool rawStart = rawMatch.hasMatch();
        if (rawStart || c == u'"') {
            QString piece;
            const qsizetype start = i;
            if (rawStart) {
                const QString close = u')' + rawMatch.captured(1) + u'"';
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
        if (!c.isSpace())
            joinable = false;
        ++i;
    }
    source.constants = constantsOf(source);
    return source;
}

Source readSource(const QString &root, const QString &relative)
{
    QFile file(QDir(root).filePath(relative));
    return parseSource(relative, file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

// ---- Reading the code around a literal or a call. In Source::code comments are blanks and literals
// quote marks, so every bracket and operator seen here is the program's own.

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
QString wordBefore(const QString &code, qsizetype i, qsizetype *start = nullptr)
{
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
    int depth = 0;
    for (; i < code.size(); ++i) {
        if (code[i] == u'{')
            ++depth;
        else if (code[i] == u'}' && depth-- == 0)
            return i;
    }
    return code.size();
}

// One operand of a text expression: a literal in its wrapper (QStringLiteral("..").arg(..)), or anything
// else, which the composed text cannot know.
struct Operand {
    qsizetype begin;
    qsizetype end;
    int literal; // index into Source::literals, -1 for anything else
};

int literalAt(const Source &source, qsizetype begin, qsizetype end)
{
    for (size_t k = 0; k < source.literals.size(); ++k)
        if (source.literals[k].begin >= begin && source.literals[k].end <= end)
            return static_cast<int>(k);
    return -1;
}

// The operand that starts at begin: up to the "+", ",", ";" or closing bracket that ends it.
Operand operandAt(const Source &source, qsizetype begin)
{
    const QString &code = source.code;
    qsizetype i = begin;
    while (i < code.size()) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{') {
            i = pastClosing(code, i);
            continue;
        }
        if (c == u':' && i + 1 < code.size() && code[i + 1] == u':') {
            i += 2; // QString::fromLatin1
            continue;
        }
        if (c == u'+' || c == u',' || c == u';' || c == u')' || c == u']' || c == u'}' || c == u'?' || c == u':'
            || (c == u'=' && i + 1 < code.size() && code[i + 1] != u'='))
            break;
        ++i;
    }
    const qsizetype end = previousChar(code, i) + 1;
    // A wrapped literal: the wrapper's call (and any .arg(..) after it) holds one literal and nothing else.
    const int k = literalAt(source, begin, end);
    static const QRegularExpression wrapped(QStringLiteral(R"(^(u8|u|U|L)?\s*$|^(QStringLiteral|QLatin1String|QLatin1StringView|QString|QStringView|QByteArrayLiteral)\s*\(\s*$)"));
    if (k >= 0) {
        const Literal &l = source.literals[static_cast<size_t>(k)];
        const QString head = code.mid(begin, l.begin - begin);
        QString tail = code.mid(l.end, end - l.end).trimmed();
        if (head.trimmed().endsWith(u'('))
            tail = tail.mid(1).trimmed(); // the wrapper's closing parenthesis
        static const QRegularExpression args(QStringLiteral(R"(^(\.\s*arg\s*\(.*\)\s*)*$)"));
        if (wrapped.match(head.trimmed()).hasMatch() && args.match(tail).hasMatch() && literalAt(source, l.end, end) < 0)
            return {begin, end, k};
    }
    // A constant of the file, as it is or made a QString: "QString::fromLatin1(OutstandingSql)".
    static const QRegularExpression named(QStringLiteral(R"(^(?:(?:QString::fromLatin1|QString::fromUtf8|QLatin1String|QString)\s*\(\s*)?(\w+)\s*\)?$)"));
    if (const auto m = named.match(code.mid(begin, end - begin).trimmed()); m.hasMatch())
        if (const auto constant = source.constants.constFind(m.captured(1)); constant != source.constants.cend())
            return {begin, end, *constant};
    return {begin, end, -1};
}

// The operands joined by "+" from the one that starts at begin; where the expression ends.
std::vector<Operand> joinedFrom(const Source &source, qsizetype begin, qsizetype *end)
{
    const QString &code = source.code;
    std::vector<Operand> operands{operandAt(source, nextChar(code, begin))};
    for (;;) {
        const qsizetype at = nextChar(code, operands.back().end);
        if (at + 1 >= code.size() || code[at] != u'+' || code[at + 1] == u'+' || code[at + 1] == u'=')
            break;
        operands.push_back(operandAt(source, nextChar(code, at + 1)));
    }
    if (end)
        *end = operands.back().end;
    return operands;
}

const std::vector<Source> &sources()
{
    static const std::vector<Source> all = [] {
        std::vector<Source> out;
        const QString root = QStringLiteral(CARETIDE_SOURCE_DIR);
        QDirIterator it(QDir(root).filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << QDir(root).relativeFilePath(it.next());
        files.sort();
        for (const QString &relative : files)
            if (!embeddedOnly(relative))
                out.push_back(readSource(root, relative));
        return out;
    }();
    return all;
}

// Where each brace of the code closes (by the position of its opening one).
std::map<qsizetype, qsizetype> braces(const QString &code)
{
    std::map<qsizetype, qsizetype> closes;
    std::vector<qsizetype> open;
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

// The text before a brace that says what it opens: back to the last ";", "{" or "}".
QString header(const QString &code, qsizetype brace)
{
    qsizetype start = brace;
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
    if (type.match(head).hasMatch() && !head.contains(u'('))
        return {};
    const auto m = name.match(head);
    if (!m.hasMatch() || keywords.contains(m.captured(1)) || head.trimmed().startsWith(u'='))
        return {};
    return m.captured(1);
}

struct FunctionBlock {
    QString name;
    qsizetype open, close;
};

// The function bodies of a source, outermost only (a lambda or a block inside a body is part of it).
std::vector<FunctionBlock> functionBlocks(const Source &s)
{
    std::vector<FunctionBlock> out;
    qsizetype inside = -1; // the close of the body being walked through
    for (const auto &[open, close] : braces(s.code)) {
        if (open < inside)
            continue;
        const QString name = definedName(header(s.code, open));
        if (name.isEmpty())
            continue;
        out.push_back({name, open, close});
        inside = close;
    }
    return out;
}

ProgramCode stretch(const Source &s, qsizetype from, qsizetype to)
{
    ProgramCode out;
    out.where = s.relative + u':' + QString::number(s.lineAt(from));
    out.code = s.code.mid(from, to - from);
    for (const Literal &l : s.literals)
        if (l.begin >= from && l.end <= to)
            out.literals.emplace_back(l.begin - from, l.text);
    return out;
}

bool ownCode(const Source &s)
{
    return !s.relative.startsWith(QLatin1String("src/platform/db/"));
}

} // namespace

QString ProgramCode::literalsOfCall(qsizetype open) const
{
    qsizetype end = open;
    for (int depth = 0; end < code.size(); ++end) {
        if (code[end] == u'(')
            ++depth;
        else if (code[end] == u')' && --depth == 0)
            break;
    }
    QString text;
    for (const auto &[at, literal] : literals)
        if (at > open && at < end)
            text += literal;
    return text;
}

std::vector<TransactionScope> transactionScopes()
{
    static const QRegularExpression declared(QStringLiteral(R"(\bdb::Transaction\s+\w+\s*\([^;]*;)"));
    std::vector<TransactionScope> out;
    for (const Source &s : sources()) {
        if (!ownCode(s))
            continue;
        const std::map<qsizetype, qsizetype> closes = braces(s.code);
        const std::vector<FunctionBlock> functions = functionBlocks(s);
        for (auto m = declared.globalMatch(s.code); m.hasNext();) {
            const auto found = m.next();
            // The innermost block around the declaration ends the transaction's scope.
            qsizetype end = s.code.size();
            for (const auto &[open, close] : closes)
                if (open < found.capturedStart() && close > found.capturedStart() && close < end)
                    end = close;
            TransactionScope scope;
            static_cast<ProgramCode &>(scope) = stretch(s, found.capturedEnd(), end);
            scope.where = s.relative + u':' + QString::number(s.lineAt(found.capturedStart()));
            for (const FunctionBlock &f : functions)
                if (f.open < found.capturedStart() && f.close > found.capturedStart())
                    scope.function = f.name;
            out.push_back(std::move(scope));
        }
    }
    return out;
}

std::multimap<QString, ProgramCode> functionBodies()
{
    std::multimap<QString, ProgramCode> out;
    for (const Source &s : sources()) {
        if (!ownCode(s))
            continue;
        for (const FunctionBlock &f : functionBlocks(s))
            out.emplace(f.name.section(QStringLiteral("::"), -1), stretch(s, f.open, f.close + 1));
    }
    return out;
}

std::vector<ProgramText> programLiterals()
{
    std::vector<ProgramText> out;
    for (const Source &s : sources())
        for (const Literal &l : s.literals)
            out.push_back({s.relative + u':' + QString::number(s.lineAt(l.begin)), l.text});
    return out;
}

bool isStatement(const QString &literal)
{
    static const QRegularExpression start(
        QStringLiteral(R"(^\s*(SELECT|INSERT|UPDATE|DELETE|EXEC|EXECUTE|WITH|IF|DECLARE|SET|MERGE|SAVE|ROLLBACK|BEGIN|COMMIT)\s)"),
        QRegularExpression::CaseInsensitiveOption);
    // Something only a statement has, so that a message beginning "Select ..." is not taken for one.
    static const QRegularExpression sql(QStringLiteral(R"(\w\.\.?\w|\bFROM\b|\bINTO\b|[=(,<>]\s*\?|\?\s*[,)]|%\d|GETDATE|@@|NOCOUNT|TRANSACTION\b|\bSET\s+\w+\s*=)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return start.match(literal).hasMatch() && sql.match(literal).hasMatch();
}

bool isStatementPiece(const QString &literal)
{
    if (isStatement(literal))
        return false;
    // Written in capitals, as every statement of the program is: prose rarely is.
    static const QRegularExpression sql(QStringLiteral(R"(\w\.\.\w|\b(FROM|WHERE|AND|OR|JOIN|LIKE|GROUP BY|ORDER BY|CASE WHEN|ISNULL)\b|= \?)"));
    return sql.match(literal).hasMatch();
}

namespace {

// Where the expression that holds literal k begins: its wrapper (QStringLiteral(, u), or the literal itself.
qsizetype operandStart(const Source &source, const Literal &l)
{
    const QString &code = source.code;
    const qsizetype before = previousChar(code, l.begin);
    qsizetype word = 0;
    if (before >= 0 && code[before] == u'(') {
        static const QStringList wrappers{QStringLiteral("QStringLiteral"), QStringLiteral("QLatin1String"), QStringLiteral("QLatin1StringView"),
                                          QStringLiteral("QString"), QStringLiteral("QStringView"), QStringLiteral("QByteArrayLiteral")};
        if (wrappers.contains(wordBefore(code, before, &word)))
            return word;
    } else if (before == l.begin - 1 && before >= 0 && isNameChar(code[before])) {
        wordBefore(code, l.begin, &word); // an encoding prefix: u"..", u8"..", L".."
        return word;
    }
    return l.begin;
}

// A text the program composes from string literals: one expression joined by "+", and the pieces appended
// to the variable it initialises (sql += ...), in order. What is not a literal is not known here.
struct Composed {
    std::vector<Operand> operands;
    bool knownStart = true; // false when something else comes before the first literal
};

// The text composed from the expression that begins at begin.
Composed composedAt(const Source &source, qsizetype begin, std::vector<bool> &used)
{
    const QString &code = source.code;
    Composed composed;
    const qsizetype before = previousChar(code, begin);
    // After "+" or "+=" something else comes first: what, only the running program knows.
    composed.knownStart = !(before >= 0 && (code[before] == u'+' || (code[before] == u'=' && before > 0 && code[before - 1] == u'+')));
    qsizetype end = 0;
    composed.operands = joinedFrom(source, begin, &end);
    // An initialiser "sql = QStringLiteral(..)": what the code appends to sql later belongs to it.
    const bool assigned = before > 0 && code[before] == u'=' && !QStringLiteral("=!<>+-*/%&|^").contains(code[before - 1]);
    if (assigned) {
        const QString name = wordBefore(code, before);
        const qsizetype stop = blockEnd(code, end);
        const QRegularExpression use(QStringLiteral(R"(\b%1\s*(\+?)=(?!=))").arg(QRegularExpression::escape(name)));
        for (auto m = use.globalMatch(code.left(stop), end); !name.isEmpty() && m.hasNext();) {
            const auto found = m.next();
            if (found.captured(1).isEmpty())
                break; // given another text: what follows is another statement
            const std::vector<Operand> more = joinedFrom(source, found.capturedEnd(), nullptr);
            composed.operands.insert(composed.operands.end(), more.begin(), more.end());
        }
    }
    for (const Operand &o : composed.operands)
        if (o.literal >= 0 && source.literals[static_cast<size_t>(o.literal)].begin >= o.begin)
            used[static_cast<size_t>(o.literal)] = true; // a constant's literal is its own statement too
    return composed;
}

void addComposed(const Source &source, const Composed &composed, qsizetype at, std::vector<ProgramStatement> &out)
{
    bool sql = false;
    for (const Operand &o : composed.operands) {
        const QString &text = o.literal >= 0 ? source.literals[static_cast<size_t>(o.literal)].text : QString();
        sql = sql || isStatement(text) || isStatementPiece(text);
    }
    if (!sql)
        return;
    // A statement as far as its literals are known is parsed; from the first unknown operand on, the rest
    // is only searched.
    QString known, rest;
    bool unknownSeen = false;
    for (const Operand &o : composed.operands) {
        unknownSeen = unknownSeen || o.literal < 0;
        (unknownSeen ? rest : known) += o.literal >= 0 ? source.literals[static_cast<size_t>(o.literal)].text : QStringLiteral(" ");
    }
    const QString where = source.relative + u':' + QString::number(source.lineAt(at));
    if (composed.knownStart && isStatement(known)) {
        out.push_back({{where, known}, false});
        if (!rest.trimmed().isEmpty())
            out.push_back({{where, rest}, true});
    } else {
        out.push_back({{where, known + rest}, true});
    }
}

void addStatements(const Source &source, std::vector<ProgramStatement> &out)
{
    std::vector<bool> used(source.literals.size());
    // A statement that begins with a constant of the file and grows where it is used:
    // "QString sql = QString::fromLatin1(OutstandingSql); sql += ..".
    static const QRegularExpression assignment(QStringLiteral(R"((?<![=!<>+\-*/%&|^])=(?!=))"));
    for (auto m = assignment.globalMatch(source.code); m.hasNext();) {
        const qsizetype begin = nextChar(source.code, m.next().capturedEnd());
        const Operand first = operandAt(source, begin);
        if (first.literal >= 0 && source.literals[static_cast<size_t>(first.literal)].begin < first.begin)
            addComposed(source, composedAt(source, begin, used), begin, out);
    }
    for (size_t k = 0; k < source.literals.size(); ++k)
        if (!used[k])
            addComposed(source, composedAt(source, operandStart(source, source.literals[k]), used), source.literals[k].begin, out);
}

} // namespace

std::vector<ProgramStatement> statementsIn(const QString &where, const QString &cpp)
{
    std::vector<ProgramStatement> out;
    addStatements(parseSource(where, cpp), out);
    return out;
}

std::vector<ProgramStatement> programStatements()
{
    std::vector<ProgramStatement> out;
    for (const Source &s : sources())
        addStatements(s, out);
    return out;
}

std::vector<ProgramText> templateStatements()
{
    std::vector<ProgramText> out;
    const QString folder = QDir(QStringLiteral(CARETIDE_SOURCE_DIR)).filePath(QStringLiteral("Reports"));
    QDirIterator it(folder, QDir::Files);
    QStringList files;
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".rpt"), Qt::CaseInsensitive))
            files << path;
    }
    files.sort();
    for (const QString &path : files) {
        const reports::ReportTemplate t = reports::loadTemplate(path);
        std::vector<const reports::Body *> bodies{&t.main};
        for (const reports::Subreport &s : t.subreports)
            bodies.push_back(&s);
        for (const reports::Body *body : bodies) {
            const reports::DataSource &data = body->data;
            const QString where = QStringLiteral("Reports/") + QFileInfo(path).fileName() + QStringLiteral(": data")
                                  + (body->name.isEmpty() ? QString() : QStringLiteral(" of ") + body->name);
            if (data.kind == reports::DataSource::Kind::Statement)
                out.push_back({where, data.sql});
            else if (data.kind == reports::DataSource::Kind::Procedure)
                out.push_back({where, db::sqlServerCallText(data.sql, static_cast<int>(data.arguments.size()))});
        }
    }
    return out;
}

namespace {

// The procedure names a call passes: the literals of its first argument (only those a choice gives, in
// "letter == u"E" ? "a" : "b""), or the literal of the file's constant that it names.
QStringList calledNames(const Source &s, qsizetype begin, qsizetype end)
{
    const QString argument = s.code.mid(begin, end - begin);
    if (const qsizetype choice = argument.indexOf(u'?'); choice >= 0)
        begin += choice + 1;
    QStringList names;
    for (const Literal &l : s.literals)
        if (l.begin >= begin && l.end <= end)
            names << l.text;
    if (!names.isEmpty())
        return names;
    const QString constantName = argument.trimmed();
    const QRegularExpression constant(QStringLiteral(R"(\b%1\s*=\s*QStringLiteral\s*\()").arg(QRegularExpression::escape(constantName)));
    const auto at = constant.match(s.code);
    for (const Literal &l : s.literals)
        if (at.hasMatch() && l.begin >= at.capturedEnd())
            return {l.text};
    return {QStringLiteral("(unknown: %1)").arg(constantName)};
}

// The literal first argument of a member call that starts at open ("value(QStringLiteral("Amount"))").
QString literalArgument(const Source &s, qsizetype open)
{
    const qsizetype close = pastClosing(s.code, open);
    for (const Literal &l : s.literals)
        if (l.begin > open && l.end < close) {
            const QString before = s.code.mid(open + 1, l.begin - open - 1).trimmed();
            return before.isEmpty() || before.endsWith(u'(') ? l.text : QString();
        }
    return {};
}

// What the code does with a recordset at position i, where a member of it may follow ("rs.value(..)",
// "call(..).eof()"): nothing but test for rows, read a column (by name where given), or anything else.
void useAt(const Source &s, qsizetype i, ProcedureCall &call)
{
    const QString &code = s.code;
    static const QRegularExpression member(QStringLiteral(R"(\G\s*(\.|->)\s*(\w+)\s*\()"));
    static const QRegularExpression index(QStringLiteral(R"(\G\s*\[)"));
    static const QStringList rowsOnly{QStringLiteral("eof"), QStringLiteral("bof"), QStringLiteral("isEmpty"), QStringLiteral("recordCount"),
                                      QStringLiteral("moveNext"), QStringLiteral("moveFirst"), QStringLiteral("moveLast"),
                                      QStringLiteral("movePrevious"), QStringLiteral("position"), QStringLiteral("setPosition")};
    static const QStringList byName{QStringLiteral("value"), QStringLiteral("isNull"), QStringLiteral("hasField"), QStringLiteral("fieldIndex")};
    if (const auto m = member.match(code, i); m.hasMatch()) {
        if (rowsOnly.contains(m.captured(2))) {
            call.use = std::max(call.use, ProcedureCall::Use::RowsOnly);
            return;
        }
        call.use = ProcedureCall::Use::Read;
        if (byName.contains(m.captured(2)))
            if (const QString field = literalArgument(s, m.capturedEnd() - 1); !field.isEmpty())
                call.fieldsByName << field;
        return;
    }
    call.use = ProcedureCall::Use::Read;
    if (const auto m = index.match(code, i); m.hasMatch())
        if (const QString field = literalArgument(s, m.capturedEnd() - 1); !field.isEmpty())
            call.fieldsByName << field;
}

// How the program uses the result of the call whose "call" word starts at at and whose arguments end
// at end: dropped, tested for rows, or read (through a local recordset of the same block, or at once).
void resultUse(const Source &s, qsizetype at, qsizetype end, ProcedureCall &call)
{
    const QString &code = s.code;
    // The receiver of ".call(": "sharedConnection()", "cn", "m_finder.connection()".
    qsizetype start = previousChar(code, at);
    if (start > 0 && code[start] == u'>' && code[start - 1] == u'-')
        --start;
    for (;;) {
        qsizetype p = previousChar(code, start);
        if (p >= 0 && code[p] == u')')
            p = previousChar(code, openingOf(code, p));
        qsizetype word = p + 1;
        if (p >= 0 && isNameChar(code[p]))
            wordBefore(code, p + 1, &word);
        const qsizetype joint = previousChar(code, word);
        start = word;
        if (joint >= 0 && (code[joint] == u'.' || (code[joint] == u'>' && joint > 0 && code[joint - 1] == u'-')
                           || (code[joint] == u':' && joint > 0 && code[joint - 1] == u':'))) {
            start = code[joint] == u'.' ? joint : joint - 1;
            continue;
        }
        break;
    }
    const qsizetype before = previousChar(code, start);
    const qsizetype after = nextChar(code, end);
    const QString keyword = before >= 0 ? wordBefore(code, before + 1) : QString();
    if (after < code.size() && code[after] == u';'
        && (before < 0 || QStringLiteral(";{})").contains(code[before]) || keyword == QLatin1String("else") || keyword == QLatin1String("do"))) {
        call.use = ProcedureCall::Use::Dropped;
        return;
    }
    // "const db::Recordset rs = ...call(..);": every use of rs in the rest of its block.
    const bool assigned = before > 0 && code[before] == u'=' && !QStringLiteral("=!<>+-*/%&|^").contains(code[before - 1]);
    if (assigned && after < code.size() && code[after] == u';') {
        const QString name = wordBefore(code, before);
        const qsizetype stop = blockEnd(code, after);
        const QRegularExpression use(QStringLiteral(R"(\b%1\b)").arg(QRegularExpression::escape(name)));
        call.use = ProcedureCall::Use::Dropped;
        for (auto m = use.globalMatch(code.left(stop), after); m.hasNext();)
            useAt(s, m.next().capturedEnd(), call);
        return;
    }
    useAt(s, end, call);
}

} // namespace

namespace {

void addCalls(const Source &s, std::vector<ProcedureCall> &out)
{
    static const QRegularExpression callAt(QStringLiteral(R"(\bcall\s*\()"));
    for (auto m = callAt.globalMatch(s.code); m.hasNext();) {
        const auto found = m.next();
        // The first argument: up to the comma or parenthesis that ends it.
        qsizetype end = found.capturedEnd();
        for (int depth = 0; end < s.code.size(); ++end) {
            const QChar c = s.code[end];
            if (c == u'(' || c == u'{' || c == u'[')
                ++depth;
            else if ((c == u')' || c == u'}' || c == u']') && depth-- == 0)
                break;
            else if (c == u',' && depth == 0)
                break;
        }
        ProcedureCall call;
        call.where = s.relative + u':' + QString::number(s.lineAt(found.capturedStart()));
        resultUse(s, found.capturedStart(), pastClosing(s.code, found.capturedEnd() - 1), call);
        for (const QString &name : calledNames(s, found.capturedEnd(), end)) {
            call.procedure = name;
            out.push_back(call);
        }
    }
}

} // namespace

std::vector<ProcedureCall> callsIn(const QString &where, const QString &cpp)
{
    std::vector<ProcedureCall> out;
    addCalls(parseSource(where, cpp), out);
    return out;
}

std::vector<ProcedureCall> procedureCalls()
{
    std::vector<ProcedureCall> out;
    for (const Source &s : sources())
        if (!s.relative.startsWith(QLatin1String("src/platform/"))) // the layer passes on what its callers name
            addCalls(s, out);
    return out;
}

std::vector<ProgramText> calledProcedures()
{
    std::vector<ProgramText> out;
    for (const ProcedureCall &c : procedureCalls())
        out.push_back({c.where, c.procedure});
    for (const ProgramText &t : templateStatements())
        if (t.text.startsWith(QLatin1String("EXEC ")))
            out.push_back({t.where, t.text.mid(5).section(u' ', 0, 0)});
    return out;
}

} // namespace caretide::test
