// SPDX-License-Identifier: MIT
#pragma once

// The oracle's pictures as bitmaps, to compare what the screen shows with (SamePicture.h), and the
// golden sums of the sizes that have them.

#include "GoldenPictures.h"
#include "Oracle.h"
#include "gdi/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

// The oracle's picture of a depth in a layout.
[[nodiscard]] inline gdi::Bitmap OracleBitmap(std::int64_t depth, const oracle::Layout& layout = oracle::StoredLayout)
{
    const oracle::Picture picture = oracle::Draw(depth, layout);
    gdi::Bitmap bitmap(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x)
            bitmap.SetPixel(x, y, picture.Rgb(x, y));
    }
    return bitmap;
}

// The oracle's picture of a depth in the form's layout whose picture has this size; throws where
// no layout has it.
[[nodiscard]] inline gdi::Bitmap OracleBitmap(std::int64_t depth, int width, int height)
{
    const std::optional<oracle::Layout> layout = oracle::LayoutWithPicture(width, height);
    if (!layout)
        throw std::invalid_argument(
            "no layout of the form has a " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    return OracleBitmap(depth, *layout);
}

// The golden row of a depth for a picture of this size: the stored one's or a scaled layout's, or
// nothing for a size with no golden sums.
[[nodiscard]] inline std::optional<golden::PictureSums> GoldenRow(int width, int height, std::int64_t depth)
{
    if (width == 653 && height == 555)
        return golden::PictureAt(depth);
    for (const golden::ScaledSums* sums : {&golden::Scaled20, &golden::Scaled26}) {
        if (width == sums->width && height == sums->height)
            return golden::ScaledAt(*sums, depth);
    }
    return std::nullopt;
}

// Succeeds where a picture of a size with golden sums has the golden sum of the depth.
[[nodiscard]] inline testing::AssertionResult HasGoldenSum(const gdi::Bitmap& shown, std::int64_t depth)
{
    const std::optional<golden::PictureSums> row = GoldenRow(shown.Width(), shown.Height(), depth);
    if (!row)
        return testing::AssertionFailure()
            << "no golden sums for a " << shown.Width() << "x" << shown.Height() << " picture";
    const std::uint32_t sum
        = golden::Crc32(shown.Width(), shown.Height(), [&](int x, int y) { return shown.Pixel(x, y) & 0xFFFFFFu; });
    if (sum != row->crc32) {
        char sums[64];
        std::snprintf(sums, sizeof sums, "CRC-32 %08x, the golden one of depth %lld is %08x", unsigned(sum),
            static_cast<long long>(depth), unsigned(row->crc32));
        return testing::AssertionFailure() << sums;
    }
    return testing::AssertionSuccess();
}
