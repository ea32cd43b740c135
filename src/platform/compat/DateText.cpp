/*
 * Turns date texts into QDateTime values and writes the database's stored form back out.
 * readDateText is the one reader behind both public parsers. It first tries the fixed-width stored
 * form through parseStoredForm. It then matches the trimmed text against regular expressions in a
 * fixed order, takes year, month, day and any trailing time through the take lambda, and hands
 * that time to parseTimePart. The serverForms flag decides whether the server-only patterns and
 * time syntax are tried after the three program forms. dateOrNull and isServersEmptyDate treat
 * 1900-01-01 at midnight as no date.
 */
#include "platform/compat/DateText.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace caretide {

// The stored form, "yyyy-MM-dd HH:mm:ss.zzz", read without a regular expression: it is what every date
// read back from the embedded database looks like.
template <typename Char>
static std::optional<QDateTime> parseStoredForm(const Char *text, qsizetype size)
{
    // Only the two lengths of the stored form pass: 23 with milliseconds, 19 without. Every index
    // read below lies under 19, or under 23 for the fraction, so this test is what keeps those
    // reads in bounds.
    if (size != 23 && size != 19)
        return std::nullopt;
    // Reads count characters starting at from as a decimal number and returns -1 at the first
    // character outside '0'..'9', so one sign test below rejects any stray character; "2021" at 0
    // gives 2021, "20a1" gives -1.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            // The cast lets one template read both the char bytes handed back by the database and
            // the UTF-16 units of a QString.
            const auto c = static_cast<char16_t>(text[i]);
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const auto is = [&](int at, char16_t c) { return static_cast<char16_t>(text[at]) == c; };
    // Separators sit at fixed places in "2021-03-09 14:05:00.000": '-' at 4 and 7, a blank at 10,
    // ':' at 13 and 16, and '.' at 19 only in the 23-character form.
    if (!is(4, u'-') || !is(7, u'-') || !is(10, u' ') || !is(13, u':') || !is(16, u':') || (size == 23 && !is(19, u'.')))
        return std::nullopt;
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    const int msec = size == 23 ? digits(20, 3) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || msec < 0)
        return std::nullopt;
    // QDate and QTime refuse impossible fields themselves (month 13, February 30, hour 24), so the
    // digit reads need no range checks of their own.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

