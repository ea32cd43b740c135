#include "support/ProgramStatements.h"

#include "platform/db/SqlNames.h"
#include "platform/reports/ReportTemplate.h"
#include "support/ProgramSource.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace caretide::test {

using namespace source;

namespace {

// The literal of the function's text variable named at position at, or -1.
int localLiteral(const Source &source, const QString &name, qsizetype at)
{
    for (auto it = source.locals.rbegin(); it != source.locals.rend(); ++it)
        if (it->name == name && it->from <= at && at < it->to)
            return it->literal;
    return -1;
}

// One operand of a text expression: a literal in its wrapper (QStringLiteral("..").arg(..)), or anything
// else, which the composed text cannot know.
struct Operand {
    qsizetype begin;
    qsizetype end;
    int literal; // index into Source::literals, -1 for anything else
};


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
    if (const auto m = named.match(code.mid(begin, end - begin).trimmed()); m.hasMatch()) {
        if (const auto constant = source.constants.constFind(m.captured(1)); constant != source.constants.cend())
            return {begin, end, *constant};
        // A text variable of the function, given one literal and never changed.
        if (const int literal = localLiteral(source, m.captured(1), begin); literal >= 0)
            return {begin, end, literal};
    }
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

namespace {

void addFunctions(const Source &s, std::vector<ProgramFunction> &out)
{
    for (const FunctionBlock &f : functionBlocks(s))
        out.push_back({f.name, f.head, stretch(s, f.open, f.close + 1)});
}

} // namespace

std::vector<ProgramFunction> functionsIn(const QString &where, const QString &cpp)
{
    std::vector<ProgramFunction> out;
    addFunctions(parseSource(where, cpp), out);
    return out;
}

std::vector<ProgramFunction> programFunctions()
{
    std::vector<ProgramFunction> out;
    for (const Source &s : sources())
        if (ownCode(s))
            addFunctions(s, out);
    return out;
}

bool procedureWrites(const QString &called)
{
    // Each stand-in's name ("STATION..SP_X", in capitals) and whether a statement of it writes.
    static const std::map<QString, bool> writes = [] {
        std::map<QString, bool> out;
        static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
        static const QRegularExpression write(QStringLiteral(R"(\b(INSERT|UPDATE|DELETE|MERGE|REPLACE)\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
        QDirIterator it(QDir(QStringLiteral(CARETIDE_SOURCE_DIR)).filePath(QStringLiteral("hospitaldb/procedures")), {QStringLiteral("*.sql")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString sql = QString::fromUtf8(file.readAll()).remove(comment);
            out[(it.fileInfo().dir().dirName() + QStringLiteral("..") + it.fileInfo().completeBaseName()).toUpper()] = write.match(sql).hasMatch();
        }
        return out;
    }();
    const QString name = called.trimmed().toUpper().replace(QStringLiteral(".DBO."), QStringLiteral(".."));
    if (!name.contains(u'%')) {
        const auto found = writes.find(name);
        return found == writes.end() || found->second;
    }
    QStringList pieces = name.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString &piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*"))));
    bool any = false;
    for (const auto &[stored, writing] : writes) {
        if (!pattern.match(stored).hasMatch())
            continue;
        any = true;
        if (writing)
            return true;
    }
    return !any;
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
    // A statement composed from the function's text variables ("pending + condition + newestFirst") is
    // checked whole, from the variable that begins it.
    for (const Source::Local &local : source.locals) {
        const QRegularExpression use(QStringLiteral(R"(\b%1\s*\+(?![+=]))").arg(QRegularExpression::escape(local.name)));
        for (auto m = use.globalMatch(source.code.left(local.to), local.from); m.hasNext();) {
            const qsizetype begin = m.next().capturedStart();
            const qsizetype before = previousChar(source.code, begin);
            if (before < 0 || source.code[before] != u'+')
                addComposed(source, composedAt(source, begin, used), begin, out);
        }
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

} // namespace caretide::test
