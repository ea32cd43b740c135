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

// How a value reads on a page: with the template's format when one is given, dates as "mm/dd/yyyy"
// (with the time when there is one), a Null as nothing.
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