namespace {

const QLocale &english()
{
    // A function-local static, built once on the first call and shared by every later formatting
    // call.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// A time of day: "14:05", "02:05:00 PM", "2:05:00.500"; the server also reads its milliseconds after a
// colon ("14:05:00:500") and an hour with AM or PM alone ("2PM").
std::optional<QTime> parseTimePart(const QString &text, bool serverForms)
{
    // The program's pattern needs hours and minutes, then allows seconds and a fraction of one to
    // three digits after '.', then AM or PM in any case. The server's pattern makes the minutes
    // optional and also takes ':' before the fraction.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?\s*([AaPp][Mm])?$)"));
    static const QRegularExpression server(
        QStringLiteral(R"(^(\d{1,2})(?::(\d{2})(?::(\d{2})(?:[.:](\d{1,3}))?)?)?\s*([AaPp][Mm])?$)"));
    const auto m = (serverForms ? server : pattern).match(text.trimmed());
    // The server pattern also matches a bare number such as "14", with neither minutes nor AM/PM;
    // that is refused so a lone number is not read as an hour, while "2PM" passes.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(5).isEmpty()))
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString fraction = m.captured(4);
    // The fraction is padded on the right, so ".5" is 500 ms and ".05" is 50 ms, not 5.
    const int msec = fraction.isEmpty() ? 0 : fraction.leftJustified(3, u'0').toInt();
    const QString ampm = m.captured(5).toUpper();
    if (!ampm.isEmpty()) {
        // With AM or PM the hour is on a 12-hour clock: 1 to 12 in the program's forms, and 0 as
        // well in the server's. "12:30 AM" becomes 0:30, "2:05 PM" becomes 14:05, and "12 PM"
        // stays 12.
        if (hour < (serverForms ? 0 : 1) || hour > 12)
            return std::nullopt;
        if (ampm == QLatin1String("AM") && hour == 12)
            hour = 0;
        else if (ampm == QLatin1String("PM") && hour != 12)
            hour += 12;
    }
    const QTime time(hour, minute, second, msec);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The month a name or its first three letters give ("Dec", "december"), or 0.
int monthNamed(QStringView name)
{
    static const char *const months[] = {"january", "february", "march",     "april",   "may",      "june",
                                         "july",    "august",   "september", "october", "november", "december"};
    // Fewer than three letters never name a month, so "Ma" does not pick March.
    if (name.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        const QLatin1String month(months[m]);
        // The name counts only as the three-letter abbreviation or the whole name, in any case:
        // "Dec" and "december" give 12, but "Dece" gives 0 because four letters are neither.
        if (name.size() <= month.size() && month.startsWith(name, Qt::CaseInsensitive) && (name.size() == 3 || name.size() == month.size()))
            return m + 1;
    }
    return 0;
}

// A two-digit year as the server reads it: up to 49 in this century.
int fullYear(const QString &digits)
{
    const int year = digits.toInt();
    // Only a two-digit year gets a century: "49" becomes 2049 and "50" becomes 1950, while "0049"
    // stays 49.
    if (digits.size() != 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

// A date text read in the program's forms, or in the server's as well.
DateTextReading readDateText(const QString &input, bool serverForms)
{
    DateTextReading reading;
    // Tried on the untrimmed input. A padded stored text fails this length test but is still read
    // by the iso pattern further down.
    if (auto stored = parseStoredForm(input.utf16(), input.size())) {
        reading.moment = *stored;
        reading.outcome = DateTextReading::Date;
        return reading;
    }
    const QString text = input.trimmed();
    // A blank text keeps the default outcome, NoDate.
    if (text.isEmpty())
        return reading;

    // The program's forms: ISO ("2021-03-09[ T]..."), US ("3/9/2021 ...") and "2021/03/09 ...".
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](.+))?$)"));
    // Each date pattern ends in an optional fourth capture holding whatever follows the date,
    // which is read as a time of day below.
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(.+))?$)"));
    static const QRegularExpression ymd(QStringLiteral(R"(^(\d{4})/(\d{1,2})/(\d{1,2})(?:\s+(.+))?$)"));
    // The server's others under SET DATEFORMAT mdy: month first with "/", "-" or "." and a year of two or
    // four digits; a year first with "."; "yyyymmdd" and "yymmdd"; a month's name ("Dec  1 2026 10:00AM",
    // the server's own style 0, "Dec 1, 2026", "1 Dec 2026").
    static const QRegularExpression mdy(QStringLiteral(R"(^(\d{1,2})([/.-])(\d{1,2})\2(\d{4}|\d{2})(?:\s+(.+))?$)"));
    static const QRegularExpression yearDotted(QStringLiteral(R"(^(\d{4})\.(\d{1,2})\.(\d{1,2})(?:\s+(.+))?$)"));
    // Six or eight digits with nothing between them: "20260301" and "260301" both give 2026-03-01.
    static const QRegularExpression digits(QStringLiteral(R"(^(\d{4}|\d{2})(\d{2})(\d{2})(?:\s+(.+))?$)"));
    static const QRegularExpression monthFirst(QStringLiteral(R"(^([A-Za-z]+)\.?\s+(\d{1,2}),?\s+(\d{4}|\d{2})(?:\s+(.+))?$)"));
    static const QRegularExpression dayFirst(QStringLiteral(R"(^(\d{1,2})\s+([A-Za-z]+)\.?,?\s+(\d{4}|\d{2})(?:\s+(.+))?$)"));

