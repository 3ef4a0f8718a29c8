// SPDX-License-Identifier: MIT
#include "gdi/Bitmap.h"
#include "TableRow.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using table::PrintTo;

struct SizeCase {
    std::string name;
    int width, height;
    int expectedWidth, expectedHeight;
};

class BitmapSize : public testing::TestWithParam<SizeCase> { };

// A new bitmap holds its fill in every pixel, row after row with no padding.
TEST_P(BitmapSize, HoldsItsFillInRowsWithNoPadding)
{
    const SizeCase& c = GetParam();
    const gdi::Bitmap bitmap(c.width, c.height, gdi::Rgb(1, 2, 3));
    ASSERT_EQ(bitmap.Width(), c.expectedWidth);
    ASSERT_EQ(bitmap.Height(), c.expectedHeight);
    for (int y = 0; y < bitmap.Height(); ++y) {
        EXPECT_EQ(bitmap.ScanLine(y), bitmap.ScanLine(0) + std::ptrdiff_t(y) * bitmap.Width());
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(bitmap.Pixel(x, y), gdi::Rgb(1, 2, 3)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Bitmap, BitmapSize,
    testing::Values(SizeCase {"Wide", 7, 3, 7, 3}, SizeCase {"OnePixel", 1, 1, 1, 1}, SizeCase {"NoRows", 5, 0, 5, 0},
        SizeCase {"NegativeWidthCountsAsZero", -4, 3, 0, 3}, SizeCase {"NegativeHeightCountsAsZero", 3, -1, 3, 0}),
    table::RowName());

TEST(Bitmap, ThrowsForASizeThatCannotBeHeld)
{
    EXPECT_THROW(gdi::Bitmap(65536, 65536), std::length_error);
    EXPECT_THROW(gdi::Bitmap(INT_MAX, INT_MAX), std::length_error);
    EXPECT_THROW(gdi::Bitmap(2, INT_MAX), std::length_error);
}

// A pixel written by SetPixel or through its row reads back there and nowhere else.
TEST(Bitmap, APixelWrittenIsReadWhereItWasWritten)
{
    gdi::Bitmap bitmap(4, 3);
    bitmap.SetPixel(3, 0, gdi::Rgb(9, 0, 0));
    bitmap.ScanLine(2)[1] = gdi::Rgb(0, 9, 0);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const gdi::Color expected = x == 3 && y == 0 ? gdi::Rgb(9, 0, 0)
                : x == 1 && y == 2                       ? gdi::Rgb(0, 9, 0)
                                                         : gdi::White;
            EXPECT_EQ(bitmap.Pixel(x, y), expected) << x << "," << y;
        }
    }
    EXPECT_TRUE(bitmap.Contains(3, 2));
    EXPECT_FALSE(bitmap.Contains(4, 2));
    EXPECT_FALSE(bitmap.Contains(3, 3));
    EXPECT_FALSE(bitmap.Contains(-1, 0));
    EXPECT_FALSE(bitmap.Contains(0, -1));
}

// A fill writes exactly its pixels in its colour, whichever way it is written: a colour of four equal
// bytes or not, a block shorter than string stores pay for or longer.
TEST(Bitmap, FillPixelsWritesExactlyItsPixels)
{
    for (const gdi::Color color : {gdi::White, gdi::Black, gdi::Rgb(1, 2, 3), gdi::Rgb(200, 10, 20)}) {
        for (const std::size_t count :
            {std::size_t(0), std::size_t(1), std::size_t(1023), std::size_t(1024), std::size_t(5001)}) {
            std::vector<gdi::Color> pixels(count + 2, gdi::Rgb(7, 7, 7));
            gdi::FillPixels(pixels.data() + 1, count, color);
            EXPECT_EQ(pixels.front(), gdi::Rgb(7, 7, 7)) << count;
            EXPECT_EQ(pixels.back(), gdi::Rgb(7, 7, 7)) << count;
            for (std::size_t i = 1; i <= count; ++i)
                ASSERT_EQ(pixels[i], color) << "pixel " << i << " of " << count;
        }
    }
}

}
