#pragma once

#include "platform/reports/ReportTemplate.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <map>
#include <set>

namespace caretide::db {
class Connection;
}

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
// A person with their code, given as the windows pass one ("(2001) De Leon, Arnel Ramos"; a statement
// gives one the same way), printed in the papers' one form: "De Leon, Arnel Ramos (2001)".
inline const QString PersonFormat = QStringLiteral("person");
// A member of the hospital's staff given by their code alone, printed in the same form: `employee` for a
// user of the hospital ({?UserID:employee}), `doctor` for a doctor ({RadCode:doctor}). The report reads
// the names of the codes it prints once, when it is filled; a code the hospital has not on file prints
// alone.
inline const QString EmployeeFormat = QStringLiteral("employee");
inline const QString DoctorFormat = QStringLiteral("doctor");

// The papers' one form of a person: "Last, First Middle (code)", each part trimmed and an empty one
// left out with its separator.
QString personForm(const QString &last, const QString &first, const QString &middle, const QString &code);

// The staff a report names by code, as the hospital has them on file: by format and trimmed code.
class StaffNames {
public:
    // Reads the names of the codes from the hospital's employees or doctors; codes not on file stay out.
    void lookUp(db::Connection &connection, const QString &format, const std::set<QString> &codes);
    // The printed form of a code: the person, or the code alone when not on file.
    QString printed(const QString &format, const QString &code) const;

private:
    std::map<std::pair<QString, QString>, QString> m_printed;
};

// Whether a format names a member of the staff by code.
bool isStaffFormat(const QString &format);

// The pattern of a named form; any other format as it is written.
QString formatPattern(const QString &format);
// The same for Qt's own date and time patterns (a chart's axis), in the papers' forms.
QString qtDatePattern(const QString &format);
// Whether a format prints a text as words of its own (the rich-text reading, the person) rather than as
// a number or a date.
bool isTextFormat(const QString &format);

// How a value reads on a page: with the template's format when one is given, dates as "date" (with the
// time as "datetime" when there is one), a Null as nothing; staff by code as the names read for the
// report give them.
QString valueText(const QVariant &value, const QString &format = QString(), const StaffNames *staff = nullptr);

// A value's text, or what the template says it reads when it holds nothing but blanks.
QString orWhenEmpty(const QString &text, const QString &whenEmpty);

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
    QString user; // the signed-on user who prints it, by code ({#User})
    const StaffNames *staff = nullptr;
    int page = 1;  // from 1
    int pages = 1;
};

// A template text with its references filled in, from the section's parameters and the given row of
// its data (none: fields read as nothing); a caption whose value holds nothing is left out with it.
QString evaluate(const TextTemplate &text, const ReportContext &context, const ReportSection &section,
                 const FilledData &data, const QVariantList *row);

} // namespace caretide::reports
