#include "platform/db/SqliteFunctions.h"

#include "platform/compat/DateText.h"
#include "platform/db/ServerClock.h"
#include "platform/db/ServerColumns.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QSysInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace caretide::db {

namespace {

int trimmedLength(const char *text, int length)
{
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return length;
}

int collate(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    return compareServerText(static_cast<const char *>(a), lengthA, static_cast<const char *>(b), lengthB);
}

QString argText(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(value)) : QString();
}

void resultText(sqlite3_context *context, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool anyNull(int argc, sqlite3_value **argv)
{
    return std::any_of(argv, argv + argc, [](sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL; });
}

void getdate(sqlite3_context *context, int, sqlite3_value **)
{
    resultText(context, ServerClock::now().toString(QLatin1String(DateFormat::Stored)));
}

// The workstation's name, which the server knows of each connection.
void hostName(sqlite3_context *context, int, sqlite3_value **)
{
    resultText(context, QSysInfo::machineHostName());
}

// LEN counts characters without the trailing blanks, as the server does.
void len(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    QString text = argText(argv[0]);
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    sqlite3_result_int64(context, n);
}

void left(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    resultText(context, argText(argv[0]).left(std::max<qint64>(0, sqlite3_value_int64(argv[1]))));
}

void right(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    resultText(context, argText(argv[0]).right(std::max<qint64>(0, sqlite3_value_int64(argv[1]))));
}

// CHARINDEX(find, text[, start]): 1-based position, 0 when absent; case-insensitive like the server.
void charindex(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const qsizetype start = argc > 2 ? std::max<qint64>(1, sqlite3_value_int64(argv[2])) : 1;
    const qsizetype at = argText(argv[1]).indexOf(argText(argv[0]), start - 1, Qt::CaseInsensitive);
    sqlite3_result_int64(context, at < 0 ? 0 : at + 1);
}

void space(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    resultText(context, QString(std::clamp<qint64>(sqlite3_value_int64(argv[0]), 0, 8000), u' '));
}

void replicate(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    resultText(context, argText(argv[0]).repeated(std::clamp<qint64>(sqlite3_value_int64(argv[1]), 0, 8000)));
}

// CONCAT treats NULL as empty text, like the server's.
void concat(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    QString text;
    for (int i = 0; i < argc; ++i)
        text += argText(argv[i]);
    resultText(context, text);
}

// TODATETIME(text), with which the embedded procedures take a date a call gives as text: converted as the
// server converts it to a datetime parameter (an empty text is 1900-01-01).
void todatetime(sqlite3_context *context, int, sqlite3_value **argv)
{
    resultOf(context, convertTo(sqlValueOf(argv[0]), ServerType{ServerType::DateTime}));
}

// FORMAT(date, format), the server's date formatting with its .NET-style patterns ("MM/dd/yyyy hh:mm:ss tt");
// dates only. NULL for a NULL or for a text that is no date.
void format(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const auto date = parseDateTimeText(argText(argv[0]));
    if (!date)
        return sqlite3_result_null(context);
    QString pattern = argText(argv[1]);
    pattern.replace(QLatin1String("tt"), QLatin1String("AP"));
    resultText(context, formatDateTime(*date, pattern));
}

// TSQL_CONVERT('type', value[, style]), the server's CONVERT as the rewriter hands it on: to a character
// type (a date in the style's form, anything else as its text, cut to the type's length), or to a number or
// date type as the server converts (ServerTypes.h: 'abc' or '12.5' is no int, 300 no tinyint).
void convert(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const QString type = argText(argv[0]).simplified().toUpper();
    const ServerType serverType = ServerType::parse(type);
    if (serverType.kind != ServerType::Other)
        return resultOf(context, convertTo(sqlValueOf(argv[1]), serverType));
    const QString value = argText(argv[1]);
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))) {
        QString out = value;
        static const QHash<int, const char *> styles{{101, "MM/dd/yyyy"}, {103, "dd/MM/yyyy"}, {108, "HH:mm:ss"},
                                                     {110, "MM-dd-yyyy"}, {111, "yyyy/MM/dd"}, {112, "yyyyMMdd"},
                                                     {120, "yyyy-MM-dd HH:mm:ss"}, {23, "yyyy-MM-dd"}};
        if (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) {
            const char *pattern = styles.value(sqlite3_value_int(argv[2]));
            if (!pattern) {
                const QByteArray message = QStringLiteral("%1 is not a valid style number when converting to a character type.")
                                               .arg(sqlite3_value_int(argv[2])).toUtf8();
                return sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
            }
            if (sqlite3_value_type(argv[1]) == SQLITE_TEXT)
                if (const auto date = parseDateTimeText(value))
                    out = date->toString(QLatin1String(pattern));
        }
        const qsizetype open = type.indexOf(u'(');
        const int length = open < 0 ? 30 : QStringView(type).mid(open + 1).toString().section(u')', 0, 0).toInt();
        if (length > 0)
            out.truncate(length);
        return resultText(context, out);
    }
    sqlite3_result_value(context, argv[1]);
}

