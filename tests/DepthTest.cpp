// SPDX-License-Identifier: MIT
#include "HeadlessForm.h"
#include "Reference.h"
#include "SamePicture.h"
#include "SubdivisionLevels.h"
#include "vcl/TBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using DeepForm = HeadlessForm;

TEST_F(DeepForm, EveryDepthUpToFifteenIsThePictureOfTheLiteralRecursion)
{
    // From deep to shallow and back, so that no depth profits from the one drawn just before.
    for (int depth : {15, 1, 14, 2, 13, 3, 12, 4, 11, 5, 10, 6, 9, 7, 8, 13, 11}) {
        Redraw(std::to_string(depth));
        EXPECT_TRUE(ShowsPicture(reference::Picture(depth))) << "depth " << depth;
    }
}

TEST_F(DeepForm, DepthsBeyondTheSettledLevelDrawItsPicture)
{
    const std::int32_t settled = reference::SettledLevel();
    ASSERT_EQ(settled, 13);
    for (int depth : {20, 1000, INT_MAX, 14}) {
        Redraw(std::to_string(depth));
        EXPECT_EQ(TargetDepth, depth);
        EXPECT_TRUE(ShowsPicture(reference::Picture(settled))) << "depth " << depth;
    }
}

// An outer triangle that does not pack, even split into its corners twice, is subdivided as written:
// every triangle, depth-first, each drawn P1-P2, P2-P3, P3-P1.
TEST_F(DeepForm, TrianglesThatDoNotPackAreDrawnInTheRecursionsOrder)
{
    for (const std::array<double, 6>& t :
        {std::array<double, 6> {100.5, 7.25, 3, 44, 90, 90}, std::array<double, 6> {0, 0, 5000, 10, 40, 1500}}) {
        for (int depth : {1, 2, 4}) {
            std::vector<Triangle> expected;
            reference::ForEachTriangle(depth, 0, t[0], t[1], t[2], t[3], t[4], t[5],
                [&](double x1, double y1, double x2, double y2, double x3, double y3) {
                    const auto at = [](double x, double y) {
                        return gdi::Point {int(vcl::Round(x)), int(vcl::Round(y))};
                    };
                    expected.push_back({at(x1, y1), at(x2, y2), at(x3, y3)});
                });
            const std::vector<Triangle> drawn = DrawnTriangles([&] {
                TargetDepth = depth;
                SubdivideTriangle(0, t[0], t[1], t[2], t[3], t[4], t[5]);
            });
            EXPECT_TRUE(drawn == expected) << "outer " << t[0] << "," << t[1] << " depth " << depth;
        }
    }
}

TEST_F(DeepForm, OtherOuterTrianglesFollowTheLiteralRecursionToo)
{
    std::vector<std::array<double, 6>> outers {
        {40, 3, 7, 90, 120, 61},
        {600, 500, 600, 10, 20, 250},
        {-30, -20, 700, 100, 300, 600},
        {100.5, 7.25, 3, 44, 90, 90},
        {9, 9, 9, 9, 9, 9},
        {1, 2, 651, 2, 3, 553},
        // Too large to pack whole: split into its corners once, and twice.
        {0, 0, 2000, 10, 40, 1500},
        {-1000, -900, 3000, 10, 40, 2500},
    };
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-20, 220);
    for (int i = 0; i < 6; ++i) {
        std::array<double, 6> t {};
        for (double& c : t)
            c = coordinate(random);
        outers.push_back(t);
    }

    for (const auto& t : outers) {
        // A triangle with fractional corners is drawn by the plain recursion, so only to shallow depths.
        const bool whole = std::all_of(t.begin(), t.end(), [](double c) { return c == std::floor(c); });
        const std::int32_t settled = whole
            ? reference::SettledLevel({std::llround(t[0]), std::llround(t[1]), std::llround(t[2]), std::llround(t[3]),
                std::llround(t[4]), std::llround(t[5])})
            : 12;
        for (int depth : {1, 3, 6, 9, 11, 12, INT_MAX}) {
            if (depth > settled && !whole)
                continue;
            TargetDepth = depth;
            Form1->Image1->Canvas()->Rectangle(0, 0, 653, 555);
            SubdivideTriangle(0, t[0], t[1], t[2], t[3], t[4], t[5]);

            gdi::Bitmap expected(653, 555);
            gdi::Canvas canvas(expected);
            canvas.Rectangle(0, 0, 653, 555);
            reference::Subdivide(canvas, std::min(depth, settled), 0, t[0], t[1], t[2], t[3], t[4], t[5]);
            canvas.Settle();
            EXPECT_TRUE(ShowsPicture(expected)) << "outer " << t[0] << "," << t[1] << " " << t[2] << "," << t[3] << " "
                                                << t[4] << "," << t[5] << " depth " << depth;
        }
    }
}

