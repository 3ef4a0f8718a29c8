// SPDX-License-Identifier: MIT
// The oracle's own rules on small cases, its pictures against the golden rows, and the program's
// pictures against the oracle's at every depth.

#include "Oracle.h"
#include "GoldenPictures.h"
#include "HeadlessForm.h"
#include "OracleBitmap.h"
#include "TableRow.h"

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
    // The program's picture against the oracle's of the same size.
    static testing::AssertionResult ShowsTheOraclesPicture(std::int64_t depth)
    {
        return ShowsPicture(OracleBitmap(depth, Form1->Image1->Width(), Form1->Image1->Height()))
            << ", at depth " << depth;
    }
};

TEST_F(ProgramAgainstOracle, DrawsTheOraclesPictureAtEveryDepth)
{
    // Deep and shallow by turns, so that no depth profits from the one drawn before it.
    for (int depth : {14, 0, 1, 13, 2, 12, 3, 11, 4, 10, 5, 9, 6, 8, 7, 20, -1, 1000, INT_MAX, 1, INT_MIN}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsTheOraclesPicture(depth));
    }
}

struct PictureSize {
    const char* name;
    int width, height;
};

class ProgramAgainstOracleScaled : public ProgramAgainstOracle, public testing::WithParamInterface<PictureSize> { };

// A scaled layout's picture: the frame on its edges, the triangle where it always is.
TEST_P(ProgramAgainstOracleScaled, DrawsTheOraclesPictureOnALargerPicture)
{
    Form1->Image1->SetBounds(0, 0, GetParam().width, GetParam().height);
    for (int depth : {1, 4, 9, 10, 13, 0}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsTheOraclesPicture(depth));
    }
}

INSTANTIATE_TEST_SUITE_P(Oracle, ProgramAgainstOracleScaled,
    testing::Values(PictureSize {"Double", 1306, 1110}, PictureSize {"OneAndAQuarter", 817, 694},
        PictureSize {"OneRowMore", 653, 556}),
    table::RowName());

}
