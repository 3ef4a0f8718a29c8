// SPDX-License-Identifier: MIT
#include "gdi/Canvas.h"
#include "LineModel.h"
#include "SamePicture.h"
#include "TableRow.h"
#include "gdi/Bitmap.h"
#include "gdi/PixelSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using table::PrintTo;

// Checks pixel for pixel what gdi::Canvas writes into a gdi::Bitmap, and when it reports a change.
// The drawings are small bitmaps for the most part, compared as sets of coordinates or as whole
// pictures with hand-written sets, an exact model or a second drawing made by another route. Line
// and BlackPixels carry the comparisons of single lines, and SamePicture those of whole bitmaps.
// The random tests start from fixed seeds, so a failing case comes back on the next run.
constexpr gdi::Color Brush = gdi::Rgb(1, 2, 3);
constexpr gdi::Color Pen = gdi::Rgb(200, 10, 20);

using Pixels = model::Pixels;

// Gathers the coordinates of the pixels with exactly this colour, so that two drawings can be
// compared without regard to the order in which their pixels were lit.
Pixels PixelsOf(const gdi::Bitmap& bitmap, gdi::Color color)
{
    Pixels found;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) == color)
                found.insert({x, y});
        }
    }
    return found;
}

// The black pixels of a bitmap that holds nothing but black and white.
Pixels BlackPixels(const gdi::Bitmap& bitmap)
{
    // The two counts must add up to the bitmap's area, 100 for 10 x 10, so a pixel of a third
    // colour fails here instead of being passed over.
    EXPECT_EQ(PixelsOf(bitmap, gdi::Black).size() + PixelsOf(bitmap, gdi::White).size(),
        std::size_t(bitmap.Width()) * std::size_t(bitmap.Height()));
    return PixelsOf(bitmap, gdi::Black);
}

// Draws one line on a fresh white bitmap with the default black pen and returns what it lit. The
// pen must stand at the given end even where that lies outside the bitmap, because a following
// LineTo would start from there.
Pixels Line(int x0, int y0, int x1, int y1, int width = 10, int height = 10)
{
    gdi::Bitmap bitmap(width, height);
    gdi::Canvas canvas(bitmap);
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
    EXPECT_EQ(canvas.PenPosition(), (gdi::Point {x1, y1}));
    return BlackPixels(bitmap);
}

// One line and the exact pixels it must light. The start pixel belongs to the line and the end
// pixel does not: from x 1 to x 5 the columns 1 to 4 are lit, and a line of no length lights
// nothing.
struct LineCase {
    std::string name;
    int x0, y0, x1, y1;
    Pixels expected;
};

class LineRule : public testing::TestWithParam<LineCase> { };

// The sets must be equal, so a missing pixel fails as an extra one does. For the line from 0,0 to
// 5,2 the ideal heights at x 1 to 4 are 0.4, 0.8, 1.2 and 1.6, which gives the rows 0, 1, 1 and 2.
TEST_P(LineRule, LightsExactlyTheNearestPixels)
{
    const LineCase& c = GetParam();
    EXPECT_EQ(Line(c.x0, c.y0, c.x1, c.y1), c.expected);
}

