#include "platform/db/ServerTypes.h"

#include "platform/compat/DateText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace caretide::db {

namespace {

Conversion refused(long number, const QString &description)
{
    return {{}, ServerRefusal{number, description}};
}

Conversion taken(SqlValue value)
{
    return {std::move(value), std::nullopt};
}

// A text that is no number of an integer type, or of bit (245).
Conversion notConverted(const QString &value, const ServerType &type)
{
    return refused(245, QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(value, type.name()));
}

// A text that is no number of the other types (8114).
Conversion notConvertible(const ServerType &type)
{
    return refused(8114, QStringLiteral("Error converting data type varchar to %1.").arg(type.name()));
}

Conversion overflowConverting(const QString &from, const ServerType &type)
{
    return refused(8115, QStringLiteral("Arithmetic overflow error converting %1 to data type %2.").arg(from, type.name()));
}

Conversion dateOutOfRange(const ServerType &type)
{
    return refused(242, QStringLiteral("The conversion of a varchar data type to a %1 data type resulted in an out-of-range value.").arg(type.name()));
}

struct Range {
    qint64 low;
    qint64 high;
};

Range integerRange(ServerType::Kind kind)
{
    switch (kind) {
    case ServerType::TinyInt: return {0, 255};
    case ServerType::SmallInt: return {-32768, 32767};
    case ServerType::Int: return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    default: return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    }
}

// A whole number into an integer type: tinyint and smallint name the value (220), int and bigint the
// expression (8115).
Conversion integerInto(qint64 value, const ServerType &type)
{
    const Range range = integerRange(type.kind);
    if (value >= range.low && value <= range.high)
        return taken(SqlValue::ofInteger(value));
    if (type.kind == ServerType::TinyInt || type.kind == ServerType::SmallInt)
        return refused(220, QStringLiteral("Arithmetic overflow error for data type %1, value = %2.").arg(type.name()).arg(value));
    return overflowConverting(QStringLiteral("expression"), type);
}

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// A number rounded to the decimal's scale, as the server rounds it (half away from zero), within its
// precision; `from` names the value's own type in the refusal.
Conversion decimalOf(double value, const ServerType &type, const QString &from)
{
    const double factor = powerOfTen(type.scale);
    const double rounded = std::round(value * factor) / factor;
    if (!std::isfinite(rounded) || std::fabs(rounded) >= powerOfTen(type.precision - type.scale))
        return overflowConverting(from, type);
    if (type.scale == 0)
        return taken(SqlValue::ofInteger(static_cast<qint64>(rounded)));
    return taken(SqlValue::ofReal(rounded));
}

Conversion moneyOf(double value, const ServerType &type)
{
    const double rounded = std::round(value * 10000.0) / 10000.0;
    const double limit = type.kind == ServerType::Money ? 922337203685477.5807 : 214748.3647;
    if (!std::isfinite(rounded) || std::fabs(rounded) > limit)
        return overflowConverting(QStringLiteral("expression"), type);
    return taken(SqlValue::ofReal(rounded));
}

// A date within the type's range, in the form the embedded database keeps.
Conversion dateOf(const QDateTime &moment, const ServerType &type)
{
    const QDate date = moment.date();
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return dateOutOfRange(type);
    if (type.kind == ServerType::DateTime && date < QDate(1753, 1, 1))
        return dateOutOfRange(type);
    if (type.kind == ServerType::SmallDateTime && (date < QDate(1900, 1, 1) || date > QDate(2079, 6, 6)))
        return dateOutOfRange(type);
    const QTime time = type.kind == ServerType::Date ? QTime(0, 0) : moment.time();
    char stored[StoredLength];
    writeStoredDateTime(date, time, stored);
    return taken(SqlValue::ofText(QString::fromLatin1(stored, StoredLength)));
}

// A number as a date: days after the server's zero day, 1900-01-01.
Conversion dateOfDays(double days, const ServerType &type)
{
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6)
        return dateOutOfRange(type);
    const QDateTime zero(QDate(1900, 1, 1), QTime(0, 0));
    return dateOf(zero.addMSecs(static_cast<qint64>(std::llround(days * 86400000.0))), type);
}

Conversion fromNumber(double real, std::optional<qint64> whole, const ServerType &type)
{
    const QString from = whole ? (*whole >= std::numeric_limits<qint32>::min() && *whole <= std::numeric_limits<qint32>::max()
                                      ? QStringLiteral("int")
                                      : QStringLiteral("bigint"))
                               : QStringLiteral("numeric");
    switch (type.kind) {
    case ServerType::TinyInt:
    case ServerType::SmallInt:
    case ServerType::Int:
    case ServerType::BigInt: {
        if (whole)
            return integerInto(*whole, type);
        const double cut = std::trunc(real); // the server cuts the fraction off
        if (!(std::fabs(cut) < 9.2e18))
            return overflowConverting(QStringLiteral("expression"), type);
        return integerInto(static_cast<qint64>(cut), type);
    }
    case ServerType::Bit: return taken(SqlValue::ofInteger(whole ? *whole != 0 : real != 0));
    case ServerType::Decimal: return decimalOf(real, type, from);
    case ServerType::Float:
    case ServerType::Real: return taken(SqlValue::ofReal(real));
    case ServerType::Money:
    case ServerType::SmallMoney: return moneyOf(real, type);
    case ServerType::DateTime:
    case ServerType::SmallDateTime:
    case ServerType::Date:
    case ServerType::DateTime2: return dateOfDays(real, type);
    case ServerType::Other: break;
    }
    return taken(whole ? SqlValue::ofInteger(*whole) : SqlValue::ofReal(real));
}

