// SPDX-License-Identifier: MIT
#include "vcl/Round.h"
#include "TableRow.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

using table::PrintTo;

// Both RoundRule tests run over the same rows, so a row added to the list is also tried under the
// three directed rounding modes.
struct RoundCase {
    const char* name;
    double value;
    std::int64_t expected;
};

class RoundRule : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundRule, GoesToNearestAndTiesToEven)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(vcl::Round(c.value), c.expected);
}

// The result must not follow a rounding mode that someone else set.
TEST_P(RoundRule, IgnoresTheRoundingMode)
{
    const RoundCase& c = GetParam();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const std::int64_t rounded = vcl::Round(c.value);
        // Nearest is put back before the comparison, so that neither the expectation nor a later
        // test runs under a directed mode.
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(rounded, c.expected) << "mode " << mode;
    }
}

// 142.5 and 279.5 go to their even neighbours, 142 and 280. 0.49999999999999994 is the largest
// double below a half: adding 0.5 and cutting off the fraction would give 1. 4503599627370495.5 is
// the largest double with a fraction, and the literal 9007199254740993.0 is already
// 9007199254740992 before Round sees it.
INSTANTIATE_TEST_SUITE_P(Round, RoundRule,
    testing::Values(RoundCase {"TieDownToEven142", 142.5, 142}, RoundCase {"TieUpToEven280", 279.5, 280},
        RoundCase {"TieUpToEven8", 7.5, 8}, RoundCase {"TieToZero", 0.5, 0}, RoundCase {"NegativeTieToZero", -0.5, 0},
        RoundCase {"NegativeTieToEven", -1.5, -2}, RoundCase {"NegativeTieDownToEven", -2.5, -2},
        RoundCase {"JustBelowHalf", 0.49999999999999994, 0}, RoundCase {"JustAboveHalf", 2.5000000000000004, 3},
        RoundCase {"Whole", 325.0, 325}, RoundCase {"NegativeFraction", -3.7, -4},
        RoundCase {"LargestOddTie", 4503599627370495.5, 4503599627370496},
        RoundCase {"BeyondFractions", 9007199254740993.0, 9007199254740992}),
    table::RowName());

struct MulDivCase {
    const char* name;
    int a, m, d, expected;
};

class MulDivRule : public testing::TestWithParam<MulDivCase> { };

// Scaling a layout: a * m / d rounded to the nearest, halves away from zero, from the exact product.
TEST_P(MulDivRule, RoundsTheExactQuotientToTheNearest)
{
    const MulDivCase& c = GetParam();
    EXPECT_EQ(vcl::MulDiv(c.a, c.m, c.d), c.expected);
}

// 555 * 14 / 13 is 597.69 and gives 598. -11 * 144 / 96 is -16.5 and gives -17, where ties to even
// would give -16. 2000000000 * 3 does not fit in 32 bits although the quotient does.
INSTANTIATE_TEST_SUITE_P(MulDiv, MulDivRule,
    testing::Values(MulDivCase {"Exact", 653, 26, 13, 1306}, MulDivCase {"RoundsUp", 555, 14, 13, 598},
        MulDivCase {"RoundsDown", 653, 14, 13, 703}, MulDivCase {"HalfGoesAway", 13, 3, 2, 20},
        MulDivCase {"NegativeHalfGoesAway", -13, 3, 2, -20}, MulDivCase {"NegativeDivisor", 13, 3, -2, -20},
        MulDivCase {"BothNegative", -13, 3, -2, 20}, MulDivCase {"JustBelowHalf", 7, 1, 15, 0},
        MulDivCase {"ScaledDown", 618, 12, 13, 570}, MulDivCase {"ProductBeyond32Bits", 2000000000, 3, 4, 1500000000},
        MulDivCase {"FontAt144", -11, 144, 96, -17}, MulDivCase {"FontAt120", -11, 120, 96, -14}),
    table::RowName());

TEST(Round, RefusesWhatHasNoIntegerValue)
{
    EXPECT_THROW((void)vcl::Round(std::numeric_limits<double>::quiet_NaN()), vcl::EInvalidOp);
    EXPECT_THROW((void)vcl::Round(std::numeric_limits<double>::infinity()), vcl::EInvalidOp);
    // 9.3e18 lies above the largest 64-bit integer, about 9.22e18, while -2^63 is exactly the
    // smallest and must be accepted.
    EXPECT_THROW((void)vcl::Round(9.3e18), vcl::EInvalidOp);
    EXPECT_EQ(vcl::Round(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}

}