// One row per octant and the special cases. In the tie rows the ideal line passes exactly halfway
// between two pixels: the upper one wins in a flat line, the left one in a steep line.
INSTANTIATE_TEST_SUITE_P(Canvas, LineRule,
    testing::Values(LineCase {"ZeroLength", 3, 3, 3, 3, {}}, LineCase {"OnePixelRight", 3, 3, 4, 3, {{3, 3}}},
        LineCase {"OnePixelDiagonal", 3, 3, 2, 2, {{3, 3}}},
        LineCase {"Horizontal", 1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        LineCase {"HorizontalLeft", 5, 2, 1, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
        LineCase {"Vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}}},
        LineCase {"VerticalUp", 2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}}},
        LineCase {"Diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        LineCase {"AntiDiagonal", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        LineCase {"FlatRightDown", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LineCase {"FlatRightUp", 0, 4, 5, 2, {{0, 4}, {1, 4}, {2, 3}, {3, 3}, {4, 2}}},
        LineCase {"FlatLeftDown", 5, 0, 0, 2, {{5, 0}, {4, 0}, {3, 1}, {2, 1}, {1, 2}}},
        LineCase {"FlatLeftUp", 5, 4, 0, 2, {{5, 4}, {4, 4}, {3, 3}, {2, 3}, {1, 2}}},
        LineCase {"SteepDownRight", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        LineCase {"SteepDownLeft", 4, 0, 2, 5, {{4, 0}, {4, 1}, {3, 2}, {3, 3}, {2, 4}}},
        LineCase {"SteepUpRight", 0, 5, 2, 0, {{0, 5}, {0, 4}, {1, 3}, {1, 2}, {2, 1}}},
        LineCase {"SteepUpLeft", 4, 5, 2, 0, {{4, 5}, {4, 4}, {3, 3}, {3, 2}, {2, 1}}},
        LineCase {"FlatTieGoesUp", 0, 0, 2, 1, {{0, 0}, {1, 0}}},
        LineCase {"FlatTieGoesUpFromTheOtherEnd", 2, 1, 0, 0, {{2, 1}, {1, 0}}},
        LineCase {"FlatTieRisingGoesUp", 0, 1, 2, 0, {{0, 1}, {1, 0}}},
        LineCase {"SteepTieGoesLeft", 0, 0, 1, 2, {{0, 0}, {0, 1}}},
        LineCase {"SteepTieGoesLeftFromTheOtherEnd", 1, 2, 0, 0, {{1, 2}, {0, 1}}},
        LineCase {"SteepTieLeaningLeftGoesLeft", 1, 0, 0, 2, {{1, 0}, {0, 1}}},
        LineCase {"StartsOutsideLeft", -3, 1, 3, 1, {{0, 1}, {1, 1}, {2, 1}}},
        LineCase {"EndsOutsideBelow", 1, 8, 1, 14, {{1, 8}, {1, 9}}}, LineCase {"EntirelyOutside", -5, -5, -1, -9, {}}),
    table::RowName());

// A tie goes up or left whichever way the line runs, so both directions must choose the same
// pixels and differ only in the end each leaves out. Coordinates from -4 to 16 on a 12 x 12 bitmap
// bring in clipped lines as well.
TEST(Canvas, ReversedLineLightsTheSamePixelsButForItsEnds)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-4, 16);
    for (int i = 0; i < 2000; ++i) {
        const int x0 = coordinate(random), y0 = coordinate(random);
        const int x1 = coordinate(random), y1 = coordinate(random);
        Pixels forward = Line(x0, y0, x1, y1, 12, 12);
        Pixels backward = Line(x1, y1, x0, y0, 12, 12);
        const auto inside = [](int x, int y) { return x >= 0 && y >= 0 && x < 12 && y < 12; };
        // Each line gets its own missing end back. An end outside the bitmap is not added: the
        // opposite line starts there, but clipping drops that pixel, and adding it would make the
        // sets differ.
        if ((x0 != x1 || y0 != y1) && inside(x1, y1))
            forward.insert({x1, y1});
        if ((x0 != x1 || y0 != y1) && inside(x0, y0))
            backward.insert({x0, y0});
        ASSERT_EQ(forward, backward) << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

// The ends lie up to 2^32 - 1 apart, more than a 32-bit int holds, so a difference taken in plain
// int would overflow. The pixels inside must be those of the whole line's course, not those of a
// shorter line between rounded clipping points.
TEST(Canvas, LinesFromFarOutsideAreClippedExactly)
{
#ifndef SIERPINSKI_HAS_LINE_MODEL
    GTEST_SKIP() << "the exact model needs a 128-bit integer";
#else
    const std::vector<std::vector<int>> segments {
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, INT_MIN, INT_MAX},
        {INT_MIN, 3, INT_MAX, 4},
        {INT_MIN, 5, 5, 5},
        {5, INT_MAX, 6, INT_MIN},
        {-1000000000, -999999999, 1000000000, 1000000003},
        {INT_MIN, INT_MAX, 2, 3},
        {4, 4, INT_MAX, INT_MIN + 7},
    };
    for (const auto& s : segments) {
        const Pixels expected = model::LinePixels(s[0], s[1], s[2], s[3], 0, 0, 9, 7);
        EXPECT_EQ(Line(s[0], s[1], s[2], s[3], 9, 7), expected) << s[0] << "," << s[1] << " to " << s[2] << "," << s[3];
    }
    // The comparisons above would also pass if model and canvas both lit nothing, so the line
    // along the diagonal must leave some pixels.
    EXPECT_FALSE(Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 9, 7).empty());
#endif
}

// Random lines against the model: short ones from the bitmap's interior, longer ones inside it, and
// lines that leave it.
TEST(Canvas, RandomLinesLightTheModelsPixels)
{
#ifdef SIERPINSKI_HAS_LINE_MODEL
    std::mt19937 random(2024);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    struct Kind {
        const char* name;
        int reach, spread;
    };
    // Without spread the starts lie in columns 2 to 45 and rows 2 to 29, so a reach of 2 stays
    // inside 48 x 32 by itself, while a reach of 40 needs the clamp to stay inside. A spread of 30
    // moves the clamp's bounds out and lets the ends leave the bitmap by up to 30 pixels.
    for (const Kind& kind :
        {Kind {"short from the interior", 2, 0}, Kind {"inside", 40, 0}, Kind {"leaving", 40, 30}}) {
        for (int i = 0; i < 700; ++i) {
            const int x0 = within(2 - kind.spread, 45 + kind.spread);
            const int y0 = within(2 - kind.spread, 29 + kind.spread);
            const int x1 = std::clamp(x0 + within(-kind.reach, kind.reach), -kind.spread, 47 + kind.spread);
            const int y1 = std::clamp(y0 + within(-kind.reach, kind.reach), -kind.spread, 31 + kind.spread);
            ASSERT_EQ(Line(x0, y0, x1, y1, 48, 32), model::LinePixels(x0, y0, x1, y1, 0, 0, 48, 32))
                << kind.name << ": " << x0 << "," << y0 << " to " << x1 << "," << y1;
        }
    }
#else
    GTEST_SKIP() << "the model needs a 128-bit integer";
#endif
}

// A polyline's lines light what MoveTo and LineTo light for each, clipped alike, on a clearing that is
// owed or on pixels already drawn; it reports one change and leaves the pen where it was.
TEST(Canvas, PolylineLightsWhatEachOfItsLinesLights)
{
    std::mt19937 random(31);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 1500; ++i) {
        const int width = within(1, 40), height = within(1, 30);
        std::vector<gdi::Point> points(std::size_t(within(0, 5)));
        for (gdi::Point& point : points) {
            // Mostly inside, some on the edges, some outside and some far away.
            const int spread = i % 10 == 0 ? 5000 : 6;
            point = {within(-spread, width - 1 + spread), within(-spread, height - 1 + spread)};
            if (i % 3 == 0)
                point = {within(0, width - 1), within(0, height - 1)};
        }
        if (points.size() > 2 && i % 7 == 0)
            points[2] = points[1];
        const bool cleared = i % 2 == 0;
        const auto draw = [&](const std::function<void(gdi::Canvas&)>& lines) {
            gdi::Bitmap bitmap(width, height, gdi::Rgb(7, 7, 7));
            gdi::Canvas canvas(bitmap);
            canvas.SetPen({Pen});
            canvas.SetBrush({Brush});
            if (cleared)
                canvas.Rectangle(0, 0, width, height);
            lines(canvas);
            canvas.Settle();
            return bitmap;
        };
        gdi::Point pen;
        int changes = 0;
        const gdi::Bitmap drawn = draw([&](gdi::Canvas& canvas) {
            canvas.MoveTo(-40, 17);
            canvas.SetChangeHandler([&] { ++changes; });
            canvas.MarkChangesSeen();
            canvas.Polyline(points);
            pen = canvas.PenPosition();
        });
        const gdi::Bitmap expected = draw([&](gdi::Canvas& canvas) {
            for (std::size_t p = 1; p < points.size(); ++p) {
                canvas.MoveTo(points[p - 1].x, points[p - 1].y);
                canvas.LineTo(points[p].x, points[p].y);
            }
        });
        std::ostringstream path;
        for (const gdi::Point& point : points)
            path << " " << point.x << "," << point.y;
        ASSERT_TRUE(SamePicture(drawn, expected)) << path.str() << " on " << width << " x " << height;
        ASSERT_EQ(pen, (gdi::Point {-40, 17})) << path.str();
        ASSERT_EQ(changes, points.size() >= 2 ? 1 : 0) << path.str();
    }
}

