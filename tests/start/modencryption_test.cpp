#include "platform/Error.h"
#include "start/modEncryption.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace caretide {
namespace {

const QString Key = QStringLiteral("QUINTAVELLOPS");

// Worked out by hand: start value 0x5C; each character (its code-page-1252 code plus the value written
// before it, modulo 255) xor the key's next character, written as two capital hex digits, or a blank and
// one digit below 16.
struct KnownPair {
    const char *name;
    QString plain;
    QString scrambled;
};
void PrintTo(const KnownPair &p, std::ostream *os) { *os << p.name; }

class ScrambleKnownPairs : public ::testing::TestWithParam<KnownPair> {};

TEST_P(ScrambleKnownPairs, ScramblesByteForByteAndUnscramblesBack)
{
    const KnownPair &p = GetParam();
    EXPECT_EQ(Scramble_Text(QStringLiteral("E"), Key, p.plain), p.scrambled);
    EXPECT_EQ(Scramble_Text(QStringLiteral("D"), Key, p.scrambled), p.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrambleKnownPairs,
    ::testing::Values(
        KnownPair{"empty", QString(), QStringLiteral("5C")},
        // (65 + 92) mod 255 = 157; 157 xor 'Q' (81) = 204
        KnownPair{"oneLetter", QStringLiteral("A"), QStringLiteral("5CCC")},
        // 'a' after 0xEE: (97 + 238) mod 255 = 80; 80 xor 'U' (85) = 5, written " 5"
        KnownPair{"demoPassword", QStringLiteral("caretide"), QStringLiteral("5CEE 53EED36DE153F")},
        // (255 + 92) mod 255 = 92; 92 xor 81 = 13, written " D"
        KnownPair{"lastAnsiCode", QString(QChar(0xFF)), QStringLiteral("5C D")},
        // é is 233 and € is 128 in the code page
        KnownPair{"codePage", QString::fromUtf8("é€"), QStringLiteral("5C17C2")},
        // seventeen characters: the thirteen-letter key starts over
        KnownPair{"keyStartsOver", QStringLiteral("abcdefghijklmnopq"),
                  QStringLiteral("5CEC1A34D6688FA04CF928DC19D515D1 B32")},
        KnownPair{"twoSmallValues", QStringLiteral("Password1"), QStringLiteral("5CFD A34E935E5 E3724")}));

TEST(Scramble, OtherModesGiveNothing)
{
    for (const char *mode : {"", "e", "X", "ED"})
        EXPECT_EQ(Scramble_Text(QLatin1String(mode), Key, QStringLiteral("caretide")), QString()) << mode;
}

TEST(Scramble, WithoutAKeyOnlyAnEmptyTextCanBeScrambled)
{
    EXPECT_EQ(Scramble_Text(QStringLiteral("E"), QString(), QString()), QStringLiteral("5C"));
    EXPECT_THROW(Scramble_Text(QStringLiteral("E"), QString(), QStringLiteral("caretide")), Error);
    EXPECT_THROW(Scramble_Text(QStringLiteral("D"), QString(), QStringLiteral("5CCC")), Error);
}

TEST(Scramble, IsDeterministicAndTwoLongerThanTwiceTheText)
{
    const QString text = QStringLiteral("Nurse Station 2nd Floor!");
    const QString once = Scramble_Text(QStringLiteral("E"), Key, text);
    EXPECT_EQ(once, Scramble_Text(QStringLiteral("E"), Key, text));
    EXPECT_EQ(once.size(), 2 + 2 * text.size());
    for (qsizetype i = 0; i < once.size(); i += 2) {
        const QString pair = once.mid(i, 2);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^([0-9A-F]{2}| [0-9A-F])$")).match(pair).hasMatch()) << i;
    }
}

} // namespace
} // namespace caretide
