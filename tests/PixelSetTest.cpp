// SPDX-License-Identifier: MIT
#include "gdi/PixelSet.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Checks the canvas and the pixel set by reaching the same picture in two ways and comparing every
// pixel. The canvas tests draw on one bitmap after a clearing or a whole fill, and on a second
// whose starting pixels were put in directly; both then get the same drawing calls. The pixel set
// tests compare membership with what a canvas lights, or with bits read straight from the pattern.
// Random cases come from fixed seeds, so a run can be repeated.
constexpr gdi::Color Brush = gdi::Rgb(1, 2, 3);
constexpr gdi::Color Pen = gdi::Rgb(200, 10, 20);

// The first pixel at which two bitmaps of one size differ.
testing::AssertionResult SamePixels(const gdi::Bitmap& drawn, const gdi::Bitmap& expected)
{
    int differing = 0;
    std::string first;
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            // The count goes up only at a differing pixel, because && skips its right side
            // otherwise; the position is kept when the count was still 0, so it is the topmost,
            // then leftmost, difference.
            if (drawn.Pixel(x, y) != expected.Pixel(x, y) && differing++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}

// A set with pixels on the frame, inside, and in the last, partly used word.
gdi::PixelSet SomePixels(int width, int height)
{
    gdi::PixelSet pixels(width, height);
    // Both diagonals end just outside the picture, since a line leaves its end unlit. On a width
    // of 1 the spans below start at -2 and at 1, so the set has to clip them.
    pixels.AddLine(0, 0, width, height);
    pixels.AddLine(width - 1, 0, -1, height);
    pixels.AddSpan(height - 1, width - 3, width - 1);
    pixels.AddSpan(height / 2, 1, width / 2);
    return pixels;
}

// A drawing step that runs twice, on the canvas under test and on the reference, so it must depend
// on nothing but the canvas it is given.
struct Next {
    std::string name;
    std::function<void(gdi::Canvas&)> draw;
};

}

// The canvas writes a clearing of the whole bitmap with what is drawn next. Whatever comes next, the
// pixels are those of a clearing written at once: a bitmap whose frame and inside are put in pixel by
// pixel, drawn on alike.
TEST(Canvas, AClearingOfTheWholeBitmapShowsHoweverItIsReadOrDrawnOn)
{
    const std::vector<Next> nexts {
        {"nothing", [](gdi::Canvas&) {}},
        {"a line", [](gdi::Canvas& c) { c.MoveTo(-3, 2), c.LineTo(40, 5); }},
        {"a short line", [](gdi::Canvas& c) { c.MoveTo(3, 3), c.LineTo(4, 5); }},
        {"a span", [](gdi::Canvas& c) { c.DrawSpan(2, -1, 4); }},
        {"a part filled", [](gdi::Canvas& c) { c.FillRect(2, 1, 5, 9); }},
        {"a set of pixels", [](gdi::Canvas& c) { c.DrawPixels(SomePixels(c.Target().Width(), c.Target().Height())); }},
        {"a second clearing",
            [](gdi::Canvas& c) {
                // White differs from the first clearing's brush, so remains of that clearing would
                // show.
                c.SetBrush({gdi::White});
                c.Rectangle(0, 0, c.Target().Width(), c.Target().Height());
                c.DrawPixels(SomePixels(c.Target().Width(), c.Target().Height()));
            }},
    };
    // Only 13 x 7 has an inside, 11 x 5 = 55 pixels; the other sizes are at most two pixels high
    // or wide, so they are all frame.
    for (const auto& [width, height] : std::vector<std::pair<int, int>> {{13, 7}, {64, 2}, {2, 2}, {1, 1}, {9, 1}}) {
        for (const Next& next : nexts) {
            // The starting grey is neither brush nor pen, so a pixel the clearing misses stands
            // out.
            gdi::Bitmap drawn(width, height, gdi::Rgb(7, 7, 7));
            gdi::Canvas canvas(drawn);
            canvas.SetBrush({Brush});
            canvas.SetPen({Pen});
            canvas.Rectangle(0, 0, width, height);
            next.draw(canvas);

            gdi::Bitmap expected(width, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const bool frame = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                    expected.SetPixel(x, y, frame ? Pen : Brush);
                }
            }
            // This canvas starts on finished pixels with no clearing of its own; only the "second
            // clearing" step makes one here.
            gdi::Canvas reference(expected);
            reference.SetBrush({Brush});
            reference.SetPen({Pen});
            next.draw(reference);
            EXPECT_TRUE(SamePixels(drawn, expected)) << next.name << " on " << width << " x " << height;
        }
    }
}