// Every slope of lines inside the bitmap, short and up to 1057 pixels long, in every direction, against
// the nearest pixel worked out by a division.
TEST(Canvas, LinesInsideAreExactAtEverySlope)
{
    constexpr int Side = 1058;
    gdi::Bitmap bitmap(Side, Side);
    gdi::Canvas canvas(bitmap);
    // The nearest whole number to n / d, d > 0, a half going down.
    const auto nearest = [](long long n, long long d) {
        const long long numerator = 2 * n - d, denominator = 2 * d;
        return numerator > 0 ? (numerator + denominator - 1) / denominator : -(-numerator / denominator);
    };
    long long lines = 0;
    for (const int length : {1, 2, 5, 31, 32, 1023, 1024, 1025, 1057}) {
        for (int minor = 0; minor <= length; ++minor) {
            for (int direction = 0; direction < 8; ++direction) {
                const bool flat = direction & 1;
                const int majorStep = direction & 2 ? -1 : 1;
                const int minorStep = direction & 4 ? -1 : 1;
                const int majorFrom = majorStep > 0 ? 0 : length;
                const int minorFrom = minorStep > 0 ? 0 : minor;
                if (!flat && minor == length)
                    continue;
                const auto pixel = [&](int major, int across) {
                    return flat ? gdi::Point {major, across} : gdi::Point {across, major};
                };
                const std::array<gdi::Point, 2> ends {
                    pixel(majorFrom, minorFrom), pixel(majorFrom + majorStep * length, minorFrom + minorStep * minor)};
                canvas.SetPen({gdi::Black});
                canvas.Polyline(ends);
                for (int t = 0; t < length; ++t) {
                    const gdi::Point lit = pixel(majorFrom + majorStep * t,
                        int(minorFrom + nearest(static_cast<long long>(t) * minorStep * minor, length)));
                    ASSERT_EQ(bitmap.Pixel(lit.x, lit.y), gdi::Black)
                        << "step " << t << " from " << ends[0].x << "," << ends[0].y << " to " << ends[1].x << ","
                        << ends[1].y;
                    canvas.Unlisted().SetPixel(lit.x, lit.y, gdi::White);
                }
                ++lines;
            }
        }
    }
    EXPECT_GT(lines, 32000);
    EXPECT_TRUE(SamePicture(bitmap, gdi::Bitmap(Side, Side))) << "a line lit a pixel off its course";
}

