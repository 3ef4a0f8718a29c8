// SPDX-License-Identifier: MIT
// The benchmark's yardstick, the plain recursion: its cut of small triangles holds for every small
// triangle, its lines are the oracle's, and its pictures are the oracle's in the stored and scaled
// layouts.

#include "PlainRecursion.h"
#include "Oracle.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using table::PrintTo;

using Triangles = std::set<oracle::Triangle>;

Triangles Children(const Triangles& level)
{
    Triangles next;
    for (const oracle::Triangle& t : level) {
        const std::int64_t ax = oracle::Midpoint(t[0], t[2]), ay = oracle::Midpoint(t[1], t[3]);
        const std::int64_t bx = oracle::Midpoint(t[2], t[4]), by = oracle::Midpoint(t[3], t[5]);
        const std::int64_t cx = oracle::Midpoint(t[0], t[4]), cy = oracle::Midpoint(t[1], t[5]);
        next.insert({t[0], t[1], ax, ay, cx, cy});
        next.insert({ax, ay, t[2], t[3], bx, by});
        next.insert({cx, cy, bx, by, t[4], t[5]});
    }
    return next;
}

// The pixels of a set of small triangles, on a picture that holds their 3 x 3 box.
std::vector<bool> Pixels(const Triangles& triangles)
{
    oracle::Picture picture(4, 4);
    for (const oracle::Triangle& t : triangles) {
        picture.Line(t[0], t[1], t[2], t[3]);
        picture.Line(t[2], t[3], t[4], t[5]);
        picture.Line(t[4], t[5], t[0], t[1]);
    }
    std::vector<bool> black;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            black.push_back(picture.Black(x, y));
    return black;
}

// Midpoints of whole numbers shift by 2 where both numbers do, and lines by whatever their ends do,
// so a box whose corner has these parities stands for every box with them.
std::vector<oracle::Triangle> TrianglesInBox(int cornerX, int cornerY)
{
    std::vector<oracle::Triangle> all;
    for (int p = 0; p < 9 * 9 * 9; ++p) {
        const int a = p % 9, b = p / 9 % 9, c = p / 81;
        all.push_back(
            {cornerX + a % 3, cornerY + a / 3, cornerX + b % 3, cornerY + b / 3, cornerX + c % 3, cornerY + c / 3});
    }
    return all;
}

// Every midpoint of two points of a box lies in it, so every level below a small triangle is a set of
// triangles in its box, made from the level above alone: once a set comes again, the levels repeat
// the ones between, and the levels checked here, from 2 up to the first set seen twice, are all the
// pictures any number of levels can give.
TEST(PlainRecursion, SmallTrianglesDrawTheSamePixelsFromTwoLevelsOn)
{
    int deepestChecked = 0;
    for (int cornerX : {0, 1}) {
        for (int cornerY : {0, 1}) {
            for (const oracle::Triangle& triangle : TrianglesInBox(cornerX, cornerY)) {
                std::vector<Triangles> levels {{triangle}};
                for (;;) {
                    Triangles next = Children(levels.back());
                    const bool seen = std::find(levels.begin(), levels.end(), next) != levels.end();
                    levels.push_back(std::move(next));
                    if (seen)
                        break;
                }
                for (std::size_t level = 3; level < levels.size(); ++level)
                    EXPECT_EQ(Pixels(levels[level]), Pixels(levels[2]))
                        << "corner " << cornerX << "," << cornerY << ", triangle " << ::testing::PrintToString(triangle)
                        << ", " << level << " levels";
                deepestChecked = std::max(deepestChecked, int(levels.size()) - 1);
            }
        }
    }
    EXPECT_GE(deepestChecked, 3);
}

// One level would not do: some small triangle changes its pixels from one level to two.
TEST(PlainRecursion, OneLevelIsTooFewToCutTo)
{
    int changed = 0;
    for (const oracle::Triangle& triangle : TrianglesInBox(0, 0)) {
        const Triangles one = Children({triangle});
        changed += Pixels(one) != Pixels(Children(one));
    }
    EXPECT_GT(changed, 0);
}

TEST(PlainRecursion, MidpointsRoundHalvesToEven)
{
    for (int u = -9; u <= 9; ++u)
        for (int v = -9; v <= 9; ++v)
            EXPECT_EQ(PlainRecursion::Midpoint(u, v), oracle::Midpoint(u, v)) << u << " and " << v;
}

// Every line from the middle of a picture to each of its pixels, every direction and every half.
TEST(PlainRecursion, LinesAreTheOracles)
{
    constexpr int Size = 25;
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            std::vector<std::uint32_t> pixels(std::size_t(Size) * Size, PlainRecursion::White);
            PlainRecursion(pixels.data(), Size, Size).Line(Size / 2, Size / 2, x, y);
            oracle::Picture expected(Size, Size);
            expected.Line(Size / 2, Size / 2, x, y);
            for (int i = 0; i < Size * Size; ++i)
                ASSERT_EQ(pixels[std::size_t(i)] == PlainRecursion::Black, expected.Black(i % Size, i / Size))
                    << "line to " << x << "," << y << ", pixel " << i % Size << "," << i / Size;
        }
    }
}

struct LayoutRow {
    const char* name;
    int textHeight;
};

class PlainRecursionPicture : public testing::TestWithParam<LayoutRow> { };

TEST_P(PlainRecursionPicture, IsTheOraclesAtEveryKindOfDepth)
{
    const oracle::Layout layout = oracle::ScaledLayout(GetParam().textHeight, 13);
    const oracle::Triangle& t = layout.outer;
    std::vector<std::uint32_t> pixels(std::size_t(layout.width) * std::size_t(layout.height));
    PlainRecursion yardstick(pixels.data(), layout.width, layout.height);
    for (std::int32_t depth : {0, 1, 2, 7, 11, 14, 15, 30, INT_MAX}) {
        yardstick.Draw(depth, int(t[0]), int(t[1]), int(t[2]), int(t[3]), int(t[4]), int(t[5]));
        const oracle::Picture expected = oracle::Draw(depth, layout);
        int differing = 0;
        for (int y = 0; y < layout.height; ++y)
            for (int x = 0; x < layout.width; ++x)
                differing
                    += (pixels[std::size_t(y) * std::size_t(layout.width) + std::size_t(x)] == PlainRecursion::Black)
                    != expected.Black(x, y);
        EXPECT_EQ(differing, 0) << "depth " << depth;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlainRecursionPicture,
    testing::Values(
        LayoutRow {"Stored", 13}, LayoutRow {"Scaled20", 20}, LayoutRow {"Scaled26", 26}, LayoutRow {"Scaled39", 39}),
    table::RowName {});

}
