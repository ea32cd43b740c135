#include "platform/compat/Money.h"

#include "platform/Error.h"

#include <QLocale>
#include <cmath>
#include <ostream>

namespace caretide {

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw Error(errors::Overflow, QStringLiteral("Overflow"));
    // Doubles read from the database carry binary noise (1500.3 is 1500.29999...); four decimals absorb it.
    const long double scaled = static_cast<long double>(value) * Scale;
    return Money(static_cast<std::int64_t>(std::llround(scaled)));
}

Money Money::fromVariant(const QVariant &value)
{
    if (value.isNull())
        return Money();
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Money(value.toLongLong() * Scale);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        break;
    }
    QString text = value.toString().trimmed();
    text.remove(u',');
    if (text.isEmpty())
        return Money();
    // Parsed as a decimal text, digit by digit, so no binary rounding enters.
    bool negative = false;
    qsizetype i = 0;
    if (text[0] == u'-' || text[0] == u'+') {
        negative = text[0] == u'-';
        ++i;
    }
    std::int64_t whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool digits = false, point = false, roundUp = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            const int d = c.unicode() - u'0';
            if (!point) {
                whole = whole * 10 + d;
            } else if (fractionDigits < 4) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (fractionDigits == 4) {
                roundUp = d >= 5;
                ++fractionDigits;
            }
        } else {
            throw Error(errors::TypeMismatch, QStringLiteral("Type mismatch"));
        }
    }
    if (!digits)
        throw Error(errors::TypeMismatch, QStringLiteral("Type mismatch"));
    for (int k = std::min(fractionDigits, 4); k < 4; ++k)
        fraction *= 10;
    std::int64_t units = whole * Scale + fraction + (roundUp ? 1 : 0);
    return Money(negative ? -units : units);
}

Money Money::roundedToCentavos() const
{
    const std::int64_t step = Scale / 100;
    const std::int64_t magnitude = m_units < 0 ? -m_units : m_units;
    const std::int64_t rounded = (magnitude + step / 2) / step * step;
    return Money(m_units < 0 ? -rounded : rounded);
}

QString Money::plainText() const
{
    const std::int64_t cents = roundedToCentavos().m_units / (Scale / 100);
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString Money::decimalText() const
{
    const std::int64_t magnitude = m_units < 0 ? -m_units : m_units;
    QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = (m_units < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / Scale);
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return text;
}

QString Money::text() const
{
    QString plain = plainText();
    const bool negative = plain.startsWith(u'-');
    if (negative)
        plain.remove(0, 1);
    const qsizetype point = plain.indexOf(u'.');
    QString whole = plain.left(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + plain.mid(point);
}

Money Money::times(double quantity) const
{
    // Half away from zero, like the server's rounding of money.
    return Money(static_cast<std::int64_t>(std::llround(static_cast<long double>(m_units) * quantity)));
}

std::ostream &operator<<(std::ostream &out, const Money &money)
{
    const std::int64_t magnitude = money.units() < 0 ? -money.units() : money.units();
    return out << (money.units() < 0 ? "-" : "") << magnitude / Money::Scale << '.'
               << QStringLiteral("%1").arg(magnitude % Money::Scale, 4, 10, QLatin1Char('0')).toStdString();
}

} // namespace caretide
