/*
 * Implements Money's conversions, rounding and text forms over a signed 64-bit count of
 * ten-thousandths. Each shown path that can leave the range ends in outOfRange, which throws an
 * Error instead of wrapping: a scaled double, an integer times Scale, a decimal text and a product
 * in times. Magnitudes are worked in unsigned 64-bit arithmetic, because the magnitude of the
 * lowest amount does not fit in int64. The text forms all derive from the units; text adds
 * grouping to plainText, which rounds to centavos first.
 */
#include "platform/compat/Money.h"

#include "platform/Error.h"

#include <QLocale>
#include <cmath>
#include <limits>
#include <ostream>

namespace caretide {

namespace {

// The largest magnitude a positive amount may have, 2^63-1 units; a negative amount may reach one
// more.
constexpr std::uint64_t HighestMagnitude = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
// 2^63 exactly, the first value int64 cannot hold; long double keeps it exact.
constexpr long double TwoToThe63 = 9223372036854775808.0L;

// A whole number of ten-thousandths, already rounded, as an amount; beyond the range it is refused.
std::int64_t unitsOf(long double rounded)
{
    // Written as a negated conjunction so NaN, which fails every comparison, is refused too; 1e15
    // scaled by 10000 is 1e19, at least 2^63, and is refused.
    if (!(rounded >= -TwoToThe63 && rounded < TwoToThe63))
        Money::outOfRange();
    return static_cast<std::int64_t>(rounded);
}

std::uint64_t magnitudeOf(std::int64_t units)
{
    // Negates in unsigned arithmetic, so the lowest amount, -2^63 units, gives 2^63 without a
    // signed overflow.
    return units < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
}

} // namespace

void Money::outOfRange()
{
    throw Error(errors::Overflow,
                QStringLiteral("The amount is out of range: an amount must lie between -922,337,203,685,477.58 and "
                               "922,337,203,685,477.58. Please check the quantity and the price."),
                QString(), Error::Refusal);
}

Money Money::fromDouble(double value)
{
    // Doubles read from the database carry binary noise (1500.3 is 1500.29999...); four decimals absorb it.
    // Half away from zero; NaN and the infinities are out of range too.
    return Money(unitsOf(std::round(static_cast<long double>(value) * Scale)));
}

Money Money::fromVariant(const QVariant &value)
{
    if (value.isNull())
        return Money();
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    std::int64_t units = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // The product is checked, not wrapped: 922,337,203,685,478 times 10000 exceeds int64 and
        // is refused.
        if (__builtin_mul_overflow(value.toLongLong(), Scale, &units))
            outOfRange();
        return Money(units);
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Compared before multiplying, so the product below always fits.
        if (value.toULongLong() > HighestMagnitude / Scale)
            outOfRange();
        return Money(static_cast<std::int64_t>(value.toULongLong()) * Scale);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        break;
    }
    // Every other type is read through its text. Commas are dropped wherever they stand, so
    // "1,500.00" reads as 1500.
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
    std::uint64_t whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool digits = false, point = false, roundUp = false, tooLarge = false;
    // Only ASCII digits and a single point are accepted; a second point, a letter, a sign after
    // the first character or an inner blank raises Type mismatch. The fifth decimal decides the
    // rounding and later ones are ignored: "0.00005" is 1 unit, "0.000049" is 0.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            digits = true;
            const unsigned d = c.unicode() - u'0';
            if (!point) {
                // Read on to the end, so that a text that is no amount is still told apart.
                tooLarge = tooLarge || __builtin_mul_overflow(whole, 10u, &whole) || __builtin_add_overflow(whole, d, &whole);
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
    // A sign or a point alone, such as "-" or ".", has no digits.
    if (!digits)
        throw Error(errors::TypeMismatch, QStringLiteral("Type mismatch"));
    // Scales the fraction to four digits: ".5" gives fraction 5, then 5000.
    for (int k = std::min(fractionDigits, 4); k < 4; ++k)
        fraction *= 10;
    std::uint64_t magnitude = 0;
    if (tooLarge || __builtin_mul_overflow(whole, static_cast<std::uint64_t>(Scale), &magnitude)
        || __builtin_add_overflow(magnitude, fraction + (roundUp ? 1 : 0), &magnitude)
        || magnitude > HighestMagnitude + (negative ? 1 : 0))
        outOfRange();
    return Money(negative ? static_cast<std::int64_t>(std::uint64_t(0) - magnitude) : static_cast<std::int64_t>(magnitude));
}

Money Money::roundedToCentavos() const
{
    // In unsigned arithmetic, which holds the magnitude of the lowest amount; the rounded value stays in
    // the range, since the range ends at 0.5807 and -0.5808.
    const std::uint64_t step = Scale / 100;
    // step is 100 units; adding 50 and truncating rounds the magnitude, so 12345 units (1.2345)
    // give 12300 and 12350 give 12400. Rounding the magnitude makes negatives round away from zero
    // as well.
    const std::uint64_t rounded = (magnitudeOf(m_units) + step / 2) / step * step;
    return Money(m_units < 0 ? static_cast<std::int64_t>(std::uint64_t(0) - rounded) : static_cast<std::int64_t>(rounded));
}

QString Money::plainText() const
{
    const std::int64_t units = roundedToCentavos().m_units;
    // Works from the rounded units: 15003000 units give 150030 cents, shown as "1500.30".
    const std::uint64_t cents = magnitudeOf(units) / (Scale / 100);
    return QStringLiteral("%1%2.%3")
        .arg(units < 0 ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString Money::decimalText() const
{
    const std::uint64_t magnitude = magnitudeOf(m_units);
    QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    // Trailing zeros go: 12505000 units give fraction "5000", then "5", so "1250.5"; a whole
    // amount loses its point altogether.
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
    // Inserts a comma every three digits counting from the right: "1234567" gets commas at 4 and
    // then 1, giving "1,234,567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + plain.mid(point);
}

Money Money::times(double quantity) const
{
    // Half away from zero, like the server's rounding of money.
    return Money(unitsOf(std::round(static_cast<long double>(m_units) * quantity)));
}

std::ostream &operator<<(std::ostream &out, const Money &money)
{
    const std::uint64_t magnitude = magnitudeOf(money.units());
    return out << (money.units() < 0 ? "-" : "") << magnitude / Money::Scale << '.'
               << QStringLiteral("%1").arg(magnitude % Money::Scale, 4, 10, QLatin1Char('0')).toStdString();
}

} // namespace caretide