// TSQL_ADD(a, b), a "+" among whose operands the statement writes a number: two texts join; a text meets
// a number as the server's type precedence has it, converted to the number's type (int for a whole
// number, numeric for another), and a date in the form the database keeps, as the datetime it holds, moves
// by days.
void add(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const int kindA = sqlite3_value_type(argv[0]);
    const int kindB = sqlite3_value_type(argv[1]);
    if (kindA == SQLITE_TEXT && kindB == SQLITE_TEXT)
        return resultText(context, argText(argv[0]) + argText(argv[1]));
    SqlValue a = sqlValueOf(argv[0]);
    SqlValue b = sqlValueOf(argv[1]);
    for (SqlValue *text : {&a, &b}) {
        SqlValue &number = text == &a ? b : a;
        if (text->kind != SqlValue::Text)
            continue;
        const QByteArray utf8 = text->text.toUtf8();
        if (const auto date = parseStoredDateTime(utf8.constData(), utf8.size())) {
            const double days = number.kind == SqlValue::Integer ? static_cast<double>(number.integer) : number.real;
            const QDateTime moved = date->addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
            return resultOf(context, convertTo(SqlValue::ofText(moved.toString(QLatin1String(DateFormat::Stored))), ServerType{ServerType::DateTime}));
        }
        const ServerType type = number.kind == SqlValue::Integer ? ServerType{ServerType::Int} : ServerType{ServerType::Decimal, 38, 10};
        const Conversion converted = convertTo(*text, type);
        if (converted.refusal)
            return resultOf(context, converted);
        *text = converted.value;
    }
    if (a.kind == SqlValue::Integer && b.kind == SqlValue::Integer)
        return sqlite3_result_int64(context, a.integer + b.integer);
    const auto real = [](const SqlValue &v) { return v.kind == SqlValue::Integer ? static_cast<double>(v.integer) : v.real; };
    sqlite3_result_double(context, real(a) + real(b));
}

// SERVER_DIVISOR(x): the divisor of a "/" or "%"; zero is refused as the server refuses it, where SQLite
// would give Null.
void divisor(sqlite3_context *context, int, sqlite3_value **argv)
{
    const int kind = sqlite3_value_type(argv[0]);
    bool zero = false;
    if (kind == SQLITE_INTEGER)
        zero = sqlite3_value_int64(argv[0]) == 0;
    else if (kind == SQLITE_FLOAT)
        zero = sqlite3_value_double(argv[0]) == 0.0;
    else if (kind == SQLITE_TEXT) {
        const Conversion number = convertTo(sqlValueOf(argv[0]), ServerType{ServerType::Float});
        zero = !number.refusal && number.value.real == 0.0;
    }
    if (zero)
        return sqlite3_result_error(context, DivideByZeroRefusal, -1);
    sqlite3_result_value(context, argv[0]);
}