// The digits of a whole number written in a text ("-0012"), or nothing when it lies beyond a 64-bit one.
std::optional<qint64> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok)
        return value;
    return std::nullopt;
}

Conversion fromText(const QString &value, const ServerType &type)
{
    const QString text = value.trimmed();
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    static const QRegularExpression floating(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    static const QRegularExpression money(QStringLiteral(R"(^([+-]?)\$?([+-]?)(\d[\d,]*\.?\d*|\.\d+)$)"));
    switch (type.kind) {
    case ServerType::TinyInt:
    case ServerType::SmallInt:
    case ServerType::Int:
    case ServerType::BigInt: {
        if (text.isEmpty())
            return taken(SqlValue::ofInteger(0));
        if (!whole.match(text).hasMatch())
            return type.kind == ServerType::BigInt ? notConvertible(type) : notConverted(value, type);
        const auto number = wholeNumber(text);
        const Range range = integerRange(type.kind);
        if (number && *number >= range.low && *number <= range.high)
            return taken(SqlValue::ofInteger(*number));
        switch (type.kind) {
        case ServerType::Int:
            return refused(248, QStringLiteral("The conversion of the varchar value '%1' overflowed an int column.").arg(value));
        case ServerType::BigInt: return notConvertible(type);
        default:
            return refused(244, QStringLiteral("The conversion of the varchar value '%1' overflowed an %2 column. Use a larger integer column.")
                                    .arg(value, type.kind == ServerType::TinyInt ? QStringLiteral("INT1") : QStringLiteral("INT2")));
        }
    }
    case ServerType::Bit:
        if (text.isEmpty() || text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            return taken(SqlValue::ofInteger(0));
        if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            return taken(SqlValue::ofInteger(1));
        if (!whole.match(text).hasMatch())
            return notConverted(value, type);
        return taken(SqlValue::ofInteger(text.contains(QRegularExpression(QStringLiteral("[1-9]"))) ? 1 : 0));
    case ServerType::Decimal:
        if (!decimal.match(text).hasMatch())
            return notConvertible(type);
        return decimalOf(text.toDouble(), type, QStringLiteral("varchar"));
    case ServerType::Float:
    case ServerType::Real: {
        if (text.isEmpty())
            return taken(SqlValue::ofReal(0));
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!floating.match(text).hasMatch() || !ok || !std::isfinite(number))
            return notConvertible(type);
        return taken(SqlValue::ofReal(number));
    }
    case ServerType::Money:
    case ServerType::SmallMoney: {
        if (text.isEmpty())
            return taken(SqlValue::ofReal(0));
        const auto m = money.match(text);
        if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(2).isEmpty()))
            return refused(235, QStringLiteral("Cannot convert a char value to %1. The char value has incorrect syntax.").arg(type.name()));
        const bool negative = m.captured(1) == u"-" || m.captured(2) == u"-";
        const double number = QString(m.captured(3)).remove(u',').toDouble();
        return moneyOf(negative ? -number : number, type);
    }
    case ServerType::DateTime:
    case ServerType::SmallDateTime:
    case ServerType::Date:
    case ServerType::DateTime2: {
        if (text.isEmpty())
            return dateOf(QDateTime(QDate(1900, 1, 1), QTime(0, 0)), type);
        const DateTextReading read = readServerDateText(value);
        // A day that is none ("02/30/2026") lies beyond a datetime's range; a date or datetime2 reads no date.
        if (read.outcome == DateTextReading::NoSuchDay && (type.kind == ServerType::DateTime || type.kind == ServerType::SmallDateTime))
            return dateOutOfRange(type);
        if (read.outcome != DateTextReading::Date)
            return refused(241, QString::fromLatin1(NotADateRefusal));
        return dateOf(read.moment, type);
    }
    case ServerType::Other: break;
    }
    return taken(SqlValue::ofText(value));
}

} // namespace

ServerType ServerType::parse(QStringView declared)
{
    return parse(QByteArrayView(declared.toLatin1()));
}

