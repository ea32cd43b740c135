/*
 * Builds the fixed-width lines of the examination lists and reads them back by column. The
 * laboratory and other-department builders share one description field and one right-aligned code
 * field, so both kinds put the department at index 50, which is where read() looks for it.
 * OtherDepartmentLine is a separate format: a trimmed name and a trimmed department code joined by
 * 100 blanks, split again by taking the last two characters.
 */
#include "requests/entry/ExamListLine.h"

#include "platform/compat/Convert.h"

#include <algorithm>

namespace caretide {

namespace {

constexpr int DescriptionWidth = 45;
constexpr int CodeWidth = 4;
constexpr int DepartmentAt = 50; // from 0
constexpr int SectionWidth = 3;
const QString LaboratoryCode = QStringLiteral("LB");
constexpr int OtherDepartmentGap = 100;

// The description as the list shows it, padded so that the five blanks after it start at column 46.
QString descriptionField(const QVariant &description)
{
    const QString whole = textOf(description);
    // The case change applies to at most 45 characters before trimming, so "COMPLETE BLOOD COUNT"
    // becomes "Complete blood count" (20 characters) and then gets 45 - 20 + 5 = 30 blanks, giving
    // 50 characters in all.
    const QString text = Trim(whole.left(1).toUpper() + whole.mid(1, DescriptionWidth - 1).toLower());
    return text + QString(DescriptionWidth - text.size() + 5, u' ');
}

QString codeField(const QVariant &code)
{
    const QString text = textOf(code);
    // The padding is never negative: "12" becomes "  12", and "12345" gets no padding and stays
    // five characters.
    return QString(std::max<qsizetype>(0, CodeWidth - text.size()), u' ') + text;
}

} // namespace

QString ExamListLine::laboratory(const QVariant &description, const QVariant &section, const QVariant &code)
{
    const QString stored = textOf(section);
    const QString trimmed = Trim(stored);
    // A short section is padded on the right ("H" becomes "H  "), which keeps the code starting at
    // index 55.
    const QString sectionText = trimmed.size() < SectionWidth ? trimmed + QString(SectionWidth - trimmed.size(), u' ') : stored;
    return descriptionField(description) + LaboratoryCode + sectionText + codeField(code);
}

QString ExamListLine::ofDepartment(const QString &department, const QVariant &description, const QVariant &code)
{
    // The blank at index 52 assumes a two-character department, which puts the code at index 53
    // where read() expects it.
    return descriptionField(description) + department + u' ' + codeField(code);
}

ExamListLine ExamListLine::read(const QString &line)
{
    ExamListLine fields;
    fields.description = Trim(line.left(DescriptionWidth));
    // If these two characters are "LB", the section and code are read from the laboratory columns;
    // anything else is read with the single blank before the code.
    fields.department = Trim(line.mid(DepartmentAt, 2));
    if (fields.department == LaboratoryCode) {
        fields.section = Trim(line.mid(DepartmentAt + 2, SectionWidth));
        fields.code = Trim(line.mid(DepartmentAt + 2 + SectionWidth));
    } else {
        fields.code = Trim(line.mid(DepartmentAt + 3));
    }
    return fields;
}

QString OtherDepartmentLine::build(const QVariant &itemName, const QVariant &revenueId)
{
    return Trim(textOf(itemName)) + QString(OtherDepartmentGap, u' ') + Trim(textOf(revenueId));
}

OtherDepartmentLine OtherDepartmentLine::read(const QString &line)
{
    return {line.left(line.size() - 2), line.right(2)};
}

} // namespace caretide
