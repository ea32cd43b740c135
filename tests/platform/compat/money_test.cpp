#include "platform/Error.h"
#include "platform/compat/Money.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace caretide
