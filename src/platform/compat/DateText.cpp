#include "platform/compat/DateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace caretide {

namespace {

const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

std::optional<QTime> parseTimePart(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d{1,3}))?)?\s*([AaPp][Mm])?$)"));
    const auto m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString fraction = m.captured(4);
    const int msec = fraction.isEmpty() ? 0 : fraction.leftJustified(3, u'0').toInt();
    const QString ampm = m.captured(5).toUpper();
    if (!ampm.isEmpty()) {
        if (hour < 1 || hour > 12)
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

} // namespace

// The stored form, "yyyy-MM-dd HH:mm:ss.zzz", read without a regular expression: it is what every date
// read back from the embedded database looks like.
template <typename Char>
static std::optional<QDateTime> parseStoredForm(const Char *text, qsizetype size)
{
    if (size != 23 && size != 19)
        return std::nullopt;
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const auto c = static_cast<char16_t>(text[i]);
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    const auto is = [&](int at, char16_t c) { return static_cast<char16_t>(text[at]) == c; };
    if (!is(4, u'-') || !is(7, u'-') || !is(10, u' ') || !is(13, u':') || !is(16, u':') || (size == 23 && !is(19, u'.')))
        return std::nullopt;
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
    const int msec = size == 23 ? digits(20, 3) : 0;
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || msec < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

std::optional<QDateTime> parseStoredDateTime(const char *text, qsizetype size)
{
    return parseStoredForm(text, size);
}

void writeStoredDateTime(const QDate &date, const QTime &time, char *out)
{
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
    if (auto stored = parseStoredForm(input.utf16(), input.size()))
        return stored;
    const QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](.+))?$)"));
    static const QRegularExpression us(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?:\s+(.+))?$)"));
    static const QRegularExpression ymd(QStringLiteral(R"(^(\d{4})/(\d{1,2})/(\d{1,2})(?:\s+(.+))?$)"));

    int year = 0, month = 0, day = 0;
    QString timeText;
    if (auto m = iso.match(text); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        timeText = m.captured(4);
    } else if (auto m2 = us.match(text); m2.hasMatch()) {
        month = m2.captured(1).toInt();
        day = m2.captured(2).toInt();
        year = m2.captured(3).toInt();
        timeText = m2.captured(4);
    } else if (auto m3 = ymd.match(text); m3.hasMatch()) {
        year = m3.captured(1).toInt();
        month = m3.captured(2).toInt();
        day = m3.captured(3).toInt();
        timeText = m3.captured(4);
    } else if (auto time = parseTimePart(text)) {
        return QDateTime(QDate(1900, 1, 1), *time);
    } else {
        return std::nullopt;
    }

    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    QTime time(0, 0);
    if (!timeText.trimmed().isEmpty()) {
        const auto parsed = parseTimePart(timeText);
        if (!parsed)
            return std::nullopt;
        time = *parsed;
    }
    return QDateTime(date, time);
}

QString formatDateTime(const QDateTime &value, const QString &format)
{
    return english().toString(value, format);
}

} // namespace caretide
