// SPDX-License-Identifier: MIT
#include "SubdivisionLevels.h"
#include "HeadlessForm.h"
#include "Reference.h"
#include "vcl/TBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Path = SubdivisionLevels::Path;

struct PathRow {
    std::int64_t level;
    Path first;
    Path again;
};

// The form's triangle, level by level: the way its first drawing takes, and every drawing after it.
TEST(SubdivisionLevels, EachLevelOfTheFormsTriangleTakesItsPath)
{
    const SubdivisionLevels::Triangle form {5, 5, 325, 554, 645, 5};
    const std::vector<PathRow> byShapes {
        {1, Path::Outlines, Path::Outlines},
        {5, Path::Outlines, Path::Outlines},
        // 243 triangles, the most drawn as outlines every time.
        {6, Path::Outlines, Path::Outlines},
        {7, Path::Outlines, Path::Patterns},
        // 2,187 triangles: outlines first, then the picture.
        {8, Path::Outlines, Path::Patterns},
        {9, Path::Patterns, Path::Patterns},
        {11, Path::Patterns, Path::Patterns},
        // 531,441 triangles, the most found by the recursion.
        {13, Path::Patterns, Path::Patterns},
        {14, Path::Shapes, Path::Shapes},
        {INT_MAX, Path::Shapes, Path::Shapes},
    };
    const auto check = [&](std::int64_t shapeLevels, const std::vector<PathRow>& rows) {
        SubdivisionLevels levels(form, 653, 555, shapeLevels);
        for (const PathRow& row : rows) {
            EXPECT_EQ(levels.PathOf(row.level), row.first) << "level " << row.level << " shape levels " << shapeLevels;
            (void)levels.PictureToDraw(row.level);
            EXPECT_EQ(levels.PathOf(row.level), row.again) << "level " << row.level << " drawn before";
        }
    };
    check(64, byShapes);
    // Where no shape settles within the bound, the deep levels are walked one after another.
    check(0,
        {{7, Path::Outlines, Path::Patterns}, {13, Path::Patterns, Path::Patterns},
            {14, Path::LevelWalk, Path::LevelWalk}, {INT_MAX, Path::LevelWalk, Path::LevelWalk}});

    // A triangle whose corners coincide is its own last distinct level, which every deep level draws.
    SubdivisionLevels point({7, 7, 7, 7, 7, 7}, 20, 20);
    EXPECT_EQ(point.PathOf(INT_MAX), Path::LastDistinctLevel);
    EXPECT_EQ(point.PathOf(7), Path::Outlines);
}

// On a large picture, where putting a picture in writes more pixels than a level's outlines cost,
// the first drawing of a deeper level is its outlines too.
TEST(SubdivisionLevels, ALargePictureDrawsMoreLevelsAsOutlinesFirst)
{
    SubdivisionLevels levels({15, 15, 975, 1662, 1935, 15}, 1959, 1665);
    EXPECT_EQ(levels.PathOf(9), Path::Outlines);
    EXPECT_EQ(levels.PictureToDraw(9), nullptr);
    EXPECT_EQ(levels.PathOf(9), Path::Patterns);
    EXPECT_EQ(levels.PathOf(10), Path::Patterns);
}

// A triangle too large to pack is split into its corners, once or twice, and taken; its levels beyond
// the recursion's are its parts' levels, put into one picture. One that needs a third split is not.
TEST(SubdivisionLevels, TakesTrianglesSplitAtMostTwice)
{
    const double most = 4 * double(SubdivisionLevels::MaxExtent);
    EXPECT_TRUE(SubdivisionLevels::Taken(10, 10, 650, 1108, 1290, 10));
    EXPECT_TRUE(SubdivisionLevels::Taken(-1000, -900, 3000, 10, 40, 2500));
    EXPECT_TRUE(SubdivisionLevels::Taken(0, 0, most, 0, 0, most));
    EXPECT_FALSE(SubdivisionLevels::Taken(0, 0, most + 4, 0, 0, 7));
    EXPECT_FALSE(SubdivisionLevels::Taken(0, 0, 5000, 10, 40, 1500));
    EXPECT_FALSE(SubdivisionLevels::Taken(10.5, 10, 650, 1108, 1290, 10));

    const SubdivisionLevels::Triangle triple {15, 15, 975, 1662, 1935, 15};
    SubdivisionLevels levels(triple, 1959, 1665);
    EXPECT_EQ(levels.PathOf(13), Path::Patterns);
    EXPECT_EQ(levels.PathOf(14), Path::Parts);
    for (int depth : {13, 14, 15, INT_MAX}) {
        gdi::Bitmap expected(1959, 1665, gdi::White);
        gdi::Canvas canvas(expected);
        const std::int32_t settled = reference::SettledLevel({15, 15, 975, 1662, 1935, 15});
        reference::Subdivide(canvas, std::min(depth, settled), 0, 15, 15, 975, 1662, 1935, 15);
        vcl::TBitmap drawn(1959, 1665);
        drawn.Canvas()->DrawPixels(levels.PictureOf(depth));
        EXPECT_TRUE(SamePicture(drawn.Pixels(), expected)) << "depth " << depth;
    }
    EXPECT_EQ(levels.SettledLevel(), 14);

    // A long triangle split twice whose parts have not settled where they are first drawn as parts.
    const SubdivisionLevels::Triangle longest {0, 0, 4088, 100, 2044, 200};
    const std::int32_t settled = reference::SettledLevel({0, 0, 4088, 100, 2044, 200});
    EXPECT_GT(settled, 14);
    SubdivisionLevels split(longest, 4089, 201);
    EXPECT_EQ(split.PathOf(14), Path::Parts);
    for (int depth : {14, settled - 1, settled, INT_MAX}) {
        gdi::Bitmap expected(4089, 201, gdi::White);
        gdi::Canvas canvas(expected);
        reference::Subdivide(canvas, std::min(depth, settled), 0, 0, 0, 4088, 100, 2044, 200);
        vcl::TBitmap drawn(4089, 201);
        drawn.Canvas()->DrawPixels(split.PictureOf(depth));
        EXPECT_TRUE(SamePicture(drawn.Pixels(), expected)) << "long, depth " << depth << " settled " << settled;
    }
}

