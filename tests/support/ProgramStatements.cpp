#include "support/ProgramStatements.h"

#include "platform/db/SqlNames.h"
#include "platform/reports/ReportTemplate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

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

// One C++ source: its string literals, adjacent ones joined, and its code with every comment and literal
// blanked out (same length, so positions agree).
struct Source {
    QString relative;
    QString text;
    QString code;
    std::vector<Literal> literals;

    int lineAt(qsizetype position) const { return static_cast<int>(text.left(position).count(u'\n')) + 1; }
};

Source readSource(const QString &root, const QString &relative)
{
    Source source;
    source.relative = relative;
    QFile file(QDir(root).filePath(relative));
    if (file.open(QIODevice::ReadOnly))
        source.text = QString::fromUtf8(file.readAll());
    const QString &t = source.text;
    QString &code = source.code;
    code = t;
    const qsizetype n = t.size();
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            if (code[k] != u'\n')
                code[k] = u' ';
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
            blank(start, i);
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
            blank(start, i);
            joinable = false;
            continue;
        }
        if (!c.isSpace())
            joinable = false;
        ++i;
    }
    return source;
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

std::vector<ProgramText> calledProcedures()
{
    std::vector<ProgramText> out;
    static const QRegularExpression callAt(QStringLiteral(R"(\bcall\s*\()"));
    for (const Source &s : sources()) {
        // The layer itself passes on what its callers name.
        if (s.relative.startsWith(QLatin1String("src/platform/")))
            continue;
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
            const QString where = s.relative + u':' + QString::number(s.lineAt(found.capturedStart()));
            QStringList names;
            for (const Literal &l : s.literals)
                if (l.begin >= found.capturedEnd() && l.end <= end)
                    names << l.text;
            if (names.isEmpty()) {
                // A constant of the file: Name = QStringLiteral("...")
                const QString argument = s.code.mid(found.capturedEnd(), end - found.capturedEnd()).trimmed();
                const QRegularExpression constant(QStringLiteral(R"(\b%1\s*=\s*QStringLiteral\s*\()").arg(QRegularExpression::escape(argument)));
                const auto at = constant.match(s.code);
                for (const Literal &l : s.literals)
                    if (at.hasMatch() && l.begin >= at.capturedEnd() && names.isEmpty())
                        names << l.text;
                if (names.isEmpty())
                    names << QStringLiteral("(unknown: %1)").arg(argument);
            }
            static const QRegularExpression procedureName(QStringLiteral(R"(^[A-Za-z_][\w%]*((\.\.|\.dbo\.)[\w%]+)?$)"),
                                                          QRegularExpression::CaseInsensitiveOption);
            for (const QString &name : std::as_const(names))
                if (name.contains(u'_') && procedureName.match(name).hasMatch())
                    out.push_back({where, name});
        }
    }
    for (const ProgramText &t : templateStatements())
        if (t.text.startsWith(QLatin1String("EXEC ")))
            out.push_back({t.where, t.text.mid(5).section(u' ', 0, 0)});
    return out;
}

} // namespace caretide::test