TEST(SubdivisionLevels, FindsItsLevelsAtRunTime)
{
    SubdivisionLevels levels({5, 5, 325, 554, 645, 5}, 653, 555);
    EXPECT_FALSE(levels.PictureOf(1).Empty());
    EXPECT_FALSE(levels.PictureOf(10).Empty());
    // Level 11's triangles coincide, and level 13 is settled, but the recursion draws them all
    // without asking.
    const SubdivisionLevels::Picture* eleven = &levels.PictureOf(11);
    const SubdivisionLevels::Picture* twelve = &levels.PictureOf(12);
    const SubdivisionLevels::Picture* thirteen = &levels.PictureOf(13);
    EXPECT_FALSE(levels.LastDistinctLevel());
    EXPECT_FALSE(levels.SettledLevel());

    const SubdivisionLevels::Picture* settled = &levels.PictureOf(14);
    EXPECT_EQ(levels.LastDistinctLevel(), 10);
    EXPECT_EQ(levels.SettledLevel(), 13);
    EXPECT_EQ(settled, thirteen);
    EXPECT_EQ(&levels.PictureOf(INT_MAX), settled);
    EXPECT_EQ(&levels.PictureOf(20), settled);
    EXPECT_NE(twelve, settled);
    EXPECT_EQ(&levels.PictureOf(12), twelve);
    EXPECT_EQ(&levels.PictureOf(11), eleven);

    // A triangle whose corners coincide has settled at its first level, which is drawn for all.
    SubdivisionLevels point({7, 7, 7, 7, 7, 7}, 20, 20);
    EXPECT_EQ(&point.PictureOf(1), &point.PictureOf(1000));
    EXPECT_EQ(point.LastDistinctLevel(), 1);
    EXPECT_EQ(point.SettledLevel(), 1);
}

// Pictures of triangles that reach past the picture's edges, on white with no frame, so that a pixel
// clipped a column or a row off shows: by the shapes and level by level.
TEST(SubdivisionLevels, PicturesCrossingTheEdgesAreClippedExactly)
{
    const std::array<SubdivisionLevels::Triangle, 3> outers {{
        {-30, -20, 700, 100, 300, 600},
        {600, 500, 680, 10, 20, 580},
        {-9, 300, 330, -7, 660, 562},
    }};
    for (const SubdivisionLevels::Triangle& t : outers) {
        const std::int32_t settled = reference::SettledLevel({t[0], t[1], t[2], t[3], t[4], t[5]});
        for (std::int64_t shapeLevels : {64, 0}) {
            SubdivisionLevels levels(t, 653, 555, shapeLevels);
            // The deepest first, found by the shapes or level by level, before the recursion keeps a
            // picture under the settled level.
            for (int depth : {INT_MAX, 1, 7, settled - 2, settled - 1, settled}) {
                gdi::Bitmap expected(653, 555, gdi::White);
                gdi::Canvas canvas(expected);
                reference::Subdivide(canvas, std::min(depth, settled), 0, t[0], t[1], t[2], t[3], t[4], t[5]);
                vcl::TBitmap drawn(653, 555);
                drawn.Canvas()->DrawPixels(levels.PictureOf(depth));
                EXPECT_TRUE(SamePicture(drawn.Pixels(), expected))
                    << "outer " << t[0] << "," << t[1] << " depth " << depth << " shape levels " << shapeLevels;
            }
        }
    }
}

// The way every level is found one after another, for shapes that do not settle soon, draws the same.
TEST(SubdivisionLevels, LevelByLevelDrawsWhatTheShapesDraw)
{
    SubdivisionLevels levelByLevel({5, 5, 325, 554, 645, 5}, 653, 555, 0);
    // The deepest first: the recursion draws levels up to 13, whose pictures would be kept instead.
    for (int depth : {INT_MAX, 14, 13, 12, 11, 10}) {
        gdi::Bitmap expected(653, 555);
        gdi::Canvas canvas(expected);
        reference::Subdivide(canvas, std::min(depth, reference::SettledLevel()), 0, 5, 5, 325, 554, 645, 5);

        vcl::TBitmap target(653, 555);
        target.Canvas()->DrawPixels(levelByLevel.PictureOf(depth));
        EXPECT_TRUE(SamePicture(target.Pixels(), expected)) << "depth " << depth;
    }
    EXPECT_EQ(levelByLevel.SettledLevel(), 13);
}

TEST(SubdivisionLevels, TakesOnlyWholeCoordinatesWithinItsLimit)
{
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, 5));
    const double limit = SubdivisionLevels::CoordinateLimit;
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(-limit, -limit, 5 - limit, 9 - limit, 40 - limit, 3 - limit));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(-limit - 1, 0, -limit, 9, 40 - limit, 3));
    EXPECT_TRUE(SubdivisionLevels::WholeTriangle(0, 0, double(SubdivisionLevels::MaxExtent), 0, 7, 7));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(0, 0, double(SubdivisionLevels::MaxExtent + 1), 0, 7, 7));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5.5, 5, 325, 554, 645, 5));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, 1e12));
    EXPECT_FALSE(SubdivisionLevels::WholeTriangle(5, 5, 325, 554, 645, std::nan("")));
}

}
