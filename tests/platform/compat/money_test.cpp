#include "platform/Error.h"
#include "platform/compat/Money.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace caretide {
namespace {

TEST(Money, AddsUpExactlyWhereDoublesDrift)
{
    Money total;
    for (int i = 0; i < 1000; ++i)
        total += Money::fromDouble(0.1);
    EXPECT_EQ(total, Money::fromDouble(100));
    EXPECT_EQ(Money::fromDouble(1500.3).units(), 15003000); // the binary noise of 1500.3 is gone
    EXPECT_EQ(Money::fromDouble(12.5).times(3), Money::fromDouble(37.5));
    EXPECT_EQ(Money::fromDouble(0.3333).times(3), Money::fromDouble(0.9999));
}

TEST(Money, ReadsWhatTheDatabaseAndTheWindowsHold)
{
    const struct {
        QVariant value;
        std::int64_t units;
    } cases[] = {{QVariant(), 0},
                 {QString(), 0},
                 {1500, 15000000},
                 {QStringLiteral("1,500.25"), 15002500},
                 {QStringLiteral(" -12.5 "), -125000},
                 {QStringLiteral("0.00005"), 1},
                 {2.675, 26750}};
    for (const auto &c : cases)
        EXPECT_EQ(Money::fromVariant(c.value).units(), c.units) << c.value.toString().toStdString();
    EXPECT_THROW(Money::fromVariant(QStringLiteral("12a")), Error);
    EXPECT_THROW(Money::fromVariant(QStringLiteral("-")), Error);
}

TEST(Money, ShownInCentavos)
{
    EXPECT_EQ(Money::fromDouble(1500).text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(Money::fromDouble(1234567.125).text(), QStringLiteral("1,234,567.13")); // half away from zero
    EXPECT_EQ(Money::fromDouble(-0.005).text(), QStringLiteral("-0.01"));
    EXPECT_EQ(Money::fromDouble(999.995).plainText(), QStringLiteral("1000.00"));
    EXPECT_EQ(Money::fromDouble(2.675).roundedToCentavos(), Money::fromDouble(2.68));
}

// The server's money type ends at 922,337,203,685,477.5807: beyond it an amount is refused with a
// message for the nurse, however it is made, and never wraps around into a negative one.
TEST(Money, AnAmountBeyondTheRangeIsRefusedWhereverItIsMade)
{
    const Money highest = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    const Money lowest = Money::fromUnits(std::numeric_limits<std::int64_t>::min());
    const struct {
        const char *name;
        std::function<Money()> make;
    } cases[] = {
        {"a price times twenty nines", [] { return Money::fromDouble(8.5).times(99999999999999999999.0); }},
        {"a price times an endless quantity", [] { return Money::fromDouble(8.5).times(std::numeric_limits<double>::infinity()); }},
        {"a large double", [] { return Money::fromDouble(1e15); }},
        {"no number", [] { return Money::fromDouble(std::numeric_limits<double>::quiet_NaN()); }},
        {"a text of twenty nines", [] { return Money::fromVariant(QStringLiteral("99999999999999999999")); }},
        {"a text just past the top", [] { return Money::fromVariant(QStringLiteral("922,337,203,685,477.5808")); }},
        {"a text just past the bottom", [] { return Money::fromVariant(QStringLiteral("-922337203685477.5809")); }},
        {"a whole number", [] { return Money::fromVariant(QVariant(qlonglong(1000000000000000))); }},
        {"an unsigned whole number", [] { return Money::fromVariant(QVariant(qulonglong(1) << 63)); }},
        {"a sum", [&] { return highest + Money::fromUnits(1); }},
        {"a running total", [&] {
             Money total = lowest;
             total -= Money::fromUnits(1);
             return total;
         }},
        {"the lowest turned positive", [&] { return -lowest; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const Money made = c.make();
            ADD_FAILURE() << "made " << made;
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), errors::Overflow);
            EXPECT_TRUE(e.isRefusal());
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("The amount is out of range"))) << e.description().toStdString();
            EXPECT_EQ(e.statedAs(QStringLiteral("Error %1: %2")), e.description()) << "said without the runtime's number";
        }
    }
    // The ends of the range are amounts, and are shown as such.
    EXPECT_EQ(Money::fromVariant(QStringLiteral("922,337,203,685,477.5807")), highest);
    EXPECT_EQ(Money::fromVariant(QStringLiteral("-922337203685477.5808")), lowest);
    EXPECT_EQ(highest.text(), QStringLiteral("922,337,203,685,477.58"));
    EXPECT_EQ(lowest.text(), QStringLiteral("-922,337,203,685,477.58"));
    EXPECT_EQ(lowest.decimalText(), QStringLiteral("-922337203685477.5808"));
    EXPECT_THROW(Money::fromVariant(QStringLiteral("99999999999999999999x")), Error) << "no amount at all";
}

} // namespace
} // namespace caretide