// Outlines hand out no picture; a picture is handed out from the level's first drawing after them.
TEST(SubdivisionLevels, OutlinesHandOutNoPicture)
{
    SubdivisionLevels levels({5, 5, 325, 554, 645, 5}, 653, 555);
    EXPECT_EQ(levels.PictureToDraw(6), nullptr);
    EXPECT_EQ(levels.PictureToDraw(6), nullptr);
    EXPECT_EQ(levels.PictureToDraw(7), nullptr);
    const SubdivisionLevels::Picture* seven = levels.PictureToDraw(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven, &levels.PictureOf(7));
    EXPECT_EQ(levels.PictureToDraw(8), nullptr);
    EXPECT_EQ(levels.PictureToDraw(8), &levels.PictureOf(8));
    EXPECT_EQ(levels.PictureToDraw(9), &levels.PictureOf(9));
}

// Where some shapes settle within the bound and a later one does not, the picture is walked level by
// level over the spans of the shapes put in before.
TEST(SubdivisionLevels, ShapesSettlingTooLateGiveWayToTheLevelWalk)
{
    for (std::int64_t shapeLevels : {1, 2}) {
        SubdivisionLevels levels({5, 5, 325, 554, 645, 5}, 653, 555, shapeLevels);
        for (int depth : {14, 15, INT_MAX}) {
            EXPECT_EQ(levels.PathOf(depth), Path::LevelWalk) << "shape levels " << shapeLevels;
            gdi::Bitmap expected(653, 555);
            gdi::Canvas canvas(expected);
            reference::Subdivide(canvas, std::min(depth, 13), 0, 5, 5, 325, 554, 645, 5);
            vcl::TBitmap drawn(653, 555);
            drawn.Canvas()->DrawPixels(levels.PictureOf(depth));
            EXPECT_TRUE(SamePicture(drawn.Pixels(), expected)) << "depth " << depth << " shape levels " << shapeLevels;
        }
    }
}

using LevelsForm = HeadlessForm;

// Each way a level is drawn, the first drawing and the ones after it, draws the oracle's picture.
TEST_F(LevelsForm, FirstAndLaterDrawingsOfALevelAreTheOraclesPicture)
{
    ForgetSubdivisionLevels();
    for (int depth : {6, 7, 8, 12}) {
        for (int drawing = 1; drawing <= 3; ++drawing) {
            Redraw(std::to_string(depth));
            EXPECT_TRUE(ShowsPicture(reference::Picture(depth))) << "depth " << depth << " drawing " << drawing;
        }
    }
}

// After forgetting, nothing of what was found is kept: the next drawing is made by an object that has
// kept no pattern, and draws what a first one draws.
TEST_F(LevelsForm, ForgettingForgetsEverything)
{
    ForgetSubdivisionLevels();
    Redraw("9");
    ASSERT_NE(KeptSubdivisionLevels(), nullptr);
    const std::int64_t patterns = KeptSubdivisionLevels()->PatternsKept();
    EXPECT_GT(patterns, 0);
    Redraw("14");
    EXPECT_EQ(KeptSubdivisionLevels()->SettledLevel(), 13);

    ForgetSubdivisionLevels();
    EXPECT_EQ(KeptSubdivisionLevels(), nullptr);
    Redraw("1");
    ASSERT_NE(KeptSubdivisionLevels(), nullptr);
    EXPECT_EQ(KeptSubdivisionLevels()->PatternsKept(), 0);
    EXPECT_FALSE(KeptSubdivisionLevels()->SettledLevel());
    Redraw("9");
    EXPECT_TRUE(ShowsPicture(reference::Picture(9)));
    EXPECT_EQ(KeptSubdivisionLevels()->PatternsKept(), patterns);
}

}
