// SPDX-License-Identifier: MIT
#include "HeadlessForm.h"
#include "Reference.h"
#include "SamePicture.h"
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

// Holds the form's picture, SubdivideTriangle and SubdivisionLevels to a plain recursion kept as
// the reference. The form tests draw through Redraw, or set TargetDepth and then call
// SubdivideTriangle, which draws at that level, and compare the result with the reference's pixels
// or triangles. The other tests build SubdivisionLevels directly and check its levels, its
// pictures and the coordinates it takes. From the settled level on the picture stays the same, so
// the reference is drawn no deeper than that, even for a depth of INT_MAX.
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
        // TargetDepth keeps the depth that was asked for, although the picture is that of level
        // 13.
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

}
