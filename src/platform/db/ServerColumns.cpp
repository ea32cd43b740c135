#include "platform/db/ServerColumns.h"

#include "platform/compat/DateText.h"
#include "platform/db/SqliteFunctions.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

#include <cmath>

namespace caretide::db {

namespace {

// The server's refusal of a text too wide for its column.
const QString Truncated = QStringLiteral("String or binary data would be truncated.");

void refuse(sqlite3_context *context, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), static_cast<int>(utf8.size()));
}

QString textOf(sqlite3_value *value)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// The type a column's check or trigger names ('DECIMAL(9,4)'), read from its bytes.
ServerType typeArgument(sqlite3_value **argv, int index)
{
    return ServerType::parse(QByteArrayView(reinterpret_cast<const char *>(sqlite3_value_text(argv[index])), sqlite3_value_bytes(argv[index])));
}

bool blank(const char *bytes, int size)
{
    for (int i = 0; i < size; ++i)
        if (bytes[i] != ' ')
            return false;
    return true;
}

// The shape of the form the database keeps dates in, "yyyy-MM-dd HH:mm:ss.zzz".
bool inStoredForm(const char *bytes, int size)
{
    if (size != StoredLength)
        return false;
    for (int i = 0; i < size; ++i) {
        const char c = bytes[i];
        const char separator = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : i == 19 ? '.' : 0;
        if (separator ? c != separator : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

// A date in the form the database keeps, within the type's range.
bool storedDateInRange(const char *bytes, int size, const ServerType &type)
{
    const auto stored = parseStoredDateTime(bytes, size);
    if (!stored)
        return false;
    const QDate date = stored->date();
    if (type.kind == ServerType::DateTime)
        return date >= QDate(1753, 1, 1);
    if (type.kind == ServerType::SmallDateTime)
        return date >= QDate(1900, 1, 1) && date <= QDate(2079, 6, 6);
    return true;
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

// SERVER_VALUE_FITS(value, 'type'): what the server converts to the column's number or date type and
// holds in it. A value the column's affinity made a number is held to the type's range; a text must read
// as the type (an empty text reads as its zero but for a decimal; a money text may carry a currency sign
// and thousands separators, a bit may read TRUE or FALSE, a date may come in any form the server reads).
void valueFits(sqlite3_context *context, int, sqlite3_value **argv)
{
    const int kind = sqlite3_value_type(argv[0]);
    if (kind == SQLITE_NULL)
        return sqlite3_result_int(context, 1);
    const ServerType type = typeArgument(argv, 1);
    if (kind == SQLITE_TEXT && type.isDate()
        && storedDateInRange(reinterpret_cast<const char *>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]), type))
        return sqlite3_result_int(context, 1);
    const Conversion converted = convertTo(sqlValueOf(argv[0]), type);
    if (converted.refusal)
        return refuse(context, converted.refusal->description);
    sqlite3_result_int(context, 1);
}

// SERVER_STORES_OTHERWISE(value, 'type'): whether the server would keep a value the column took in
// another form (the column's check has passed it).
void storesOtherwise(sqlite3_context *context, int, sqlite3_value **argv)
{
    const int kind = sqlite3_value_type(argv[0]);
    if (kind == SQLITE_NULL)
        return sqlite3_result_int(context, 0);
    const ServerType type = typeArgument(argv, 1);
    bool otherwise = false;
    switch (kind) {
    case SQLITE_TEXT: {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
        const int size = sqlite3_value_bytes(argv[0]);
        if (type.kind == ServerType::Other)
            otherwise = false;
        else if (blank(bytes, size))
            otherwise = true; // the type's zero: 0, 1900-01-01
        else if (type.isDate())
            otherwise = !inStoredForm(bytes, size); // a date the column's check has read
        else
            otherwise = true; // a plain number the column's affinity would have made a number
        break;
    }
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_value_int64(argv[0]);
        otherwise = type.isDate() || (type.kind == ServerType::Bit && v != 0 && v != 1);
        break;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_value_double(argv[0]);
        switch (type.kind) {
        case ServerType::Decimal: {
            const double factor = std::pow(10.0, type.scale);
            otherwise = std::round(v * factor) / factor != v;
            break;
        }
        case ServerType::Money:
        case ServerType::SmallMoney: otherwise = std::round(v * 10000.0) / 10000.0 != v; break;
        case ServerType::Float:
        case ServerType::Real:
        case ServerType::Other: otherwise = false; break;
        default: otherwise = true; // a whole number's fraction, a bit, a date as days
        }
        break;
    }
    default: break;
    }
    sqlite3_result_int(context, otherwise ? 1 : 0);
}

// SERVER_STORED(value, 'type'): the value as the server keeps it in a column of the type (an empty text as
// the type's zero), or the server's refusal of it.
void stored(sqlite3_context *context, int, sqlite3_value **argv)
{
    resultOf(context, convertTo(sqlValueOf(argv[0]), typeArgument(argv, 1)));
}

// SERVER_COMPARED(value, 'type'): a text compared with a column of a number or date type, converted to the
// column's type as the server converts it ('abc' against an int column is refused, '' is 0 or
// 1900-01-01); a number and a Null as they are.
void compared(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT)
        return sqlite3_result_value(context, argv[0]);
    resultOf(context, convertTo(sqlValueOf(argv[0]), typeArgument(argv, 1)));
}