ServerType ServerType::parse(QByteArrayView declared)
{
    // Read without a copy: the columns' checks name their type on every row they write.
    qsizetype begin = 0, end = declared.size();
    while (begin < end && declared[begin] == ' ')
        ++begin;
    qsizetype nameEnd = begin;
    while (nameEnd < end && (std::isalnum(static_cast<unsigned char>(declared[nameEnd])) != 0))
        ++nameEnd;
    const QByteArrayView name = declared.sliced(begin, nameEnd - begin);
    static const struct {
        const char *name;
        Kind kind;
    } kinds[] = {{"INT", Int},           {"INTEGER", Int},           {"TINYINT", TinyInt},   {"SMALLINT", SmallInt},
                 {"BIGINT", BigInt},     {"BIT", Bit},               {"DECIMAL", Decimal},   {"NUMERIC", Decimal},
                 {"DEC", Decimal},       {"FLOAT", Float},           {"REAL", Real},         {"MONEY", Money},
                 {"SMALLMONEY", SmallMoney}, {"DATETIME", DateTime}, {"SMALLDATETIME", SmallDateTime},
                 {"DATE", Date},         {"DATETIME2", DateTime2}};
    ServerType parsed;
    for (const auto &k : kinds)
        if (qstrlen(k.name) == size_t(name.size()) && qstrnicmp(k.name, name.data(), name.size()) == 0)
            parsed.kind = k.kind;
    if (parsed.kind == Decimal) {
        // (precision[, scale])
        int numbers[2] = {-1, -1};
        int at = 0;
        for (qsizetype i = nameEnd; i < end && at < 2; ++i) {
            const char c = declared[i];
            if (c >= '0' && c <= '9')
                numbers[at] = (numbers[at] < 0 ? 0 : numbers[at] * 10) + (c - '0');
            else if (c == ',')
                ++at;
            else if (c == ')')
                break;
        }
        if (numbers[0] >= 0) {
            parsed.precision = std::clamp(numbers[0], 1, 38);
            parsed.scale = std::clamp(std::max(numbers[1], 0), 0, parsed.precision);
        }
    }
    return parsed;
}

QString ServerType::name() const
{
    static const char *const names[] = {"",      "tinyint", "smallint",   "int",      "bigint",        "bit",  "numeric", "float",
                                        "real",  "money",   "smallmoney", "datetime", "smalldatetime", "date", "datetime2"};
    return QString::fromLatin1(names[kind]);
}

QString ServerType::declaration() const
{
    return kind == Decimal ? QStringLiteral("numeric(%1,%2)").arg(precision).arg(scale) : name();
}

Conversion convertTo(const SqlValue &value, const ServerType &type)
{
    switch (value.kind) {
    case SqlValue::Null: return taken(value);
    case SqlValue::Integer: return fromNumber(static_cast<double>(value.integer), value.integer, type);
    case SqlValue::Real: return fromNumber(value.real, std::nullopt, type);
    case SqlValue::Text: return fromText(value.text, type);
    }
    return taken(value);
}

Conversion wholeArithmetic(const SqlValue &a, char op, const SqlValue &b, const ServerType &type)
{
    if (a.kind == SqlValue::Null || b.kind == SqlValue::Null)
        return taken({});
    qint64 operands[2];
    for (int k = 0; k < 2; ++k) {
        const Conversion whole = convertTo(k == 0 ? a : b, type);
        if (whole.refusal)
            return whole;
        operands[k] = whole.value.integer;
    }
    qint64 result = 0;
    const bool overflow = op == '+'   ? __builtin_add_overflow(operands[0], operands[1], &result)
                          : op == '-' ? __builtin_sub_overflow(operands[0], operands[1], &result)
                                      : __builtin_mul_overflow(operands[0], operands[1], &result);
    const Range range = integerRange(type.kind);
    if (overflow || result < range.low || result > range.high)
        return overflowConverting(QStringLiteral("expression"), type);
    return taken(SqlValue::ofInteger(result));
}

std::optional<ServerRefusal> serverRefusal(const QString &message)
{
    static const struct {
        const char *start;
        long number;
    } refusals[] = {
        {"String or binary data would be truncated.", 8152},
        {"Conversion failed when converting date and/or time", 241},
        {"Conversion failed when converting the ", 245},
        {"Error converting data type ", 8114},
        {"Cannot convert a char value to ", 235},
        {"Arithmetic overflow error for data type ", 220},
        {"Arithmetic overflow error converting ", 8115},
        {"Divide by zero error encountered.", 8134},
        {"The conversion of a ", 242},
    };
    for (const auto &r : refusals)
        if (message.startsWith(QLatin1String(r.start)))
            return ServerRefusal{r.number, message};
    if (message.startsWith(QLatin1String("The conversion of the ")))
        return ServerRefusal{message.endsWith(QLatin1String("overflowed an int column.")) ? 248 : 244, message};
    // With double-quoted texts off, a name in double quotes is a name: one that is no column is refused.
    static const QLatin1String noColumn("no such column: ");
    if (message.startsWith(noColumn))
        return ServerRefusal{207, QStringLiteral("Invalid column name '%1'.").arg(message.mid(noColumn.size()).section(u'.', -1))};
    return std::nullopt;
}

} // namespace caretide::db