// SERVER_WHOLE(a, 'op', b, 'type'): a + b, a - b or a * b of whole numbers of the type, refused as the
// server refuses a result beyond it.
void whole(sqlite3_context *context, int, sqlite3_value **argv)
{
    const QString op = argText(argv[1]);
    resultOf(context, wholeArithmetic(sqlValueOf(argv[0]), op.isEmpty() ? '+' : op.front().toLatin1(), sqlValueOf(argv[2]),
                                      ServerType::parse(QStringView(argText(argv[3])))));
}

void upperLower(sqlite3_context *context, int argc, sqlite3_value **argv, bool upper)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    const QString text = argText(argv[0]);
    resultText(context, upper ? text.toUpper() : text.toLower());
}

void upper(sqlite3_context *c, int argc, sqlite3_value **argv) { upperLower(c, argc, argv, true); }
void lower(sqlite3_context *c, int argc, sqlite3_value **argv) { upperLower(c, argc, argv, false); }

// One step of a LIKE pattern: a character, any one character ("_"), any run ("%"), or a set ("[a-c]",
// "[^x]"), folded as the comparison folds.
struct PatternStep {
    enum Kind { Char, One, Any, Set } kind;
    QString chars;     // Char: the character; Set: the single characters of the set
    QString ranges;    // Set: pairs of first and last character
    bool negated = false;
};

QChar folded(QChar c)
{
    return c.toCaseFolded();
}

std::vector<PatternStep> patternSteps(const QString &pattern, std::optional<QChar> escape)
{
    std::vector<PatternStep> steps;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (escape && c == *escape && i + 1 < pattern.size()) {
            steps.push_back({PatternStep::Char, QString(folded(pattern[++i])), {}});
        } else if (c == u'%') {
            if (steps.empty() || steps.back().kind != PatternStep::Any)
                steps.push_back({PatternStep::Any, {}, {}});
        } else if (c == u'_') {
            steps.push_back({PatternStep::One, {}, {}});
        } else if (c == u'[' && pattern.indexOf(u']', i + 1) > i + 1) {
            const qsizetype close = pattern.indexOf(u']', i + 1);
            PatternStep set{PatternStep::Set, {}, {}};
            qsizetype k = i + 1;
            if (pattern[k] == u'^' && k + 1 < close) {
                set.negated = true;
                ++k;
            }
            for (; k < close; ++k) {
                if (k + 2 < close && pattern[k + 1] == u'-') {
                    set.ranges += folded(pattern[k]);
                    set.ranges += folded(pattern[k + 2]);
                    k += 2;
                } else {
                    set.chars += folded(pattern[k]);
                }
            }
            steps.push_back(std::move(set));
            i = close;
        } else {
            steps.push_back({PatternStep::Char, QString(folded(c)), {}});
        }
    }
    return steps;
}

bool stepMatches(const PatternStep &step, QChar c)
{
    switch (step.kind) {
    case PatternStep::Char:
        return step.chars[0] == c;
    case PatternStep::One:
        return true;
    case PatternStep::Any:
        return false;
    case PatternStep::Set: {
        bool in = step.chars.contains(c);
        for (qsizetype r = 0; !in && r + 1 < step.ranges.size(); r += 2)
            in = c >= step.ranges[r] && c <= step.ranges[r + 1];
        return in != step.negated;
    }
    }
    return false;
}

// Whether the text matches: "%" takes the shortest run that lets the rest match, retried longer.
bool likeMatches(const std::vector<PatternStep> &steps, const QString &text)
{
    size_t s = 0;
    qsizetype t = 0;
    std::optional<size_t> anyStep;
    qsizetype anyText = 0;
    while (t < text.size()) {
        if (s < steps.size() && steps[s].kind == PatternStep::Any) {
            anyStep = s++;
            anyText = t;
        } else if (s < steps.size() && stepMatches(steps[s], text[t])) {
            ++s;
            ++t;
        } else if (anyStep) {
            s = *anyStep + 1;
            t = ++anyText;
        } else {
            return false;
        }
    }
    while (s < steps.size() && steps[s].kind == PatternStep::Any)
        ++s;
    return s == steps.size();
}

