#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <iosfwd>

namespace caretide {

// An amount of money: a fixed-point number with four decimals, like the server's money type, so that
// prices, amounts and totals add up exactly. Shown and stored rounded to centavos where the windows say.
// Its range is the server's, -922,337,203,685,477.5808 to 922,337,203,685,477.5807: an amount beyond it,
// however it is made (a typed amount, a price times a quantity, a sum), raises a refusal that says so,
// never a wrapped-around value.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static Money fromDouble(double value);            // rounded to four decimals, half away from zero
    // A database value or a text as the windows hold it ("1,500.00"); Null and "" are zero. Raises
    // "Type mismatch" for a text that is no amount.
    static Money fromVariant(const QVariant &value);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / Scale; }
    bool isZero() const { return m_units == 0; }

    Money roundedToCentavos() const; // half away from zero
    // "1,500.00": thousands grouped, two decimals (rounded half away from zero).
    QString text() const;
    // "1500.00": two decimals, no grouping, as amounts are sent in statements.
    QString plainText() const;
    // "1500", "1250.5": the shortest decimal form, no grouping, no blank.
    QString decimalText() const;

    Money operator+(Money other) const { return Money(add(m_units, other.m_units)); }
    Money operator-(Money other) const { return Money(subtract(m_units, other.m_units)); }
    Money operator-() const { return Money(subtract(0, m_units)); }
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    // A price times a quantity (which may have decimals), rounded to four decimals.
    Money times(double quantity) const;
    auto operator<=>(const Money &) const = default;

    static constexpr std::int64_t Scale = 10000;

    // The refusal of an amount beyond the range: caretide::Error, "Overflow", with a message for the nurse.
    [[noreturn]] static void outOfRange();

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    static std::int64_t add(std::int64_t a, std::int64_t b)
    {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(a, b, &sum))
            outOfRange();
        return sum;
    }
    static std::int64_t subtract(std::int64_t a, std::int64_t b)
    {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a, b, &difference))
            outOfRange();
        return difference;
    }
    std::int64_t m_units = 0;
};

// For test failure messages and logs: the amount with four decimals.
std::ostream &operator<<(std::ostream &out, const Money &money);

} // namespace caretide

Q_DECLARE_METATYPE(caretide::Money)
