// SPDX-License-Identifier: MIT
#include "gdi/PixelSet.h"
#include "SomePixels.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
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

}

class Expansion : public testing::TestWithParam<gdi::PixelSet::Instructions> { };

// A set written as pixels, pen where it holds one and inside elsewhere, by each kind of instructions
// where the processor runs it: runs of words with no pixel, full words, words with pixels in a byte or
// two, and the last word partly used.
TEST_P(Expansion, WritesThePenWhereTheSetHoldsAPixelAndTheInsideElsewhere)
{
    if (!gdi::PixelSet::Runs(GetParam()))
        GTEST_SKIP() << "the processor does not run these instructions";
    constexpr int Width = 200, Height = 11;
    gdi::PixelSet pixels = SomePixels(Width, Height);
    pixels.AddLine(0, 4, Width, 4);
    pixels.AddLine(0, 5, Width, 5);
    pixels.AddLine(3, 7, 4, 7);
    gdi::Bitmap bitmap(Width, Height, gdi::Rgb(7, 7, 7));
    pixels.Expand(bitmap.ScanLine(0), Pen, Brush, GetParam());
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), pixels.Contains(x, y) ? Pen : Brush) << "pixel " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(PixelSet, Expansion,
    testing::Values(
        gdi::PixelSet::Instructions::Fastest, gdi::PixelSet::Instructions::Plain, gdi::PixelSet::Instructions::Avx2),
    [](const testing::TestParamInfo<gdi::PixelSet::Instructions>& info) {
        switch (info.param) {
        case gdi::PixelSet::Instructions::Fastest: return std::string("Fastest");
        case gdi::PixelSet::Instructions::Plain: return std::string("Plain");
        case gdi::PixelSet::Instructions::Avx2: return std::string("Avx2");
        }
        return std::string();
    });

// A set's lines are the pixels the canvas lights, clipped alike, in any part of a word.
TEST(PixelSet, HoldsThePixelsTheCanvasLights)
{
    std::mt19937 random(22);
    const auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 2000; ++i) {
        const int width = within(1, 20), height = within(1, 12);
        const int reach = i % 2 == 0 ? 2 : 30;
        const int x0 = within(-3, width + 2), y0 = within(-3, height + 2);
        const int x1 = x0 + within(-reach, reach), y1 = y0 + within(-reach, reach);

        gdi::PixelSet pixels(width, height);
        pixels.AddLine(x0, y0, x1, y1);
        gdi::Bitmap bitmap(width, height);
        gdi::Canvas canvas(bitmap);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(pixels.Contains(x, y), bitmap.Pixel(x, y) == gdi::Black)
                    << x0 << "," << y0 << " to " << x1 << "," << y1 << " on " << width << " x " << height << ", pixel "
                    << x << "," << y;
            }
        }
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
