#include "platform/db/ServerColumns.h"

#include "platform/compat/DateText.h"
#include "platform/db/SqliteFunctions.h"

#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

namespace caretide::db {

namespace {

// The server's refusals, in its words.
const QString Truncated = QStringLiteral("String or binary data would be truncated.");

QString notANumber(const QString &type, const QString &value)
{
    if (type == u"numeric" || type == u"float" || type == u"real")
        return QStringLiteral("Error converting data type varchar to %1.").arg(type);
    if (type.endsWith(QLatin1String("money")))
        return QStringLiteral("Cannot convert a char value to %1. The char value has incorrect syntax.").arg(type);
    return QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.").arg(value, type);
}

void refuse(sqlite3_context *context, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

QString textOf(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// SERVER_TEXT_FITS(value, width): a text of at most width characters; the blanks that end a longer one
// are cut without a word, as the server cuts them.
void textFits(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_int(context, 1);
    const int width = sqlite3_value_int(argv[1]);
    if (sqlite3_value_bytes(argv[0]) <= width) // no more characters than bytes
        return sqlite3_result_int(context, 1);
    QString text = textOf(argv[0]);
    qsizetype length = text.size();
    while (length > width && text[length - 1] == u' ')
        --length;
    if (length > width)
        return refuse(context, Truncated);
    sqlite3_result_int(context, 1);
}

// SERVER_NUMBER_FITS(value, 'type'): what the server converts to the column's number type. Values that
// are numbers already pass; so does a text the server reads as one (an empty text reads as 0 but for
// numeric, a money text may carry a currency sign and thousands separators, a bit may read TRUE or FALSE).
void numberFits(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_int(context, 1);
    const QString type = textOf(argv[1]);
    const QString value = textOf(argv[0]);
    const QString text = value.trimmed();
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    static const QRegularExpression floating(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    static const QRegularExpression money(QStringLiteral(R"(^[+-]?\$?[+-]?(\d[\d,]*\.?\d*|\.\d+)$)"));
    bool takes = false;
    if (type == u"numeric")
        takes = decimal.match(text).hasMatch();
    else if (text.isEmpty())
        takes = true;
    else if (type == u"float" || type == u"real")
        takes = floating.match(text).hasMatch();
    else if (type.endsWith(QLatin1String("money")))
        takes = money.match(text).hasMatch();
    else if (type == u"bit")
        takes = whole.match(text).hasMatch() || text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ||
                text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0;
    else
        takes = whole.match(text).hasMatch();
    if (!takes)
        return refuse(context, notANumber(type, value));
    sqlite3_result_int(context, 1);
}

// SERVER_DATE_FITS(value): a date in the form the database keeps, or in a form the server reads (an empty
// text reads as its zero day).
void dateFits(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_int(context, 1);
    const char *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int size = sqlite3_value_bytes(argv[0]);
    if (parseStoredDateTime(bytes, size))
        return sqlite3_result_int(context, 1);
    const QString text = QString::fromUtf8(bytes, size);
    if (!text.trimmed().isEmpty() && !parseDateTimeText(text))
        return refuse(context, QString::fromLatin1(NotADateRefusal));
    sqlite3_result_int(context, 1);
}

// The check a column of the declared type gets, its text (without "CHECK"), and whether it compares as
// text; an empty check for a type the server takes anything into that SQLite would store.
struct ColumnRule {
    QString check;
    bool text = false;
};

ColumnRule ruleFor(const QString &column, const QString &declared, const QString &argument)
{
    const QString type = declared.toUpper();
    if (type == u"VARCHAR" || type == u"CHAR" || type == u"NVARCHAR" || type == u"NCHAR") {
        bool sized = false;
        const int width = argument.toInt(&sized);
        return {sized ? QStringLiteral("SERVER_TEXT_FITS(%1, %2)").arg(column).arg(width) : QString(), true};
    }
    if (type == u"TEXT" || type == u"NTEXT")
        return {QString(), true};
    static const QHash<QString, QString> numbers = {
        {QStringLiteral("INT"), QStringLiteral("int")},           {QStringLiteral("INTEGER"), QStringLiteral("int")},
        {QStringLiteral("SMALLINT"), QStringLiteral("smallint")}, {QStringLiteral("TINYINT"), QStringLiteral("tinyint")},
        {QStringLiteral("BIGINT"), QStringLiteral("bigint")},     {QStringLiteral("BIT"), QStringLiteral("bit")},
        {QStringLiteral("DECIMAL"), QStringLiteral("numeric")},   {QStringLiteral("NUMERIC"), QStringLiteral("numeric")},
        {QStringLiteral("FLOAT"), QStringLiteral("float")},       {QStringLiteral("REAL"), QStringLiteral("real")},
        {QStringLiteral("MONEY"), QStringLiteral("money")},       {QStringLiteral("SMALLMONEY"), QStringLiteral("smallmoney")},
    };
    if (const auto number = numbers.constFind(type); number != numbers.constEnd())
        return {QStringLiteral("SERVER_NUMBER_FITS(%1, '%2')").arg(column, *number)};
    if (type == u"DATETIME" || type == u"SMALLDATETIME" || type == u"DATE" || type == u"DATETIME2")
        return {QStringLiteral("SERVER_DATE_FITS(%1)").arg(column)};
    return {};
}

} // namespace

QString withServerColumns(const QString &createTable)
{
    // A column's line: its name, its declared type and the type's first argument (a width).
    static const QRegularExpression line(QStringLiteral(R"(^(\s*(\[?\w+\]?)\s+(\w+)(?:\s*\(\s*(\w+)\s*(?:,\s*\d+\s*)?\))?))"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression collated(QStringLiteral(R"(\bCOLLATE\b)"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(createTable.size() * 2);
    qsizetype copied = 0;
    for (auto it = line.globalMatch(createTable); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const ColumnRule rule = ruleFor(m.captured(2), m.captured(3), m.captured(4));
        if (rule.check.isEmpty() && !rule.text)
            continue;
        out += QStringView(createTable).mid(copied, m.capturedEnd(1) - copied);
        copied = m.capturedEnd(1);
        const qsizetype lineEnd = createTable.indexOf(u'\n', copied);
        if (rule.text && !collated.match(QStringView(createTable).mid(copied, lineEnd < 0 ? -1 : lineEnd - copied)).hasMatch())
            out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
        if (!rule.check.isEmpty())
            out += QLatin1String(" CHECK (") + rule.check + u')';
    }
    out += QStringView(createTable).mid(copied);
    return out;
}

void registerColumnChecks(sqlite3 *handle)
{
    // Deterministic and innocuous: a schema may call them.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(handle, "SERVER_TEXT_FITS", 2, flags, nullptr, textFits, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_NUMBER_FITS", 2, flags, nullptr, numberFits, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_DATE_FITS", 1, flags, nullptr, dateFits, nullptr, nullptr, nullptr);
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
    };
    for (const auto &r : refusals)
        if (message.startsWith(QLatin1String(r.start)))
            return ServerRefusal{r.number, message};
    // With double-quoted texts off, a name in double quotes is a name: one that is no column is refused.
    static const QLatin1String noColumn("no such column: ");
    if (message.startsWith(noColumn))
        return ServerRefusal{207, QStringLiteral("Invalid column name '%1'.").arg(message.mid(noColumn.size()).section(u'.', -1))};
    return std::nullopt;
}

} // namespace caretide::db
