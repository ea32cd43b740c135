/*
 * Converts between the order's amounts and the texts its grids show: amounts round to whole units
 * with comma grouping, and texts are read back by their leading number.
 */
#include "discharge/order/OrderAmounts.h"

#include <QLocale>

namespace caretide {

QString wholeAmountText(Money amount)
{
    // Half away from zero, to whole units.
    const std::int64_t units = amount.units();
    const std::int64_t half = Money::Scale / 2;
    // Rounding uses the scaled integer units, so no floating point enters: 2.5 gives 3, -2.5 gives
    // -3, and 0.4 gives 0, which shows as the empty text.
    const std::int64_t whole = units >= 0 ? (units + half) / Money::Scale : -((-units + half) / Money::Scale);
    if (whole == 0)
        return QString();
    QLocale c(QLocale::C);
    // The C locale omits group separators by default; resetting the options turns them on, so 1500
    // prints as "1,500".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(static_cast<qlonglong>(whole));
}

Money amountOf(const QString &text)
{
    QString plain = text;
    plain.remove(u',');
    plain = plain.trimmed();
    qsizetype end = 0;
    if (end < plain.size() && (plain[end] == u'-' || plain[end] == u'+'))
        ++end;
    const qsizetype digitsFrom = end;
    while (end < plain.size() && plain[end].isDigit())
        ++end;
    if (end < plain.size() && plain[end] == u'.') {
        ++end;
        while (end < plain.size() && plain[end].isDigit())
            ++end;
    }
    const QString number = plain.left(end);
    // A digit must come before any point, so ".5" or "-" reads as 0; a trailing point is dropped
    // first, so "5." reads as 5.
    if (end == digitsFrom || number == QLatin1String(".") || number.endsWith(QLatin1String("-.")) || number.endsWith(QLatin1String("+.")))
        return Money();
    return Money::fromVariant(number.endsWith(u'.') ? number.chopped(1) : number);
}

} // namespace caretide
