// SPDX-License-Identifier: MIT
#pragma once

// The oracle's pictures as bitmaps, to compare what the screen shows with (SamePicture.h), and the
// golden sums of the stored size.

#include "GoldenPictures.h"
#include "Oracle.h"
#include "gdi/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

// The oracle's picture of a depth on a picture of this size.
[[nodiscard]] inline gdi::Bitmap OracleBitmap(std::int64_t depth, int width = 653, int height = 555)
{
    const oracle::Picture picture = oracle::Draw(depth, width, height);
    gdi::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.SetPixel(x, y, picture.Rgb(x, y));
    }
    return bitmap;
}

// Succeeds where a picture of the stored size has the golden sum of the depth.
[[nodiscard]] inline testing::AssertionResult HasGoldenSum(const gdi::Bitmap& shown, std::int64_t depth)
{
    if (shown.Width() != 653 || shown.Height() != 555)
        return testing::AssertionFailure() << "the picture is " << shown.Width() << "x" << shown.Height();
    const std::uint32_t sum = golden::Crc32(653, 555, [&](int x, int y) { return shown.Pixel(x, y) & 0xFFFFFFu; });
    if (sum != golden::PictureAt(depth).crc32) {
        char sums[64];
        std::snprintf(sums, sizeof sums, "CRC-32 %08x, the golden one of depth %lld is %08x", unsigned(sum),
            static_cast<long long>(depth), unsigned(golden::PictureAt(depth).crc32));
        return testing::AssertionFailure() << sums;
    }
    return testing::AssertionSuccess();
}
