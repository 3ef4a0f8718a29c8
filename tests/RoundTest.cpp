#include "vcl/Exceptions.h"
#include "vcl/Round.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace {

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
        std::fesetround(FE_TONEAREST);
        EXPECT_EQ(rounded, c.expected) << "mode " << mode;
    }
}

INSTANTIATE_TEST_SUITE_P(Round, RoundRule,
    testing::Values(RoundCase {"TieDownToEven142", 142.5, 142}, RoundCase {"TieUpToEven280", 279.5, 280},
        RoundCase {"TieUpToEven8", 7.5, 8}, RoundCase {"TieToZero", 0.5, 0}, RoundCase {"NegativeTieToZero", -0.5, 0},
        RoundCase {"NegativeTieToEven", -1.5, -2}, RoundCase {"NegativeTieDownToEven", -2.5, -2},
        RoundCase {"JustBelowHalf", 0.49999999999999994, 0}, RoundCase {"JustAboveHalf", 2.5000000000000004, 3},
        RoundCase {"Whole", 325.0, 325}, RoundCase {"NegativeFraction", -3.7, -4},
        RoundCase {"LargestOddTie", 4503599627370495.5, 4503599627370496},
        RoundCase {"BeyondFractions", 9007199254740993.0, 9007199254740992}),
    [](const testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

TEST(Round, RefusesWhatHasNoIntegerValue)
{
    EXPECT_THROW(vcl::Round(std::numeric_limits<double>::quiet_NaN()), vcl::EInvalidOp);
    EXPECT_THROW(vcl::Round(std::numeric_limits<double>::infinity()), vcl::EInvalidOp);
    EXPECT_THROW(vcl::Round(9.3e18), vcl::EInvalidOp);
    EXPECT_EQ(vcl::Round(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}

}
