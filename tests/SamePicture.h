// SPDX-License-Identifier: MIT
#pragma once

// Whole pictures compared pixel by pixel. Colours are compared without their alpha byte, which a
// screen grab need not carry.

#include "gdi/Bitmap.h"

#include <gtest/gtest.h>

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>

namespace picture_detail {

inline std::string RgbText(gdi::Color color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color & 0xFFFFFFu));
    return text;
}

}

// Succeeds where both pictures have the same size and colours; a failure names the first differing
// pixel, row by row, both its colours and how many pixels differ.
[[nodiscard]] inline testing::AssertionResult SamePicture(const gdi::Bitmap& shown, const gdi::Bitmap& expected)
{
    const int width = shown.Width(), height = shown.Height();
    if (width != expected.Width() || height != expected.Height()) {
        return testing::AssertionFailure()
            << "the picture is " << width << "x" << height << ", not " << expected.Width() << "x" << expected.Height();
    }
    long long differing = 0;
    int firstX = 0, firstY = 0;
    for (int y = 0; y < height; ++y) {
        const gdi::Color* row = shown.ScanLine(y);
        const gdi::Color* expectedRow = expected.ScanLine(y);
        if (std::memcmp(row, expectedRow, std::size_t(width) * sizeof(gdi::Color)) == 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (((row[x] ^ expectedRow[x]) & 0xFFFFFFu) == 0)
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << differing << " of " << (long long)width * height
                                       << " pixels differ, the first at " << firstX << ", " << firstY << ": "
                                       << picture_detail::RgbText(shown.Pixel(firstX, firstY)) << " where "
                                       << picture_detail::RgbText(expected.Pixel(firstX, firstY)) << " was expected";
}

// The width x height pixels of a picture from its point (left, top), all of them inside it.
[[nodiscard]] inline gdi::Bitmap PartOf(const gdi::Bitmap& picture, int left, int top, int width, int height)
{
    assert(left >= 0 && top >= 0 && left + width <= picture.Width() && top + height <= picture.Height());
    gdi::Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(part.ScanLine(y), picture.ScanLine(top + y) + left, std::size_t(width) * sizeof(gdi::Color));
    return part;
}