TEST(Canvas, RectangleFramesWithThePenAndFillsWithTheBrush)
{
    gdi::Bitmap bitmap(653, 555, gdi::Rgb(1, 2, 3));
    gdi::Canvas canvas(bitmap);
    canvas.Rectangle(0, 0, 653, 555);
    canvas.Settle();
    gdi::Bitmap framed(653, 555, gdi::White);
    for (int x = 0; x < 653; ++x) {
        framed.SetPixel(x, 0, gdi::Black);
        framed.SetPixel(x, 554, gdi::Black);
    }
    for (int y = 0; y < 555; ++y) {
        framed.SetPixel(0, y, gdi::Black);
        framed.SetPixel(652, y, gdi::Black);
    }
    EXPECT_TRUE(SamePicture(bitmap, framed));
}

TEST(Canvas, RectangleOrdersCornersAndClips)
{
    gdi::Bitmap swapped(6, 5);
    gdi::Canvas canvas(swapped);
    canvas.SetBrush({gdi::Rgb(9, 9, 9)});
    // Corners given in reverse are put in order, and the larger ones stay exclusive: the rectangle
    // covers columns and rows 1 to 3, which leaves one inner pixel at 2,2.
    canvas.Rectangle(4, 4, 1, 1);
    EXPECT_EQ(PixelsOf(swapped, gdi::Black), (Pixels {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(PixelsOf(swapped, gdi::Rgb(9, 9, 9)), (Pixels {{2, 2}}));

    gdi::Bitmap clipped(4, 4);
    gdi::Canvas far(clipped);
    // The left, right and top edges lie outside, so of the frame only the bottom row, y = 1, is
    // seen. The width from INT_MIN to INT_MAX does not fit an int, so clipping must not depend on
    // it.
    far.Rectangle(INT_MIN, -1, INT_MAX, 2);
    EXPECT_EQ(BlackPixels(far.Target()), (Pixels {{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

// A change is reported once and then held until MarkChangesSeen, so a burst of calls makes one
// report. The count is 1 after the first LineTo, stays there for two more calls and rises by one
// for each of the four drawings, to 5.
TEST(Canvas, DrawingCallsReportChangesUntilTheyAreSeen)
{
    gdi::Bitmap bitmap(5, 5);
    gdi::Canvas canvas(bitmap);
    int changes = 0;
    canvas.SetChangeHandler([&] { ++changes; });

    canvas.MoveTo(1, 1);
    canvas.Refresh();
    EXPECT_EQ(changes, 0) << "neither moving the pen nor a refresh draws";
    canvas.LineTo(4, 1);
    EXPECT_EQ(changes, 1);
    canvas.LineTo(4, 1);
    canvas.Rectangle(0, 0, 2, 2);
    EXPECT_EQ(changes, 1) << "the first change is not seen yet";

    // The first line ends where the pen already stands and lights nothing, yet it must be
    // reported: the call counts as a change, not the pixels it lights.
    const std::vector<std::function<void()>> drawings {
        [&] { canvas.LineTo(4, 1); },
        [&] { canvas.LineTo(400, -7); },
        [&] { canvas.Rectangle(0, 0, 2, 2); },
        [&] { canvas.FillRect(3, 3, 5, 5); },
    };
    for (const auto& draw : drawings) {
        canvas.MarkChangesSeen();
        draw();
    }
    EXPECT_EQ(changes, 5) << "each call after the changes were seen reports again";
}

// The program refreshes the canvas between the triangles it draws: the pen, the brush and the pen
// position set before a refresh draw on after it, as if there had been none.
TEST(Canvas, RefreshKeepsThePenTheBrushAndThePenPosition)
{
    // Runs one fixed drawing and calls between after each change of state and each figure. Passing
    // Refresh and then an empty function gives two pictures that must be the same.
    const auto draw = [](const std::function<void(gdi::Canvas&)>& between) {
        gdi::Bitmap bitmap(9, 9);
        gdi::Canvas canvas(bitmap);
        canvas.SetPen({gdi::Rgb(200, 0, 0)});
        between(canvas);
        canvas.SetBrush({gdi::Rgb(0, 0, 200)});
        between(canvas);
        canvas.Rectangle(1, 1, 5, 5);
        between(canvas);
        canvas.MoveTo(8, 0);
        between(canvas);
        canvas.LineTo(2, 8);
        between(canvas);
        canvas.LineTo(8, 8);
        EXPECT_EQ(canvas.PenPosition(), (gdi::Point {8, 8}));
        return bitmap;
    };
    const gdi::Bitmap refreshed = draw([](gdi::Canvas& canvas) { canvas.Refresh(); });
    EXPECT_TRUE(SamePicture(refreshed, draw([](gdi::Canvas&) {})));
    // Two pictures that had both lost their colours would still be equal, so one brush pixel and
    // the line's first pixel are checked by value.
    EXPECT_EQ(refreshed.Pixel(2, 2), gdi::Rgb(0, 0, 200)) << "the brush fills";
    EXPECT_EQ(refreshed.Pixel(8, 0), gdi::Rgb(200, 0, 0)) << "the pen draws from where it was moved";
}

}
