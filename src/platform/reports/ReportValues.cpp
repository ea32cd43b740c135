/*
 * Turns the values of a report's rows and parameters into the text it prints, and orders and
 * buckets them for sorting and grouping. valueText picks a form by format name: staff codes become
 * names through StaffNames, rich text becomes its words, "(code) name" is turned round, and other
 * formats become patterns. StaffNames::lookUp must run before printed, or every code prints as it
 * is. compareValues and groupKey treat nulls, numbers with booleans, dates and text as separate
 * kinds. evaluate builds a TextTemplate's text piece by piece, holding back each captioned run
 * until a value in it prints.
 */
#include "platform/reports/ReportValues.h"

#include "platform/compat/Convert.h"
#include "platform/controls/RtfText.h"
#include "platform/db/Connection.h"
#include "platform/reports/Report.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace caretide::reports {

namespace {

// Booleans count as numbers in a report's comparisons and totals.
bool isNumberOrBool(const QVariant &v)
{
    return v.typeId() == QMetaType::Bool || isNumber(v);
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// Only trailing spaces are cut, not tabs or leading blanks, so "ABC  " from a padded column
// compares and groups like "ABC".
QString serverText(const QVariant &v)
{
    QString text = v.toString();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

// "(2001) De Leon, Arnel Ramos" as "De Leon, Arnel Ramos (2001)"; a name or a code alone as it is.
QString personText(const QString &text)
{
    // The first group takes the code inside the leading parentheses and the second takes the rest.
    // "(2001)" alone leaves the name empty, so personForm returns just "2001".
    static const QRegularExpression codeFirst(QStringLiteral("^\\s*\\(([^()]*)\\)\\s*(.*)$"));
    const QRegularExpressionMatch m = codeFirst.match(text);
    if (!m.hasMatch())
        return text.trimmed();
    return personForm(m.captured(2), QString(), QString(), m.captured(1));
}

// Where the hospital keeps each kind of staff, and the names of their columns.
struct StaffTable {
    // lookUp finds the table by comparing this with the format it is asked for.
    const QString &format;
    const char *statement;
};

// %1 becomes one "?" per code, and the four selected columns are read in order as code, last,
// first and middle name.
const StaffTable staffTables[] = {
    {EmployeeFormat, "SELECT EmployeeID, Lastname, FirstName, MiddleName FROM BUILD_FILE..tbCoEmployee WHERE EmployeeID IN (%1)"},
    {DoctorFormat, "SELECT DoctorID, Lastname, Firstname, Middlename FROM BUILD_FILE..tbCoDoctor WHERE DoctorID IN (%1)"},
};

} // namespace

// Last "Cruz", first "Ana", middle "" with code "D12" gives "Cruz, Ana (D12)". With no last name
// it gives "Ana (D12)", and with no name at all it gives "D12".
QString personForm(const QString &last, const QString &first, const QString &middle, const QString &code)
{
    QString name = last.trimmed();
    const QString given = (first.trimmed() + u' ' + middle.trimmed()).trimmed();
    if (!given.isEmpty())
        name = name.isEmpty() ? given : name + QStringLiteral(", ") + given;
    const QString c = code.trimmed();
    if (c.isEmpty() || name.isEmpty())
        return c.isEmpty() ? name : c;
    return name + QStringLiteral(" (") + c + u')';
}

void StaffNames::lookUp(db::Connection &connection, const QString &format, const std::set<QString> &codes)
{
    // For an unknown format or an empty set nothing is queried, and printed then gives back the
    // trimmed code.
    const auto table = std::find_if(std::begin(staffTables), std::end(staffTables), [&](const StaffTable &t) { return t.format == format; });
    if (table == std::end(staffTables) || codes.empty())
        return;
    // A few hundred codes a statement at most, each a bound value.
    constexpr size_t Chunk = 200;
    // The set already holds each code once, so no code is bound twice. For example, 450 codes are
    // run as statements of 200, 200 and 50.
    std::vector<QString> all(codes.begin(), codes.end());
    for (size_t from = 0; from < all.size(); from += Chunk) {
        QVariantList values;
        QStringList marks;
        for (size_t i = from; i < std::min(all.size(), from + Chunk); ++i) {
            values << all[i];
            marks << QStringLiteral("?");
        }
        const db::Recordset rs = connection.execute(QString::fromLatin1(table->statement).arg(marks.join(QStringLiteral(", "))), values);
        for (int r = 0; r < rs.recordCount(); ++r) {
            // The key is the format with the trimmed, case-folded code, so "d12 " and "D12" find
            // the same name. A later row with the same key replaces an earlier one.
            const QString code = textOf(rs.at(r, 0)).trimmed();
            m_printed[{format, code.toCaseFolded()}] = personForm(textOf(rs.at(r, 1)), textOf(rs.at(r, 2)), textOf(rs.at(r, 3)), code);
        }
    }
}

QString StaffNames::printed(const QString &format, const QString &code) const
{
    const QString c = code.trimmed();
    const auto found = m_printed.find({format, c.toCaseFolded()});
    return found == m_printed.end() ? c : found->second;
}

bool isStaffFormat(const QString &format)
{
    return format == EmployeeFormat || format == DoctorFormat;
}

QString formatPattern(const QString &format)
{
    if (format == DateFormatName)
        return QStringLiteral("mm/dd/yyyy");
    if (format == DateTimeFormatName)
        return QStringLiteral("mm/dd/yyyy hh:mm AM/PM");
    if (format == TimeFormatName)
        return QStringLiteral("hh:mm AM/PM");
    return format;
}

QString qtDatePattern(const QString &format)
{
    return qtDateFormat(formatPattern(format));
}

bool isTextFormat(const QString &format)
{
    return format == WordsFormat || format == PersonFormat || isStaffFormat(format);
}

QString valueText(const QVariant &value, const QString &format, const StaffNames *staff)
{
    // A null value gives empty text before any format is tried, so a column's or reference's
    // whenEmpty can take its place.
    if (value.isNull())
        return {};
    if (isStaffFormat(format))
        return staff ? staff->printed(format, textOf(value)) : textOf(value).trimmed();
    // The departments' editors store readings as rich text; a report prints their words.
    if (format == WordsFormat)
        return controls::rtfPlainText(textOf(value)).trimmed();
    if (format == PersonFormat)
        return personText(textOf(value));
    // formatPattern turns the three named date formats into their patterns and passes any other
    // format on unchanged.
    if (!format.isEmpty())
        return Format(value, formatPattern(format));
    // With no format, a value at 00:00 prints as mm/dd/yyyy and any other time adds hh:mm AM/PM.
    if (isDate(value))
        return Format(value, formatPattern(CDate(value).time() == QTime(0, 0) ? DateFormatName : DateTimeFormatName));
    return textOf(value);
}

int compareValues(const QVariant &a, const QVariant &b)
{
    // Nulls are equal to each other and sort before every value.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
    // Mixed kinds, such as a number against a date, fall through to the text comparison.
    if (isNumberOrBool(a) && isNumberOrBool(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (isDate(a) && isDate(b)) {
        const QDateTime x = CDate(a), y = CDate(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const int c = serverText(a).compare(serverText(b), Qt::CaseInsensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

QString groupKey(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("N");
    // Seventeen significant digits keep distinct doubles apart. The leading letter keeps the
    // number 1 apart from the text "1" and from a null.
    if (isNumberOrBool(value))
        return QStringLiteral("n") + QString::number(value.toDouble(), 'g', 17);
    if (isDate(value))
        return QStringLiteral("d") + CDate(value).toString(Qt::ISODateWithMs);
    return QStringLiteral("t") + serverText(value).toCaseFolded();
}

QString orWhenEmpty(const QString &text, const QString &whenEmpty)
{
    // Text that is only blanks is replaced: "  " with "none" reads "none".
    return whenEmpty.isEmpty() || !text.trimmed().isEmpty() ? text : whenEmpty;
}

namespace {

QString pieceText(const TextPiece &p, const ReportContext &context, const ReportSection &section, const FilledData &data,
                  const QVariantList *row)
{
    switch (p.kind) {
    case TextPiece::Kind::Literal:
        return p.text;
    case TextPiece::Kind::Parameter:
        return valueText(section.parameterValue(p.text), p.format, context.staff);
    case TextPiece::Kind::Field: {
        const int index = data.fieldIndex(p.text);
        // Without a row, as in a header band, or with a field the data lacks, the value is empty.
        return row && index >= 0 ? valueText(row->at(index), p.format, context.staff) : QString();
    }
    case TextPiece::Kind::Special:
        if (p.text == QLatin1String("Company"))
            return context.company;
        if (p.text == QLatin1String("Address"))
            return context.address;
        if (p.text == QLatin1String("Title"))
            return context.title;
        if (p.text == QLatin1String("PrintDate"))
            return valueText(context.printDate, p.format.isEmpty() ? DateTimeFormatName : p.format);
        // The user's code prints as the employee's name when staff names were looked up.
        if (p.text == QLatin1String("User"))
            return valueText(context.user, EmployeeFormat, context.staff);
        if (p.text == QLatin1String("Page"))
            return QString::number(context.page);
        if (p.text == QLatin1String("Pages"))
            return QString::number(context.pages);
        // Any other special name prints nothing.
        return {};
    }
    return {};
}

} // namespace

QString evaluate(const TextTemplate &text, const ReportContext &context, const ReportSection &section,
                 const FilledData &data, const QVariantList *row)
{
    QString out;
    // A caption and what follows it up to the next caption are held back until a value among them
    // holds something: without one, they are left out together.
    QString captioned;
    bool captionedValue = false;
    // A run is kept only when one of its values printed something, and in either case the run
    // starts over empty.
    const auto settle = [&] {
        if (captionedValue) {
            if (out.trimmed().isEmpty()) // first on the line: without the blanks that parted it from what went before
                captioned.remove(0, std::find_if(captioned.begin(), captioned.end(), [](QChar c) { return !c.isSpace(); }) - captioned.begin());
            out += captioned;
        }
        captioned.clear();
        captionedValue = false;
    };
    bool inCaption = false;
    for (const TextPiece &p : text.pieces) {
        // A new caption closes the previous run, so each run reaches from its caption up to the
        // next caption.
        if (p.caption) {
            settle();
            inCaption = true;
            captioned = p.text;
            continue;
        }
        // Literals are never replaced. A value replaced by whenEmpty is no longer blank, so it
        // keeps its caption.
        const QString piece = p.kind == TextPiece::Kind::Literal ? p.text : orWhenEmpty(pieceText(p, context, section, data, row), p.whenEmpty);
        // Pieces before the first caption go straight out, whatever they hold.
        if (!inCaption) {
            out += piece;
            continue;
        }
        captioned += piece;
        // Only a reference that prints something keeps the run. For example, "Discharged: "
        // followed by an empty date and "  " is dropped entirely, but a printed date keeps all
        // three pieces.
        if (p.kind != TextPiece::Kind::Literal && !piece.trimmed().isEmpty())
            captionedValue = true;
    }
    // Flushes the last run, which no later caption closes.
    settle();
    return out;
}

} // namespace caretide::reports
