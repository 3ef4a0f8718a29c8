// SPDX-License-Identifier: MIT
// The oracle's own rules on small cases, its pictures against the golden rows, and the program's
// pictures against the oracle's at every depth.

#include "Oracle.h"
#include "GoldenPictures.h"
#include "HeadlessForm.h"
#include "OracleBitmap.h"
#include "TableRow.h"
#include "vcl/Round.h"
#include "vcl/TFont.h"
#include "vcl/TScreen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace {

using table::PrintTo;

struct MidpointCase {
    std::int64_t u, v, expected;
};

TEST(Oracle, MidpointsRoundHalvesToEven)
{
    for (const MidpointCase& c : {MidpointCase {5, 554, 280}, MidpointCase {5, 280, 142}, MidpointCase {1, 2, 2},
             MidpointCase {2, 3, 2}, MidpointCase {4, 8, 6}, MidpointCase {-1, 0, 0}, MidpointCase {-2, -1, -2},
             MidpointCase {-3, 0, -2}, MidpointCase {7, 7, 7}})
        EXPECT_EQ(oracle::Midpoint(c.u, c.v), c.expected) << c.u << " and " << c.v;
}

using Pixels = std::set<std::pair<int, int>>;

Pixels LineOf(int x0, int y0, int x1, int y1)
{
    oracle::Picture picture(12, 12);
    picture.Line(x0, y0, x1, y1);
    Pixels lit;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (picture.Black(x, y))
                lit.insert({x, y});
        }
    }
    return lit;
}

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    Pixels expected;
};

// Worked out by hand from the line rule: the ties of a flat and a steep line go to the smaller
// coordinate, whichever way the line runs; the end is never lit.
TEST(Oracle, LinesLightTheNearestPixelsUpToTheirEnd)
{
    const LineCase cases[] = {
        {"no length", 3, 3, 3, 3, {}},
        {"flat tie", 0, 0, 2, 1, {{0, 0}, {1, 0}}},
        {"flat tie backwards", 2, 1, 0, 0, {{2, 1}, {1, 0}}},
        {"steep tie", 0, 0, 1, 2, {{0, 0}, {0, 1}}},
        {"steep tie upwards", 1, 2, 0, 0, {{1, 2}, {0, 1}}},
        {"diagonal is flat", 4, 4, 1, 1, {{4, 4}, {3, 3}, {2, 2}}},
        {"shallow", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"clipped", -2, 5, 3, 5, {{0, 5}, {1, 5}, {2, 5}}},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(LineOf(c.x0, c.y0, c.x1, c.y1), c.expected) << c.name;
}

TEST(Oracle, SettlesAtTheGoldenLevel)
{
    EXPECT_EQ(oracle::SettledLevel(), golden::SettledLevel);
    // The first levels as stated for the form's triangle.
    EXPECT_EQ(oracle::FormLevels()[0], (std::set<oracle::Triangle> {oracle::FormTriangle}));
    EXPECT_EQ(oracle::FormLevels()[1],
        (std::set<oracle::Triangle> {
            {5, 5, 165, 280, 325, 5}, {165, 280, 325, 554, 485, 280}, {325, 5, 485, 280, 645, 5}}));
    EXPECT_TRUE(oracle::FormLevels()[2].count({5, 5, 85, 142, 165, 5}));
    EXPECT_TRUE(oracle::FormLevels()[2].count({485, 5, 565, 142, 645, 5}));
}

TEST(Oracle, PicturesHaveTheGoldenSums)
{
    for (const golden::PictureSums& row : golden::Pictures) {
        const oracle::Picture picture = oracle::Draw(row.depth);
        EXPECT_EQ(picture.BlackPixels(), row.blackPixels) << "depth " << row.depth;
        EXPECT_EQ(golden::Crc32(653, 555, [&](int x, int y) { return picture.Rgb(x, y); }), row.crc32)
            << "depth " << row.depth;
    }
    EXPECT_EQ(&golden::PictureAt(-5), &golden::Pictures[0]);
    EXPECT_EQ(&golden::PictureAt(40), &golden::Pictures[15]);
}

// The layouts scaled by 20 / 13 and by 2: their sizes and triangles as MulDiv scales the stored
// numbers, and their pictures' sums.
TEST(Oracle, ScaledPicturesHaveTheGoldenSums)
{
    EXPECT_EQ(oracle::ScaledLayout(13, 13), oracle::StoredLayout);
    EXPECT_EQ(oracle::ScaledLayout(20, 13), (oracle::Layout {1005, 854, {8, 8, 500, 852, 992, 8}}));
    EXPECT_EQ(oracle::ScaledLayout(26, 13), (oracle::Layout {1306, 1110, {10, 10, 650, 1108, 1290, 10}}));
    // 16.5 rounds away from zero: 653 x 33 / 26.
    EXPECT_EQ(oracle::ScaledValue(11, 3, 2), 17);
    EXPECT_EQ(oracle::ScaledValue(-11, 3, 2), -17);
    for (const golden::ScaledSums* sums : {&golden::Scaled20, &golden::Scaled26}) {
        const oracle::Layout layout = oracle::ScaledLayout(sums->m, 13);
        ASSERT_EQ(layout.width, sums->width);
        ASSERT_EQ(layout.height, sums->height);
        EXPECT_EQ(oracle::SettledLevel(layout.outer), sums->settledLevel) << "m " << sums->m;
        EXPECT_EQ(oracle::LayoutWithPicture(sums->width, sums->height), layout);
        for (const golden::PictureSums& row : sums->pictures) {
            const oracle::Picture picture = oracle::Draw(row.depth, layout);
            EXPECT_EQ(picture.BlackPixels(), row.blackPixels) << "m " << sums->m << ", depth " << row.depth;
            EXPECT_EQ(
                golden::Crc32(layout.width, layout.height, [&](int x, int y) { return picture.Rgb(x, y); }), row.crc32)
                << "m " << sums->m << ", depth " << row.depth;
        }
    }
    EXPECT_FALSE(oracle::LayoutWithPicture(653, 556));
}

TEST(Oracle, ReadsDepthsAsTheSpinBoxDoes)
{
    const std::pair<const char*, std::int64_t> cases[]
        = {{"7", 7}, {"+07", 7}, {"-3", -3}, {"", 0}, {"-", 0}, {"+", 0}, {"1.5", 0}, {"2147483647", INT_MAX},
            {"2147483648", 0}, {"-2147483648", INT_MIN}, {"-2147483649", 0}, {"1-", 0}, {" 1", 0}};
    for (const auto& [text, depth] : cases)
        EXPECT_EQ(oracle::DepthOf(text), depth) << '"' << text << '"';
}

class ProgramAgainstOracle : public HeadlessForm {
protected:
    // The program's picture against the oracle's in a layout.
    static testing::AssertionResult ShowsTheOraclesPicture(std::int64_t depth, const oracle::Layout& layout)
    {
        return ShowsPicture(OracleBitmap(depth, layout)) << ", at depth " << depth;
    }
};

TEST_F(ProgramAgainstOracle, DrawsTheOraclesPictureAtEveryDepth)
{
    // Deep and shallow by turns, so that no depth profits from the one drawn before it.
    for (int depth : {14, 0, 1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7, 20, -1, 1000, INT_MAX, 1, INT_MIN}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsTheOraclesPicture(depth, oracle::StoredLayout));
    }
}