TEST(Canvas, FillingTheWholeBitmapLeavesNoFrame)
{
    gdi::Bitmap drawn(11, 6, gdi::Black);
    gdi::Canvas canvas(drawn);
    canvas.SetBrush({Brush});
    canvas.SetPen({Pen});
    // The rectangle reaches past the left and right edges, so it covers the whole 11 x 6 bitmap
    // only once clipped. The pen is set, yet the edge pixels must come out in the brush colour.
    canvas.FillRect(-5, 0, 20, 6);
    canvas.DrawPixels(SomePixels(11, 6));

    gdi::Bitmap expected(11, 6, Brush);
    gdi::Canvas reference(expected);
    reference.SetPen({Pen});
    reference.DrawPixels(SomePixels(11, 6));
    EXPECT_TRUE(SamePixels(drawn, expected));
}

// A set's lines and spans are the pixels the canvas lights, clipped alike, in any part of a word.
TEST(PixelSet, HoldsThePixelsTheCanvasLights)
{
    std::mt19937 random(22);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 2000; ++i) {
        const int width = within(1, 20), height = within(1, 12);
        // Even rounds draw short lines, odd rounds lines that can cross the whole picture, which
        // is at most 20 x 12. Ends may fall outside, and a line may have no length.
        const int reach = i % 2 == 0 ? 2 : 30;
        const int x0 = within(-3, width + 2), y0 = within(-3, height + 2);
        const int x1 = x0 + within(-reach, reach), y1 = y0 + within(-reach, reach);
        // The row may lie one above or below the picture. The second end is never left of the
        // first, but may equal it.
        const int spanY = within(-1, height), spanX0 = within(-3, width), spanX1 = spanX0 + within(0, 25);

        gdi::PixelSet pixels(width, height);
        pixels.AddLine(x0, y0, x1, y1);
        pixels.AddSpan(spanY, spanX0, spanX1);
        gdi::Bitmap bitmap(width, height);
        gdi::Canvas canvas(bitmap);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        canvas.DrawSpan(spanY, spanX0, spanX1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Black counts as lit, so this relies on a new canvas drawing in black and a new
                // bitmap holding another colour.
                ASSERT_EQ(pixels.Contains(x, y), bitmap.Pixel(x, y) == gdi::Black)
                    << x0 << "," << y0 << " to " << x1 << "," << y1 << ", span " << spanY << ": " << spanX0 << " to "
                    << spanX1 << " on " << width << " x " << height << ", pixel " << x << "," << y;
            }
        }
        // Just left of the first row and just right of the last: positions that a plain row-by-row
        // index would take for another pixel or run past the end with.
        ASSERT_FALSE(pixels.Contains(-1, 0));
        ASSERT_FALSE(pixels.Contains(width, height - 1));
    }
}

// Rows of a pattern land on the pixels they name, whatever bit of a word they start at.
TEST(PixelSet, RowsLandWhereTheyAreAdded)
{
    std::mt19937_64 random(7);
    for (int i = 0; i < 300; ++i) {
        const int width = 32 + int(random() % 70), height = 3 + int(random() % 5);
        // The 32 x 3 pattern always fits: x is at most width - 32 and y at most height - 3. At
        // width 32, x can only be 0. Clipping is not covered here.
        const int x = int(random() % std::uint64_t(width - 31)), y = int(random() % std::uint64_t(height - 2));
        // The second row always has bit 31 set, so the pattern's last column is tested each time;
        // the third leaves its upper 24 bits empty.
        const std::array<std::uint32_t, 3> rows {std::uint32_t(random()),
            std::uint32_t(random()) | (std::uint32_t(1) << 31), std::uint32_t(random() & 0xFF)};
        gdi::PixelSet pixels(width, height);
        pixels.AddRows(x, y, rows.data(), 3);
        for (int py = 0; py < height; ++py) {
            for (int px = 0; px < width; ++px) {
                const int r = py - y, bit = px - x;
                // Bit 0 is the leftmost pixel: with x = 5, pixel 7 reads bit 2. The range checks
                // come first because they guard the array index and a shift by a negative count or
                // by 32 and more, which is undefined.
                const bool expected = r >= 0 && r < 3 && bit >= 0 && bit < 32 && ((rows[std::size_t(r)] >> bit) & 1);
                ASSERT_EQ(pixels.Contains(px, py), expected) << "row " << r << " from " << x << " on " << width;
            }
        }
    }
}
