#pragma once

#include "platform/reports/ReportTemplate.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace caretide::reports {

class ReportSection;
struct FilledData;

// The format that prints a text stored as rich text (a department's reading) as its words.
inline const QString WordsFormat = QStringLiteral("words");

// The papers' one form of each kind of value, named: a template asks for the kind ({AdmDate:datetime},
// {BirthDate:date}, {ExamTime:time}) and every paper, and every spreadsheet exported from one, writes it
// alike: "12/28/2026", "12/28/2026 10:58 PM", "10:58 PM".
inline const QString DateFormatName = QStringLiteral("date");
inline const QString DateTimeFormatName = QStringLiteral("datetime");
inline const QString TimeFormatName = QStringLiteral("time");
// A person with their code, given as the windows pass one ("(2001) De Leon, Arnel"; a statement gives
// one the same way), printed in the papers' one form: "De Leon, Arnel (2001)".
inline const QString PersonFormat = QStringLiteral("person");

// The pattern of a named form; any other format as it is written.
QString formatPattern(const QString &format);
// Whether a format prints a text as words of its own (the rich-text reading, the person) rather than as
// a number or a date.
bool isTextFormat(const QString &format);

// How a value reads on a page: with the template's format when one is given, dates as "date" (with the
// time as "datetime" when there is one), a Null as nothing.
QString valueText(const QVariant &value, const QString &format = QString());

// Orders values as the hospital's server does: Null first, numbers by size, dates by time, texts without
// regard to case or trailing blanks.
int compareValues(const QVariant &a, const QVariant &b);
// The same value for grouping: two values of one group give the same key.
QString groupKey(const QVariant &value);

// What a text of the template can refer to besides parameters and fields.
struct ReportContext {
    QString company;
    QString address;
    QString title;
    QDateTime printDate;
    int page = 1;  // from 1
    int pages = 1;
};

// A template text with its references filled in, from the section's parameters and the given row of
// its data (none: fields read as nothing).
QString evaluate(const TextTemplate &text, const ReportContext &context, const ReportSection &section,
                 const FilledData &data, const QVariantList *row);

} // namespace caretide::reports