// LIKE as the server's default collation runs it: letters without regard to case (accented ones too),
// "_", "%" and the sets "[a-c]" and "[^a]", and the blanks that end the text ignored (those that end the
// pattern are not). SQLite calls like(pattern, text[, escape]).
void like(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        return sqlite3_result_null(context);
    std::optional<QChar> escape;
    if (argc > 2) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            static const char message[] = "ESCAPE expression must be a single character";
            return sqlite3_result_error(context, message, sizeof message - 1);
        }
        escape = e[0];
    }
    QString text = argText(argv[1]);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    for (QChar &c : text)
        c = folded(c);
    sqlite3_result_int(context, likeMatches(patternSteps(argText(argv[0]), escape), text) ? 1 : 0);
}

struct Function {
    const char *name;
    int argc;
    void (*fn)(sqlite3_context *, int, sqlite3_value **);
    bool deterministic;
};

} // namespace

int compareServerText(const char *a, int lengthA, const char *b, int lengthB)
{
    lengthA = trimmedLength(a, lengthA);
    lengthB = trimmedLength(b, lengthB);
    // Byte by byte while the texts are ASCII, folding the letters; the first pair of bytes that differ
    // where either is not ASCII hands the whole comparison to Unicode. Equal bytes are equal characters
    // whatever they are, so the order is the one the Unicode comparison gives.
    const int n = std::min(lengthA, lengthB);
    for (int i = 0; i < n; ++i) {
        int ca = static_cast<unsigned char>(a[i]);
        int cb = static_cast<unsigned char>(b[i]);
        if (ca == cb)
            continue;
        if (ca >= 0x80 || cb >= 0x80)
            return QString::fromUtf8(a, lengthA).compare(QString::fromUtf8(b, lengthB), Qt::CaseInsensitive);
        if (ca >= 'A' && ca <= 'Z')
            ca += 32;
        if (cb >= 'A' && cb <= 'Z')
            cb += 32;
        if (ca != cb)
            return ca - cb;
    }
    return lengthA - lengthB; // one is the start of the other: the shorter comes first
}

void registerServerFunctions(sqlite3 *handle)
{
    sqlite3_create_collation(handle, ServerCollation, SQLITE_UTF8, nullptr, collate);
    registerColumnChecks(handle);
    // A text in double quotes is a name, as on the server: one that names no column is refused, never
    // read as the text it spells.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);

    static const Function functions[] = {
        {"GETDATE", 0, getdate, false},
        {"HOST_NAME", 0, hostName, false},
        {"LEN", 1, len, true},
        {"TSQL_LEFT", 2, left, true},
        {"TSQL_RIGHT", 2, right, true},
        {"CHARINDEX", 2, charindex, true},
        {"CHARINDEX", 3, charindex, true},
        {"SPACE", 1, space, true},
        {"REPLICATE", 2, replicate, true},
        {"CONCAT", -1, concat, true},
        {"TODATETIME", 1, todatetime, true},
        {"FORMAT", 2, format, true},
        {"TSQL_CONVERT", 2, convert, false},
        {"TSQL_CONVERT", 3, convert, false},
        {"TSQL_ADD", 2, add, true},
        {"SERVER_DIVISOR", 1, divisor, true},
        {"SERVER_WHOLE", 4, whole, true},
        // The built-in upper() and lower() only know ASCII; patients' names do not.
        {"UPPER", 1, upper, true},
        {"LOWER", 1, lower, true},
        {"LIKE", 2, like, true},
        {"LIKE", 3, like, true},
    };
    for (const Function &f : functions) {
        const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(handle, f.name, f.argc, flags, nullptr, f.fn, nullptr, nullptr, nullptr);
    }
}

} // namespace caretide::db
