#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace caretide {

// The forms in which dates travel between the program and the hospital's databases, and how the
// windows show them. Names follow the texts the windows were designed with.
namespace DateFormat {
inline constexpr const char *Stored = "yyyy-MM-dd HH:mm:ss.zzz";     // how the embedded database keeps them
inline constexpr const char *Date = "MM/dd/yyyy";                    // "mm/dd/yyyy"
inline constexpr const char *DateTime = "MM/dd/yyyy hh:mm:ss AP";    // "mm/dd/yyyy hh:mm:ss AM/PM"
inline constexpr const char *Time = "hh:mm:ss AP";                   // "hh:mm:ss AM/PM"
inline constexpr const char *ReportDate = "yyyy/MM/dd";              // "yyyy/mm/dd"
} // namespace DateFormat

// Reads a date, a date and time, or a time of day in any of the forms the program and the server
// exchange: ISO ("2021-03-09 14:05:00[.000]", with or without a T), US ("03/09/2021 02:05:00 PM",
// "3/9/2021"), "2021/03/09", and a time alone ("02:05:00 PM", dated 1900-01-01 as the server does).
std::optional<QDateTime> parseDateTimeText(const QString &text);

// A date text as the hospital's server reads it under SET DATEFORMAT mdy: the forms above, and month first
// with "-" or "." too, two-digit years (up to 49 in this century), "yyyymmdd", "yymmdd", a month's name
// ("Dec  1 2026 10:00AM", the server's own form; "Dec 1, 2026"; "1 Dec 2026"), milliseconds after a colon
// and an hour with AM or PM alone. A text in a date's form whose day is none ("02/30/2026") is told apart
// from one that is no date, as the server refuses them apart.
struct DateTextReading {
    enum Outcome { NoDate, NoSuchDay, Date } outcome = NoDate;
    QDateTime moment;
};
DateTextReading readServerDateText(const QString &text);

// The stored form alone ("2021-03-09 14:05:00.000", or without the milliseconds), read straight from the
// bytes the embedded database hands back; nothing when the text is in another form.
std::optional<QDateTime> parseStoredDateTime(const char *text, qsizetype size);

// Writes the stored form of a valid date and time into out, which holds StoredLength characters.
inline constexpr int StoredLength = 23;
void writeStoredDateTime(const QDate &date, const QTime &time, char *out);

// The day the hospital's server stores for an empty text written into a date column: 1900-01-01 at
// midnight. A window that took an empty date as none takes that day as none too (a time of day alone, on
// that day at another hour, is a time).
bool isServersEmptyDate(const QDateTime &value);
// A date column's value with none for the server's empty date, an empty text and Null alike: Null then,
// else the value as read.
QVariant dateOrNull(const QVariant &value);

// Formats with the English AM/PM and month names whatever the machine's language is.
QString formatDateTime(const QDateTime &value, const QString &format);

} // namespace caretide