    int year = 0, month = 0, day = 0;
    QString timeText;
    // Copies the fields out of a match by capture index. A negative month index means that capture
    // holds a month's name, looked up with monthNamed instead of read as digits. Years pass
    // through fullYear, so two-digit years get their century.
    const auto take = [&](const QRegularExpressionMatch &m, int y, int mo, int d, int time) {
        year = fullYear(m.captured(y));
        month = mo > 0 ? m.captured(mo).toInt() : monthNamed(m.captured(-mo));
        day = m.captured(d).toInt();
        timeText = m.captured(time);
    };
    // The order matters: the three program forms come first and are shared by both readers.
    // Without server forms, any other text can only be a time alone, so the program reader never
    // reaches the server patterns.
    if (auto m = iso.match(text); m.hasMatch()) {
        take(m, 1, 2, 3, 4);
    } else if (auto m = us.match(text); m.hasMatch()) {
        take(m, 3, 1, 2, 4);
    } else if (auto m = ymd.match(text); m.hasMatch()) {
        take(m, 1, 2, 3, 4);
    } else if (!serverForms) {
        if (auto time = parseTimePart(text, false)) {
            reading.moment = QDateTime(QDate(1900, 1, 1), *time);
            reading.outcome = DateTextReading::Date;
        }
        return reading;
    } else if (auto m = mdy.match(text); m.hasMatch()) {
        // Captures are month, separator, day, year and time. The \2 backreference makes both
        // separators the same, so "3/9-2026" is refused.
        take(m, 4, 1, 3, 5);
    } else if (auto m = yearDotted.match(text); m.hasMatch()) {
        take(m, 1, 2, 3, 4);
    } else if (auto m = digits.match(text); m.hasMatch()) {
        take(m, 1, 2, 3, 4);
    } else if (auto m = monthFirst.match(text); m.hasMatch() && monthNamed(m.captured(1)) > 0) {
        take(m, 3, -1, 2, 4);
    } else if (auto m = dayFirst.match(text); m.hasMatch() && monthNamed(m.captured(2)) > 0) {
        take(m, 3, -2, 1, 4);
    } else if (text.size() == 4 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); })) {
        year = text.toInt(); // a year alone is its first day
        month = day = 1;
    } else {
        // Server time syntax, so "2PM" and "14:05:00:500" alone are read here.
        if (auto time = parseTimePart(text, true)) {
            reading.moment = QDateTime(QDate(1900, 1, 1), *time);
            reading.outcome = DateTextReading::Date;
        }
        return reading;
    }

    // A date with no time after it stands at midnight.
    QTime time(0, 0);
    if (!timeText.trimmed().isEmpty()) {
        const auto parsed = parseTimePart(timeText, serverForms);
        // A date followed by a time that cannot be read, such as "3/9/2021 25:00", is NoDate, not
        // NoSuchDay; only an impossible day is told apart.
        if (!parsed)
            return reading;
        time = *parsed;
    }
    const QDate date(year, month, day);
    // Reached only when a date pattern matched, so "02/30/2026" or a month 13 gives NoSuchDay
    // rather than NoDate.
    if (!date.isValid()) {
        reading.outcome = DateTextReading::NoSuchDay;
        return reading;
    }
    reading.moment = QDateTime(date, time);
    reading.outcome = DateTextReading::Date;
    return reading;
}

} // namespace

std::optional<QDateTime> parseStoredDateTime(const char *text, qsizetype size)
{
    // Instantiates the shared reader for the database's char bytes.
    return parseStoredForm(text, size);
}

void writeStoredDateTime(const QDate &date, const QTime &time, char *out)
{
    // Writes value right to left into width characters; once value reaches 0 the remaining places
    // get '0', so month 3 at width 2 is "03". No terminating zero is written.
    const auto put = [&](int at, int value, int width) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            out[i] = static_cast<char>('0' + value % 10);
    };
    put(0, date.year(), 4);
    out[4] = '-';
    put(5, date.month(), 2);
    out[7] = '-';
    put(8, date.day(), 2);
    out[10] = ' ';
    put(11, time.hour(), 2);
    out[13] = ':';
    put(14, time.minute(), 2);
    out[16] = ':';
    put(17, time.second(), 2);
    out[19] = '.';
    put(20, time.msec(), 3);
}

std::optional<QDateTime> parseDateTimeText(const QString &input)
{
    const DateTextReading reading = readDateText(input, false);
    if (reading.outcome != DateTextReading::Date)
        return std::nullopt;
    return reading.moment;
}

DateTextReading readServerDateText(const QString &text)
{
    return readDateText(text, true);
}

bool isServersEmptyDate(const QDateTime &value)
{
    // Equal only at exactly midnight of that day; 1900-01-01 14:05, a time of day alone, is kept
    // as a value.
    return value == QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

QVariant dateOrNull(const QVariant &value)
{
    if (value.isNull())
        return {};
    // For a date and time, only the exact server empty moment becomes Null.
    if (value.typeId() == QMetaType::QDateTime)
        return isServersEmptyDate(value.toDateTime()) ? QVariant() : value;
    // A bare date counts as empty on 1900-01-01 itself, since it has no time to compare.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate() == QDate(1900, 1, 1) ? QVariant() : value;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return {};
        // A text goes through the program's reader, so "01/01/1900" and also "12:00 AM" alone (a
        // time dated 1900-01-01 at midnight) become Null. Any other type, or a text that is no
        // date, is returned unchanged.
        if (const auto date = parseDateTimeText(text); date && isServersEmptyDate(*date))
            return {};
    }
    return value;
}

QString formatDateTime(const QDateTime &value, const QString &format)
{
    // Uses the shared English locale, so "AP" gives AM/PM and "MMM" gives English month names.
    return english().toString(value, format);
}

} // namespace caretide
