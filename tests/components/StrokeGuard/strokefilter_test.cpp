/*
 * Checks that StrokeFilter::AllUppers turns each lower-case letter code into its capital and
 * returns the other listed codes unchanged.
 */
#include "components/StrokeGuard/StrokeFilter.h"

#include <gtest/gtest.h>

namespace caretide::StrokeGuard {
namespace {

TEST(KeyFilter, UpperCasesLettersAndPassesEverythingElse)
{
    const StrokeFilter filter;
    const std::pair<int, int> cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'m', 'M'}, {'A', 'A'}, {'Z', 'Z'}, {'0', '0'}, {'9', '9'}, {0, 0}, {8, 8}, {13, 13},
        {27, 27}, {39, 39}, {'-', '-'}, {' ', ' '}, {0x00F1, 0x00D1} /* ñ */, {0x00DF, 0x00DF} /* ß has no one-letter capital */,
        {0x00D1, 0x00D1}, {-1, -1}, {0x10000, 0x10000},
    };
    // The key is streamed into each failure message so the failing case can be told apart.
    for (const auto &[key, expected] : cases)
        EXPECT_EQ(filter.AllUppers(key), expected) << key;
}

} // namespace
} // namespace caretide::StrokeGuard