// A column's line of a CREATE TABLE statement: its name, its declared type and the type's arguments.
const QRegularExpression &columnLine()
{
    static const QRegularExpression line(QStringLiteral(R"(^(\s*(\[?\w+\]?)\s+(\w+)(?:\s*\(([^)]*)\))?))"),
                                         QRegularExpression::MultilineOption);
    return line;
}

QString bareName(const QString &name)
{
    QString bare = name;
    bare.remove(u'[').remove(u']');
    return bare;
}

QString tableName(const QString &createTable)
{
    static const QRegularExpression table(QStringLiteral(R"(\bCREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:\w+\.)?\[?(\w+)\]?)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return table.match(createTable).captured(1);
}

bool isTextType(const QString &declared)
{
    const QString type = declared.toUpper();
    return type == u"VARCHAR" || type == u"CHAR" || type == u"NVARCHAR" || type == u"NCHAR" || type == u"TEXT" || type == u"NTEXT";
}

// The triggers that keep what an insert or an update writes into the typed columns as the server keeps it.
QString storedAsTheServerStores(const QString &table, const QStringList &columns, const QStringList &types)
{
    QStringList differs, sets, names;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString column = u'"' + columns[i] + u'"';
        differs << QStringLiteral("SERVER_STORES_OTHERWISE(NEW.%1, '%2')").arg(column, types[i]);
        sets << QStringLiteral("%1 = SERVER_STORED(%1, '%2')").arg(column, types[i]);
        names << column;
    }
    const QString when = differs.join(QLatin1String(" OR "));
    const QString body = QStringLiteral("BEGIN UPDATE \"%1\" SET %2 WHERE rowid = NEW.rowid; END;").arg(table, sets.join(QLatin1String(", ")));
    return QStringLiteral("\nCREATE TRIGGER \"%1 stored on insert\" AFTER INSERT ON \"%1\" WHEN %2\n%3"
                          "\nCREATE TRIGGER \"%1 stored on update\" AFTER UPDATE OF %4 ON \"%1\" WHEN %2\n%3")
        .arg(table, when, body, names.join(QLatin1String(", ")));
}

} // namespace

