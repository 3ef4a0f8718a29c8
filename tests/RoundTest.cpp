// SPDX-License-Identifier: MIT
#include "vcl/Round.h"
#include "TableRow.h"
#include "vcl/Exceptions.h"
#include "vcl/LogicalBox.h"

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

struct DevicePixelsCase {
    const char* name;
    int length;
    double ratio;
    int mostDevice;
    int mostLogical;
};

class DevicePixelsRule : public testing::TestWithParam<DevicePixelsCase> { };

// A window system that rounds lengths to the nearest pixel both ways: a frame reported in logical
// pixels is at most so many device pixels, and a client area of at most so many logical pixels ends
// inside the device pixels it is given.
TEST_P(DevicePixelsRule, BoundsWhatRoundingHides)
{
    const DevicePixelsCase& c = GetParam();
    EXPECT_EQ(vcl::MostDevicePixels(c.length, c.ratio), c.mostDevice);
    EXPECT_EQ(vcl::MostLogicalPixels(c.length, c.ratio), c.mostLogical);
}

INSTANTIATE_TEST_SUITE_P(DevicePixels, DevicePixelsRule,
    testing::Values(DevicePixelsCase {"Nothing", 0, 1.5, 0, 0}, DevicePixelsCase {"NegativeIsNothing", -3, 1.5, 0, 0},
        DevicePixelsCase {"UnscaledIsExact", 17, 1.0, 17, 17},
        // Openbox's title bar of 26 device pixels and its lower edge of 5, at 150 %: 17 and 3.
        DevicePixelsCase {"TitleBarAt150", 17, 1.5, 26, 11}, DevicePixelsCase {"LowerEdgeAt150", 3, 1.5, 5, 2},
        // 0.5 rounds up: 730.5 is shown as 731, 731.5 would be 732.
        DevicePixelsCase {"ClientAt150", 731, 1.5, 1097, 487}, DevicePixelsCase {"HalfAt200", 1, 2.0, 2, 0},
        DevicePixelsCase {"ThinAt300", 0, 3.0, 1, 0}, DevicePixelsCase {"At225", 1378, 2.25, 3101, 612}),
    table::RowName());

// Every length at every ratio a screen may have: the bound is reached, and one more is past it.
TEST(DevicePixels, AreTheMostThatRoundToTheLength)
{
    const auto nearest = [](double value) { return int(std::floor(value + 0.5)); };
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 3.0}) {
        for (int length = 0; length <= 2000; ++length) {
            const int device = vcl::MostDevicePixels(length, ratio);
            EXPECT_EQ(nearest(device / ratio), length) << length << " at " << ratio;
            EXPECT_GT(nearest((device + 1) / ratio), length) << length << " at " << ratio;
            const int logical = vcl::MostLogicalPixels(length, ratio);
            EXPECT_LE(nearest(logical * ratio), length) << length << " at " << ratio;
            EXPECT_GT(nearest((logical + 1) * ratio), length) << length << " at " << ratio;
        }
    }
}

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
