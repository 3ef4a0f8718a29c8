// SPDX-License-Identifier: MIT
#include "LevelPictures.h"
#include "HeadlessForm.h"
#include "Reference.h"
#include "SamePicture.h"
#include "gdi/Canvas.h"
#include "vcl/Round.h"
#include "vcl/TBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Triangle = LevelPictures::Triangle;

// The pixels the literal recursion lights for a level of the triangle, on white with no frame, so that
// a pixel clipped a column or a row off shows.
gdi::Bitmap Expected(const Triangle& t, int width, int height, std::int64_t level)
{
    gdi::Bitmap expected(width, height, gdi::White);
    gdi::Canvas canvas(expected);
    reference::Subdivide(canvas, std::int32_t(level), 0, t[0], t[1], t[2], t[3], t[4], t[5]);
    return expected;
}

gdi::Bitmap Drawn(const gdi::PixelSet& picture)
{
    vcl::TBitmap drawn(picture.Width(), picture.Height());
    drawn.Canvas()->DrawPixels(picture);
    return drawn.Pixels();
}

std::int32_t SettledLevel(const Triangle& t)
{
    return reference::SettledLevel({t[0], t[1], t[2], t[3], t[4], t[5]});
}

// The cut, over every triangle whose vertices lie in a 3 x 3 box, the box's corner at both parities
// of each coordinate: any other is one of these moved by even numbers of pixels, which moves its
// pixels along. Its corners lie in the box too; so where every such triangle lights the same pixels
// CutLevels + 1 levels under it as CutLevels under it, the pixels n + 1 levels under one are its
// corners' n levels under them, by induction their pixels CutLevels under them, which are its own
// CutLevels + 1 under it: the same at every level beyond.
TEST(Cut, EveryTriangleInAThreePixelBoxLightsTheSamePixelsFromTheCutOn)
{
    int checked = 0;
    int changingLevelBefore = 0;
    for (int left = 2; left <= 3; ++left) {
        for (int top = 2; top <= 3; ++top) {
            for (int v = 0; v < 9 * 9 * 9; ++v) {
                const int a = v % 9, b = v / 9 % 9, c = v / 81;
                const Triangle t {left + a % 3, top + a / 3, left + b % 3, top + b / 3, left + c % 3, top + c / 3};
                ASSERT_TRUE(subdivision::WithinCut(t));
                // Levels counted from t itself at 1: CutLevels under it is level CutLevels + 1.
                const std::int64_t cut = subdivision::CutLevels + 1;
                const gdi::Bitmap atCut = Expected(t, 8, 8, cut);
                EXPECT_TRUE(SamePicture(Expected(t, 8, 8, cut + 1), atCut))
                    << t[0] << "," << t[1] << " " << t[2] << "," << t[3] << " " << t[4] << "," << t[5];
                changingLevelBefore += !SamePicture(Expected(t, 8, 8, cut - 1), atCut);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 4 * 729);
    // The cut comes no sooner: some triangles light other pixels a level before it.
    EXPECT_GT(changingLevelBefore, 0);
}

struct Scale {
    int textHeight;
    std::vector<std::int64_t> levels;
};

// The form's triangle at each scale of its layout, on its scaled picture: every level to past the
// settled one at the stored size, the deepest first so that no picture comes from one found before.
TEST(LevelPictures, TheFormsTriangleAtEveryScaleIsTheLiteralRecursions)
{
    std::vector<std::int64_t> stored {INT_MAX, 30, 20};
    for (std::int64_t level = 15; level >= 1; --level)
        stored.push_back(level);
    for (const Scale& scale : {Scale {13, stored}, Scale {20, {INT_MAX, 1, 7, 8, 9, 12, 13, 14, 15, 30}},
             Scale {26, {1, 8, 9, 13, 14, 15, 16, INT_MAX}}, Scale {39, {9, 15, 16, 17, INT_MAX}}}) {
        const auto scaled = [&](int v) { return vcl::MulDiv(v, scale.textHeight, 13); };
        const Triangle form {scaled(5), scaled(5), scaled(325), scaled(554), scaled(645), scaled(5)};
        const int width = scaled(653), height = scaled(555);
        const std::int32_t settled = SettledLevel(form);
        LevelPictures pictures;
        for (std::int64_t level : scale.levels) {
            const gdi::Bitmap expected = Expected(form, width, height, std::min<std::int64_t>(level, settled));
            EXPECT_TRUE(SamePicture(Drawn(pictures.PictureOf(form, width, height, level)), expected))
                << "text height " << scale.textHeight << " level " << level;
        }
        // The pictures settle no later than the triangles, and at the level from which they no
        // longer change.
        ASSERT_TRUE(pictures.SettledLevel());
        const std::int64_t pictureSettled = *pictures.SettledLevel();
        EXPECT_LE(pictureSettled, settled) << "text height " << scale.textHeight;
        EXPECT_FALSE(SamePicture(
            Expected(form, width, height, pictureSettled - 1), Expected(form, width, height, pictureSettled)))
            << "text height " << scale.textHeight;
        // Past the settled level every level is the settled one's picture, found no other way.
        const gdi::PixelSet* deepest = &pictures.PictureOf(form, width, height, INT_MAX);
        EXPECT_EQ(&pictures.PictureOf(form, width, height, *pictures.SettledLevel()), deepest);
        EXPECT_EQ(&pictures.PictureOf(form, width, height, *pictures.SettledLevel() + 7), deepest);
    }
}

// Outer triangles of every kind, across the picture's edges, off it, a point, as large as taken: the
// deepest level first, then shallow ones, then the levels about the settled one.
TEST(LevelPictures, OtherTrianglesAreClippedExactly)
{
    std::vector<Triangle> outers {
        {-30, -20, 700, 100, 300, 600},
        {600, 500, 680, 10, 20, 580},
        {-9, 300, 330, -7, 660, 562},
        {1, 2, 651, 2, 3, 553},
        {7, 7, 7, 7, 7, 7},
        {640, 3, 652, 9, 647, 554},
        {-2000, -1500, 2000, 2500, 1500, 100},
        {700, 10, 900, 50, 800, 300},
    };
    std::mt19937 random(5);
    std::uniform_int_distribution<int> coordinate(-40, 690);
    for (int i = 0; i < 4; ++i) {
        Triangle t {};
        for (std::int32_t& c : t)
            c = coordinate(random);
        outers.push_back(t);
    }
    for (const Triangle& t : outers) {
        const std::int32_t settled = SettledLevel(t);
        LevelPictures pictures;
        for (std::int64_t level :
            {std::int64_t(INT_MAX), std::int64_t(1), std::int64_t(2), std::int64_t(7), std::int64_t(settled - 2),
                std::int64_t(settled - 1), std::int64_t(settled), std::int64_t(settled + 1)}) {
            if (level < 1)
                continue;
            const gdi::Bitmap expected = Expected(t, 653, 555, std::min<std::int64_t>(level, settled));
            EXPECT_TRUE(SamePicture(Drawn(pictures.PictureOf(t, 653, 555, level)), expected))
                << "outer " << t[0] << "," << t[1] << " " << t[2] << "," << t[3] << " " << t[4] << "," << t[5]
                << " level " << level;
        }
    }
}

TEST(LevelPictures, TakesWholeCoordinatesWithinItsLimits)
{
    EXPECT_TRUE(LevelPictures::Taken(5, 5, 325, 554, 645, 5));
    const double limit = LevelPictures::CoordinateLimit;
    const double most = LevelPictures::MaxExtent;
    EXPECT_TRUE(LevelPictures::Taken(-limit, -limit, 5 - limit, 9 - limit, 40 - limit, 3 - limit));
    EXPECT_FALSE(LevelPictures::Taken(-limit - 1, 0, -limit, 9, 40 - limit, 3));
    EXPECT_TRUE(LevelPictures::Taken(0, 0, most, 0, 7, most));
    EXPECT_FALSE(LevelPictures::Taken(0, 0, most + 1, 0, 7, 7));
    EXPECT_FALSE(LevelPictures::Taken(0, 0, 7, 7, 3, -most - 1));
    EXPECT_FALSE(LevelPictures::Taken(5.5, 5, 325, 554, 645, 5));
    EXPECT_FALSE(LevelPictures::Taken(5, 5, 325, 554, 645, 1e12));
    EXPECT_FALSE(LevelPictures::Taken(5, 5, 325, 554, 645, std::nan("")));
}

// A level of few triangles is drawn as outlines; one of more, up to a bound by the picture's size, as
// outlines the first time and from its picture after; any other from its picture. Each way draws the
// literal recursion's pixels.
TEST(LevelPictures, EachLevelIsDrawnAsOutlinesOrFromItsPicture)
{
    const Triangle form {5, 5, 325, 554, 645, 5};
    const int width = 653, height = 555;
    const std::int64_t most
        = std::max(LevelPictures::FewTriangles, std::int64_t(width) * height / LevelPictures::PixelsPerOutline);
    vcl::TBitmap bitmap(width, height);
    LevelPictures pictures;
    std::int64_t triangles = 1;
    for (std::int64_t level = 1; level <= 12; ++level, triangles *= 3) {
        for (int drawing = 1; drawing <= 2; ++drawing) {
            const bool outlines = triangles <= LevelPictures::FewTriangles || (triangles <= most && drawing == 1);
            EXPECT_EQ(pictures.DrawsOutlines(width, height, level), outlines)
                << "level " << level << " drawing " << drawing;
            bitmap.Canvas()->Brush()->SetColor(vcl::clWhite);
            bitmap.Canvas()->FillRect(0, 0, width, height);
            pictures.Draw(*bitmap.Canvas(), form, level);
            bitmap.Settle();
            EXPECT_TRUE(SamePicture(bitmap.Pixels(), Expected(form, width, height, level)))
                << "level " << level << " drawing " << drawing;
        }
    }
    EXPECT_TRUE(pictures.DrawsOutlines(20, 20, 6));
    EXPECT_FALSE(pictures.DrawsOutlines(20, 20, 7));
    EXPECT_FALSE(pictures.DrawsOutlines(width, height, INT_MAX));
}

using FormPictures = HeadlessForm;

// Each way a level is drawn, the first drawing and the ones after it, draws the oracle's picture.
TEST_F(FormPictures, FirstAndLaterDrawingsOfALevelAreTheOraclesPicture)
{
    for (int depth : {6, 7, 8, 12}) {
        for (int drawing = 1; drawing <= 3; ++drawing) {
            Redraw(std::to_string(depth));
            EXPECT_TRUE(ShowsPicture(reference::Picture(depth))) << "depth " << depth << " drawing " << drawing;
        }
    }
}

// Forgetting drops every picture and shape; the next drawings find them anew and draw what a first
// one draws.
TEST_F(FormPictures, ForgettingForgetsEverything)
{
    Redraw("10");
    Redraw("14");
    EXPECT_GT(Form1->Pictures.Bytes(), 0u);
    const std::optional<std::int64_t> settled = Form1->Pictures.SettledLevel();
    ASSERT_TRUE(settled);
    const std::size_t bytes = Form1->Pictures.Bytes();

    Form1->Pictures.Forget();
    EXPECT_EQ(Form1->Pictures.Bytes(), 0u);
    EXPECT_FALSE(Form1->Pictures.SettledLevel());
    Redraw("1");
    EXPECT_EQ(Form1->Pictures.Bytes(), 0u) << "outlines keep nothing";
    Redraw("10");
    EXPECT_TRUE(ShowsPicture(reference::Picture(10)));
    Redraw("14");
    EXPECT_TRUE(ShowsPicture(reference::Picture(14)));
    EXPECT_EQ(Form1->Pictures.SettledLevel(), settled);
    EXPECT_EQ(Form1->Pictures.Bytes(), bytes);
}

// Whatever is drawn, what is kept stays within its bounds: the pictures' for one outer triangle on a
// picture of 2 MB drawn at many levels, the shapes' for many outer triangles. A vector kept may take
// up to twice what it holds, and the shapes are forgotten only between two triangles.
TEST(LevelPictures, KeepsNoMoreThanItsBounds)
{
    const auto most = [](const auto& drawAll) {
        LevelPictures pictures;
        std::size_t bytes = 0;
        drawAll([&](const Triangle& t, int width, int height, std::int64_t level) {
            (void)pictures.PictureOf(t, width, height, level);
            bytes = std::max(bytes, pictures.Bytes());
        });
        return bytes;
    };
    const std::size_t pictures = most([](const auto& draw) {
        for (std::int64_t level = 7; level <= 30; ++level)
            draw(Triangle {30, 30, 1950, 3324, 3870, 30}, 4000, 4000, level);
        draw(Triangle {30, 30, 1950, 3324, 3870, 30}, 4000, 4000, INT_MAX);
    });
    EXPECT_LE(pictures, LevelPictures::MostPictureBytes + (std::size_t(1) << 20));
    std::mt19937 random(22);
    const std::size_t shapes = most([&](const auto& draw) {
        std::uniform_int_distribution<int> coordinate(-100, 2100);
        for (int i = 0; i < 1000; ++i) {
            Triangle t {};
            for (std::int32_t& c : t)
                c = coordinate(random);
            draw(t, 2000, 2000, INT_MAX);
        }
    });
    EXPECT_LE(shapes, 2 * LevelPictures::MostShapeBytes + std::size_t(2000) * 2000 / 8);
    EXPECT_GT(shapes, LevelPictures::MostShapeBytes / 2) << "the shapes come near their bound, so that it is tried";
}

}
