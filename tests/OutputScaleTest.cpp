// SPDX-License-Identifier: MIT
#include "TableRow.h"
#include "vcl/TOutputScale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using table::PrintTo;
using vcl::TOutputFit;

struct OutputCase {
    const char* name;
    vcl::TOutputScale output;
    double drawnAt;
    TOutputFit fit;
    const char* ratio;
};

class OutputScaleRule : public testing::TestWithParam<OutputCase> { };

TEST_P(OutputScaleRule, ResamplesWhereTheRatiosDiffer)
{
    const OutputCase& c = GetParam();
    EXPECT_EQ(vcl::FitOf(c.output, c.drawnAt), c.fit);
    EXPECT_EQ(vcl::RatioText(c.output, ','), c.ratio);
}

// Sway's logical size is the mode divided by the scale, rounded; Qt 6.4 draws at the scale rounded up.
INSTANTIATE_TEST_SUITE_P(Outputs, OutputScaleRule,
    testing::Values(OutputCase {"Unscaled", {1920, 1080, 1920, 1080}, 1, TOutputFit::PixelForPixel, "1"},
        OutputCase {"Double", {1920, 1080, 960, 540}, 2, TOutputFit::PixelForPixel, "2"},
        OutputCase {"OneAndAHalfDrawnAtTwo", {1920, 1080, 1280, 720}, 2, TOutputFit::Resampled, "1,5"},
        OutputCase {"OneAndAQuarterDrawnAtTwo", {2560, 1440, 2048, 1152}, 2, TOutputFit::Resampled, "1,25"},
        OutputCase {"ThirdsRounded", {1920, 1080, 1440, 810}, 2, TOutputFit::Resampled, "1,33"},
        OutputCase {"OneAndAHalfAtQtsOwnFactor", {1920, 1080, 1280, 720}, 1.5, TOutputFit::PixelForPixel, "1,5"},
        OutputCase {"DoubleDrawnAtOne", {1920, 1080, 960, 540}, 1, TOutputFit::Resampled, "2"},
        OutputCase {"WholeAcrossOnly", {1920, 1620, 960, 540}, 2, TOutputFit::Resampled, "2"},
        OutputCase {"LogicalSizeRounded", {1366, 768, 911, 512}, 1.5, TOutputFit::PixelForPixel, "1,5"},
        OutputCase {"OddModeHalved", {1921, 1081, 961, 541}, 2, TOutputFit::PixelForPixel, "2"},
        OutputCase {"TwoLogicalPixelsOff", {1920, 1080, 962, 540}, 2, TOutputFit::Resampled, "2"},
        OutputCase {"TurnedAQuarter", {1080, 1920, 540, 960}, 2, TOutputFit::PixelForPixel, "2"},
        OutputCase {"NoMode", {0, 0, 1280, 720}, 2, TOutputFit::Unknown, "0"},
        OutputCase {"NoLogicalSize", {1920, 1080, 0, 0}, 2, TOutputFit::Unknown, "0"},
        OutputCase {"NoRatio", {1920, 1080, 960, 540}, 0, TOutputFit::Unknown, "2"}),
    table::RowName {});

}