struct PictureSize {
    const char* name;
    int width, height;
};

class ProgramAgainstOracleResized : public ProgramAgainstOracle, public testing::WithParamInterface<PictureSize> { };

// A picture given another size while the form keeps its stored layout: the frame on its edges, the
// triangle where the layout puts it.
TEST_P(ProgramAgainstOracleResized, DrawsTheOraclesPictureOnAnotherSize)
{
    Form1->Image1->SetBounds(0, 0, GetParam().width, GetParam().height);
    for (int depth : {1, 4, 9, 10, 13, 0}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsTheOraclesPicture(depth, {GetParam().width, GetParam().height, oracle::FormTriangle}));
    }
}

INSTANTIATE_TEST_SUITE_P(Oracle, ProgramAgainstOracleResized,
    testing::Values(PictureSize {"Double", 1306, 1110}, PictureSize {"OneAndAQuarter", 817, 694},
        PictureSize {"OneRowMore", 653, 556}),
    table::RowName());

struct RatioCase {
    const char* name;
    int pixelsPerInch;
    gdi::Rect workArea;
    int textHeight;
};

class ProgramAgainstOracleScaled : public ProgramAgainstOracle, public testing::WithParamInterface<RatioCase> { };

// A layout scaled by the text height over 13, shrunk to fit its screen or not: the triangle's vertices
// scaled as the picture is, the subdivision on device pixels, at every depth.
TEST_P(ProgramAgainstOracleScaled, DrawsTheScaledLayoutsPicture)
{
    vcl::TScreen screen;
    screen.PixelsPerInch = GetParam().pixelsPerInch;
    screen.WorkArea = GetParam().workArea;
    screen.TextHeight = [](const vcl::TFont& font) { return vcl::MulDiv(13, font.PixelsPerInch, 96); };
    Form1->Show();
    Form1->LayOut(screen);
    ASSERT_EQ(Form1->TextHeight(), GetParam().textHeight);
    const oracle::Layout layout = oracle::ScaledLayout(GetParam().textHeight, 13);
    // Each depth drawn again as well: a redraw may take another way than the first drawing.
    for (int depth : {14, 1, 2, 5, 8, 0, 10, 11, 12, 13, 15, 20, INT_MAX, 3}) {
        for (const char* drawing : {"first", "again"}) {
            Redraw(std::to_string(depth));
            EXPECT_TRUE(ShowsTheOraclesPicture(depth, layout)) << ", drawn " << drawing;
        }
    }
}

// Text heights of 16, 20, 23, 26, 33 and 39 pixels at the resolutions that give them, the last but
// one 2.54 and the last 3 times the stored 13; and 288 dpi on a work area that fits only 23 pixels.
INSTANTIATE_TEST_SUITE_P(Oracle, ProgramAgainstOracleScaled,
    testing::Values(RatioCase {"OneAndAQuarter", 118, {0, 0, 6000, 5000}, 16},
        RatioCase {"OneAndAHalf", 148, {0, 0, 6000, 5000}, 20},
        RatioCase {"OneAndThreeQuarters", 170, {0, 0, 6000, 5000}, 23},
        RatioCase {"Double", 192, {0, 0, 6000, 5000}, 26}, RatioCase {"TwoAndAHalf", 244, {0, 0, 6000, 5000}, 33},
        RatioCase {"Triple", 288, {0, 0, 6000, 5000}, 39}, RatioCase {"ShrunkToFit", 288, {0, 0, 1200, 1100}, 23}),
    table::RowName());

}
