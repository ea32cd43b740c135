#include "support/ProgramStatements.h"

#include "support/ProgramSource.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

// The program's procedure calls as its sources write them: the procedures named, how many values each
// call passes, and what the code does with the result.
namespace caretide::test {

using namespace source;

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

// ---- How many values a call passes, as far as the code says it.

// The items of the braced list whose "{" is at open: its commas outside brackets, plus one; 0 for "{}".
int bracedCount(const QString &code, qsizetype open)
{
    const qsizetype close = pastClosing(code, open) - 1;
    int depth = 0, commas = 0;
    bool any = false;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = code[i];
        if (c == u'(' || c == u'[' || c == u'{')
            ++depth;
        else if (c == u')' || c == u']' || c == u'}')
            --depth;
        else if (c == u',' && depth == 0)
            ++commas;
        any = any || !c.isSpace();
    }
    return any ? commas + 1 : 0;
}

// Where the statement that holds position i begins: just past the last ";", "{" or "}" before it.
qsizetype statementStart(const QString &code, qsizetype i)
{
    while (i > 0 && code[i - 1] != u';' && code[i - 1] != u'{' && code[i - 1] != u'}')
        --i;
    return i;
}

// The function named by an expression that is nothing but its call ("chargingEntry(a, b)",
// "entry.values()"), or "".
QString calledFunction(const QString &expression)
{
    static const QRegularExpression call(QStringLiteral(R"(^(?:[\w:]+\s*(?:\.|->)\s*)*(\w+)\s*\($)"));
    const QString trimmed = expression.trimmed();
    if (!trimmed.endsWith(u')'))
        return {};
    const qsizetype open = openingOf(trimmed, trimmed.size() - 1);
    if (open <= 0)
        return {};
    const auto m = call.match(trimmed.left(open + 1));
    return m.hasMatch() ? m.captured(1) : QString();
}

// What a QVariantList variable holds where the code at position at passes it, in the function that
// begins at from: its braced initialiser and what the code then appends with "<<" in the same block, or a
// function's list when it is initialised from one and nothing is appended (in valuesFrom). -1 when the
// variable is filled otherwise, or in a loop or under a condition, or is handed in.
int listVariableCount(const Source &s, qsizetype from, qsizetype at, const QString &name, QString *valuesFrom)
{
    const QString &code = s.code;
    const QRegularExpression declared(QStringLiteral(R"(\bQVariantList\s+%1\s*(\{|=\s*\{|=|;))").arg(QRegularExpression::escape(name)));
    const auto d = declared.match(code.left(at), from);
    if (!d.hasMatch())
        return -1;
    int count = 0;
    qsizetype after = d.capturedEnd();
    const QString how = d.captured(1);
    if (how.endsWith(u'{')) {
        count = bracedCount(code, d.capturedEnd() - 1);
        after = pastClosing(code, d.capturedEnd() - 1);
    } else if (how == u'=') {
        const qsizetype end = code.indexOf(u';', after);
        const QString function = calledFunction(code.mid(after, end - after));
        if (function.isEmpty())
            return -1;
        *valuesFrom = function;
        after = end;
    }
    const qsizetype block = blockEnd(code, d.capturedStart());
    static const QRegularExpression condition(QStringLiteral(R"(\b(if|for|while|else|case|do)\b|\?)"));
    const QRegularExpression use(QStringLiteral(R"(\b%1\b\s*(<<|\.\s*(append|push_back|insert|prepend|removeAt|removeLast|mid)\b|\+=|=(?!=)|\[))")
                                     .arg(QRegularExpression::escape(name)));
    for (auto m = use.globalMatch(code.left(at), after); m.hasNext();) {
        const auto found = m.next();
        if (found.captured(1) != QLatin1String("<<") || !valuesFrom->isEmpty())
            return -1;
        const qsizetype start = statementStart(code, found.capturedStart());
        if (blockEnd(code, found.capturedStart()) != block || condition.match(code.mid(start, found.capturedStart() - start)).hasMatch())
            return -1;
        const qsizetype end = code.indexOf(u';', found.capturedStart());
        int depth = 0;
        for (qsizetype i = found.capturedStart(); i + 1 < end; ++i) {
            const QChar c = code[i];
            if (c == u'(' || c == u'[' || c == u'{')
                ++depth;
            else if (c == u')' || c == u']' || c == u'}')
                --depth;
            else if (depth == 0 && c == u'<' && code[i + 1] == u'<') {
                ++count;
                ++i;
            }
        }
    }
    return count;
}

