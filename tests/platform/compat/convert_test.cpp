#include "platform/Error.h"
#include "platform/compat/Convert.h"
#include "platform/compat/DateText.h"

#include <gtest/gtest.h>

namespace caretide {
namespace {

TEST(Val, TakesTheLeadingNumber)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {{"36.5", 36.5}, {" 37", 37}, {"1 2 3", 123}, {"42abc", 42}, {"abc", 0}, {"", 0},
                 {"-3.5x", -3.5}, {"1.2.3", 1.2}, {"1e2", 100}, {".5", 0.5}, {"+7", 7}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Val(QLatin1String(c.text)), c.value) << c.text;
}

TEST(Str, PutsABlankBeforeANumberNotNegative)
{
    EXPECT_EQ(Str(5), QStringLiteral(" 5"));
    EXPECT_EQ(Str(0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(-0.0), QStringLiteral(" 0"));
    EXPECT_EQ(Str(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(Str(-3), QStringLiteral("-3"));
}

TEST(Conversions, FailWhereTheRuntimeFailed)
{
    EXPECT_EQ(CStr(QVariant(true)), QStringLiteral("True"));
    EXPECT_EQ(CStr(12.0), QStringLiteral("12"));
    EXPECT_TRUE(CBool(QStringLiteral("1")));
    EXPECT_FALSE(CBool(0));
    EXPECT_EQ(CInt(2.5), 2); // half to even
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(QStringLiteral(" 12 ")), 12);
    const auto number = [](auto f) {
        try {
            f();
        } catch (const Error &e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(number([] { CStr(QVariant()); }), errors::InvalidUseOfNull);
    EXPECT_EQ(number([] { CBool(QStringLiteral("maybe")); }), errors::TypeMismatch);
    EXPECT_EQ(number([] { CInt(40000); }), errors::Overflow);
    EXPECT_EQ(number([] { CDate(QStringLiteral("13/45/2020")); }), errors::TypeMismatch);
    EXPECT_EQ(textOf(QVariant()), QString());
}

TEST(Trimming, OnlyBlanks)
{
    EXPECT_EQ(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(Trim(QStringLiteral("\ta\n")), QStringLiteral("\ta\n"));
    EXPECT_EQ(RTrim(QStringLiteral(" x ")), QStringLiteral(" x"));
}

TEST(Dates, ReadInEveryFormTheyTravelIn)
{
    const QDateTime expected(QDate(2021, 3, 9), QTime(14, 5, 6));
    for (const char *text : {"2021-03-09 14:05:06", "2021-03-09T14:05:06.000", "03/09/2021 02:05:06 PM", "3/9/2021 2:05:06 pm",
                             "2021/03/09 14:05:06"})
        EXPECT_EQ(parseDateTimeText(QLatin1String(text)), expected) << text;
    EXPECT_EQ(parseDateTimeText(QStringLiteral("12:00:00 AM"))->time(), QTime(0, 0));
    EXPECT_FALSE(parseDateTimeText(QStringLiteral("02/30/2021")));
    EXPECT_FALSE(parseDateTimeText(QStringLiteral("soon")));
    // The server reads more forms than the program writes; the program's own reading stays its own.
    EXPECT_FALSE(parseDateTimeText(QStringLiteral("20210309")));
    EXPECT_EQ(readServerDateText(QStringLiteral("20210309 14:05:06")).moment, expected);
}

TEST(Dates, TheDayTheServerKeepsForAnEmptyDateIsNone)
{
    const struct {
        const char *name;
        QVariant read;
        bool none;
    } cases[] = {
        {"null", QVariant(), true},
        {"emptyText", QStringLiteral("  "), true},
        {"theServersEmptyDate", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), true},
        {"theServersEmptyDateAsText", QStringLiteral("1900-01-01 00:00:00.000"), true},
        {"aTimeOfDayAlone", QDateTime(QDate(1900, 1, 1), QTime(14, 5)), false},
        {"aDate", QDateTime(QDate(2026, 1, 9), QTime(0, 0)), false},
        {"aDateAsText", QStringLiteral("01/09/2026"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateOrNull(c.read).isNull(), c.none) << c.name;
}

TEST(Format, DatesAndNumbersAsTheWindowsShowThem)
{
    const QDateTime at(QDate(2021, 3, 9), QTime(14, 5, 6));
    EXPECT_EQ(Format(at, QStringLiteral("mm/dd/yyyy")), QStringLiteral("03/09/2021"));
    EXPECT_EQ(Format(at, QStringLiteral("MM/DD/YYYY")), QStringLiteral("03/09/2021"));
    EXPECT_EQ(Format(at, QStringLiteral("mm/dd/yyyy hh:mm:ss AM/PM")), QStringLiteral("03/09/2021 02:05:06 PM"));
    EXPECT_EQ(Format(at, QStringLiteral("hh:mm:ss AM/PM")), QStringLiteral("02:05:06 PM"));
    EXPECT_EQ(Format(at, QStringLiteral("yyyy/mm/dd")), QStringLiteral("2021/03/09"));
    EXPECT_EQ(Format(at, QStringLiteral("hh:nn")), QStringLiteral("14:05"));
    EXPECT_EQ(Format(1500.0, QStringLiteral("#,##0.00")), QStringLiteral("1,500.00"));
    EXPECT_EQ(Format(2.675, QStringLiteral("0.00")), QStringLiteral("2.68"));
    EXPECT_EQ(Format(-1234567.5, QStringLiteral("#,##0.00")), QStringLiteral("-1,234,567.50"));
    EXPECT_EQ(Format(7, QStringLiteral("00")), QStringLiteral("07"));
    // A "#" decimal is written only when it counts.
    const std::pair<double, const char *> optional[] = {{1, "1"}, {1.5, "1.5"}, {1.25, "1.25"}, {1.256, "1.26"}, {0, "0"}, {-2.5, "-2.5"}};
    for (const auto &[value, written] : optional)
        EXPECT_EQ(Format(value, QStringLiteral("0.##")), QLatin1String(written)) << value;
    EXPECT_EQ(Format(1.5, QStringLiteral("0.0#")), QStringLiteral("1.5"));
    EXPECT_EQ(Format(1, QStringLiteral("0.0#")), QStringLiteral("1.0"));
    EXPECT_EQ(Format(1234.5, QStringLiteral("#,##0.##")), QStringLiteral("1,234.5"));
}

TEST(DateDiff, CountsBoundariesNotDurations)
{
    const QDateTime a(QDate(2021, 3, 9), QTime(10, 0, 59));
    EXPECT_EQ(DateDiff(QStringLiteral("n"), a, a.addSecs(1)), 1); // one second across a minute boundary
    EXPECT_EQ(DateDiff(QStringLiteral("n"), a.addSecs(1), a.addSecs(60)), 0);
    EXPECT_EQ(DateDiff(QStringLiteral("d"), QDateTime(QDate(2021, 3, 9), QTime(23, 59)), QDateTime(QDate(2021, 3, 10), QTime(0, 1))), 1);
    EXPECT_EQ(DateDiff(QStringLiteral("n"), a.addSecs(120), a), -2);
}

TEST(Rounding, HalfToEvenAndHalfAwayFromZero)
{
    EXPECT_DOUBLE_EQ(roundHalfEven(2.5), 2);
    EXPECT_DOUBLE_EQ(roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(2.5), 3);
    EXPECT_DOUBLE_EQ(roundHalfAwayFromZero(-2.5), -3);
}

} // namespace
} // namespace caretide
