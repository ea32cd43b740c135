#include "platform/reports/ReportValues.h"

#include "platform/compat/Convert.h"
#include "platform/controls/RtfText.h"
#include "platform/reports/Report.h"

#include <QRegularExpression>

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

QString serverText(const QVariant &v)
{
    QString text = v.toString();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    return text;
}

// "(2001) De Leon, Arnel" as "De Leon, Arnel (2001)"; a name or a code alone as it is.
QString personText(const QString &text)
{
    static const QRegularExpression codeFirst(QStringLiteral("^\\s*\\(([^()]*)\\)\\s*(.*)$"));
    const QRegularExpressionMatch m = codeFirst.match(text);
    if (!m.hasMatch())
        return text.trimmed();
    const QString code = m.captured(1).trimmed(), name = m.captured(2).trimmed();
    if (code.isEmpty() || name.isEmpty())
        return code.isEmpty() ? name : code;
    return name + QStringLiteral(" (") + code + u')';
}

} // namespace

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

bool isTextFormat(const QString &format)
{
    return format == WordsFormat || format == PersonFormat;
}

QString valueText(const QVariant &value, const QString &format)
{
    if (value.isNull())
        return {};
    // The departments' editors store readings as rich text; a report prints their words.
    if (format == WordsFormat)
        return controls::rtfPlainText(textOf(value)).trimmed();
    if (format == PersonFormat)
        return personText(textOf(value));
    if (!format.isEmpty())
        return Format(value, formatPattern(format));
    if (isDate(value))
        return Format(value, formatPattern(CDate(value).time() == QTime(0, 0) ? DateFormatName : DateTimeFormatName));
    return textOf(value);
}

int compareValues(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : a.isNull() ? -1 : 1;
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
    if (isNumberOrBool(value))
        return QStringLiteral("n") + QString::number(value.toDouble(), 'g', 17);
    if (isDate(value))
        return QStringLiteral("d") + CDate(value).toString(Qt::ISODateWithMs);
    return QStringLiteral("t") + serverText(value).toCaseFolded();
}

QString evaluate(const TextTemplate &text, const ReportContext &context, const ReportSection &section,
                 const FilledData &data, const QVariantList *row)
{
    QString out;
    for (const TextPiece &p : text.pieces) {
        switch (p.kind) {
        case TextPiece::Kind::Literal:
            out += p.text;
            break;
        case TextPiece::Kind::Parameter:
            out += valueText(section.parameterValue(p.text), p.format);
            break;
        case TextPiece::Kind::Field: {
            const int index = data.fieldIndex(p.text);
            if (row && index >= 0)
                out += valueText(row->at(index), p.format);
            break;
        }
        case TextPiece::Kind::Special:
            if (p.text == QLatin1String("Company"))
                out += context.company;
            else if (p.text == QLatin1String("Address"))
                out += context.address;
            else if (p.text == QLatin1String("Title"))
                out += context.title;
            else if (p.text == QLatin1String("PrintDate"))
                out += valueText(context.printDate, p.format.isEmpty() ? DateTimeFormatName : p.format);
            else if (p.text == QLatin1String("Page"))
                out += QString::number(context.page);
            else if (p.text == QLatin1String("Pages"))
                out += QString::number(context.pages);
            break;
        }
    }
    return out;
}

} // namespace caretide::reports