// The values a function returns as a braced list ("return {a, b};") or as a list it builds; the same count
// from each of its returns, or -1.
int returnedCount(const Source &s, qsizetype open, qsizetype close)
{
    static const QRegularExpression returned(QStringLiteral(R"(\breturn\s+(QVariantList\s*)?(\{|(\w+)\s*;))"));
    int count = -1;
    for (auto m = returned.globalMatch(s.code.left(close), open); m.hasNext();) {
        const auto found = m.next();
        QString from;
        const int n = found.captured(2) == u'{' ? bracedCount(s.code, found.capturedEnd() - 1)
                                                 : listVariableCount(s, open, found.capturedStart(), found.captured(3), &from);
        if (n < 0 || !from.isEmpty() || (count >= 0 && n != count))
            return -1;
        count = n;
    }
    return count;
}

// The values of the call whose "(" is at open and whose first argument ends at end.
void argumentsOf(const Source &s, qsizetype open, qsizetype end, qsizetype functionOpen, ProcedureCall &call)
{
    const QString &code = s.code;
    const qsizetype close = pastClosing(code, open) - 1;
    if (end >= close || code[end] != u',') {
        call.argumentCount = 0;
        return;
    }
    const QString argument = code.mid(end + 1, close - end - 1).trimmed();
    static const QRegularExpression braced(QStringLiteral(R"(^(QVariantList\s*)?\{)"));
    static const QRegularExpression variable(QStringLiteral(R"(^\w+$)"));
    if (const auto b = braced.match(argument); b.hasMatch())
        call.argumentCount = bracedCount(code, code.indexOf(u'{', end + 1));
    else if (variable.match(argument).hasMatch())
        call.argumentCount = listVariableCount(s, functionOpen, open, argument, &call.valuesFrom);
    else
        call.valuesFrom = calledFunction(argument);
}

// Gives each call whose values come from a function the count of that function's list: the function of
// the call's own file, else the only one of its name in the program.
void countFunctionValues(const std::vector<const Source *> &program, std::vector<ProcedureCall> &calls)
{
    std::multimap<QString, std::pair<const Source *, FunctionBlock>> functions;
    for (const Source *s : program)
        for (const FunctionBlock &f : functionBlocks(*s))
            functions.emplace(f.name.section(QStringLiteral("::"), -1), std::make_pair(s, f));
    for (ProcedureCall &call : calls) {
        if (call.valuesFrom.isEmpty())
            continue;
        const auto [first, last] = functions.equal_range(call.valuesFrom);
        std::vector<std::pair<const Source *, FunctionBlock>> sameFile, anywhere;
        for (auto it = first; it != last; ++it) {
            anywhere.push_back(it->second);
            if (call.where.startsWith(it->second.first->relative + u':'))
                sameFile.push_back(it->second);
        }
        const auto &found = sameFile.size() == 1 ? sameFile : anywhere;
        if (found.size() == 1)
            call.argumentCount = returnedCount(*found[0].first, found[0].second.open, found[0].second.close);
        call.valuesFrom.clear();
    }
}

void addCalls(const Source &s, std::vector<ProcedureCall> &out)
{
    const std::vector<FunctionBlock> functions = functionBlocks(s);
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
        qsizetype functionOpen = 0;
        for (const FunctionBlock &f : functions)
            if (f.open < found.capturedStart() && f.close > found.capturedStart())
                functionOpen = f.open;
        argumentsOf(s, found.capturedEnd() - 1, end, functionOpen, call);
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
    const Source source = parseSource(where, cpp);
    addCalls(source, out);
    countFunctionValues({&source}, out);
    return out;
}

std::vector<ProcedureCall> procedureCalls()
{
    std::vector<ProcedureCall> out;
    std::vector<const Source *> program;
    for (const Source &s : sources()) {
        program.push_back(&s);
        if (!s.relative.startsWith(QLatin1String("src/platform/"))) // the layer passes on what its callers name
            addCalls(s, out);
    }
    countFunctionValues(program, out);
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