QString withServerColumns(const QString &createTable)
{
    static const QRegularExpression collated(QStringLiteral(R"(\bCOLLATE\b)"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rowid(QStringLiteral(R"(\bPRIMARY\s+KEY\b)"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    out.reserve(createTable.size() * 2);
    qsizetype copied = 0;
    QStringList typedColumns, typedTypes;
    for (auto it = columnLine().globalMatch(createTable); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString declared = m.captured(3);
        const qsizetype lineEnd = createTable.indexOf(u'\n', m.capturedEnd(1));
        const QStringView rest = QStringView(createTable).mid(m.capturedEnd(1), lineEnd < 0 ? -1 : lineEnd - m.capturedEnd(1));
        QString check;
        bool text = false;
        if (isTextType(declared)) {
            text = true;
            bool sized = false;
            const int width = m.captured(4).trimmed().toInt(&sized);
            if (sized)
                check = QStringLiteral("SERVER_TEXT_FITS(%1, %2)").arg(m.captured(2)).arg(width);
        } else {
            const QString typeText = m.captured(4).isEmpty() ? declared : QStringLiteral("%1(%2)").arg(declared, m.captured(4).simplified());
            const ServerType type = ServerType::parse(typeText);
            if (type.kind == ServerType::Other)
                continue;
            check = QStringLiteral("SERVER_VALUE_FITS(%1, '%2')").arg(m.captured(2), typeText);
            // An integer key is the row's own number: nothing to keep otherwise.
            const bool keptAsIs = type.kind == ServerType::Int && rowid.match(rest).hasMatch();
            if (!keptAsIs) {
                typedColumns << bareName(m.captured(2));
                typedTypes << typeText;
            }
        }
        out += QStringView(createTable).mid(copied, m.capturedEnd(1) - copied);
        copied = m.capturedEnd(1);
        if (text && !collated.match(rest).hasMatch())
            out += QLatin1String(" COLLATE ") + QLatin1String(ServerCollation);
        if (!check.isEmpty())
            out += QLatin1String(" CHECK (") + check + u')';
    }
    out += QStringView(createTable).mid(copied);
    if (!typedColumns.isEmpty()) {
        if (!out.trimmed().endsWith(u';'))
            out += u';';
        out += storedAsTheServerStores(tableName(createTable), typedColumns, typedTypes);
    }
    return out;
}

void registerColumnChecks(sqlite3 *handle)
{
    // Deterministic and innocuous: a schema may call them.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(handle, "SERVER_TEXT_FITS", 2, flags, nullptr, textFits, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_VALUE_FITS", 2, flags, nullptr, valueFits, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_STORES_OTHERWISE", 2, flags, nullptr, storesOtherwise, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_STORED", 2, flags, nullptr, stored, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(handle, "SERVER_COMPARED", 2, flags, nullptr, compared, nullptr, nullptr, nullptr);
}

void ColumnTypes::addTable(const QString &database, const QString &createTable)
{
    // Every connection reads the same few hundred statements: each is taken apart once per run.
    static QMutex guard;
    static QHash<QString, std::pair<QString, Table>> read; // statement -> the table's name and columns
    QMutexLocker lock(&guard);
    auto found = read.constFind(createTable);
    if (found == read.cend()) {
        static const QStringList notColumns = {QStringLiteral("CREATE"), QStringLiteral("PRIMARY"), QStringLiteral("CONSTRAINT"),
                                               QStringLiteral("UNIQUE"), QStringLiteral("FOREIGN"), QStringLiteral("CHECK")};
        Table table;
        for (auto it = columnLine().globalMatch(createTable); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString name = bareName(m.captured(2));
            if (notColumns.contains(name, Qt::CaseInsensitive))
                continue;
            table.order << name;
            const QString declared = m.captured(3);
            const ServerType type = ServerType::parse(m.captured(4).isEmpty() ? declared : QStringLiteral("%1(%2)").arg(declared, m.captured(4)));
            if (type.kind != ServerType::Other || isTextType(declared))
                table.types.insert(name.toLower(), type);
        }
        found = read.insert(createTable, {tableName(createTable).toLower(), std::move(table)});
    }
    m_tables.insert(database.toLower() + u'.' + found->first, found->second);
}

std::optional<ServerType> ColumnTypes::of(const QString &database, const QString &table, const QString &column) const
{
    const auto found = m_tables.constFind(database.toLower() + u'.' + table.toLower());
    if (found == m_tables.cend())
        return std::nullopt;
    const auto type = found->types.constFind(column.toLower());
    if (type == found->types.cend())
        return std::nullopt;
    return *type;
}

std::optional<QString> ColumnTypes::databaseOf(const QString &table) const
{
    const QString suffix = u'.' + table.toLower();
    std::optional<QString> found;
    for (auto it = m_tables.cbegin(); it != m_tables.cend(); ++it) {
        if (!it.key().endsWith(suffix) || it.key().size() == suffix.size())
            continue;
        if (found)
            return std::nullopt;
        found = it.key().left(it.key().size() - suffix.size());
    }
    return found;
}

QStringList ColumnTypes::columnsOf(const QString &database, const QString &table) const
{
    return m_tables.value(database.toLower() + u'.' + table.toLower()).order;
}

bool ColumnTypes::hasTable(const QString &database, const QString &table) const
{
    return m_tables.contains(database.toLower() + u'.' + table.toLower());
}

SqlValue sqlValueOf(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return SqlValue::ofInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return SqlValue::ofReal(sqlite3_value_double(value));
    case SQLITE_NULL: return {};
    default: return SqlValue::ofText(textOf(value));
    }
}

void resultOf(sqlite3_context *context, const Conversion &conversion)
{
    if (conversion.refusal)
        return refuse(context, conversion.refusal->description);
    const SqlValue &v = conversion.value;
    switch (v.kind) {
    case SqlValue::Null: return sqlite3_result_null(context);
    case SqlValue::Integer: return sqlite3_result_int64(context, v.integer);
    case SqlValue::Real: return sqlite3_result_double(context, v.real);
    case SqlValue::Text: {
        const QByteArray utf8 = v.text.toUtf8();
        return sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace caretide::db
