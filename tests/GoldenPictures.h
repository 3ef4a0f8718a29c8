// SPDX-License-Identifier: MIT
#pragma once

// The form's picture at each depth, at its stored size of 653 x 555 pixels, as its number of black
// pixels and the CRC-32 (zlib's) of its pixels as 8-bit red, green and blue, rows top to bottom.
//
// How they were found: the oracle (tests/Oracle.h), which works the picture out from its rules in
// integers and shares no code with the program, printed them for each depth; OracleTest checks them
// against it, and the program's own picture against the oracle's pixel by pixel, at every depth. The
// sums were computed a second time outside this code, by zlib, from the PPM files oracle_picture
// writes (`convert FILE.ppm -depth 8 rgb:- | python3 -c 'import sys, zlib;
// print(hex(zlib.crc32(sys.stdin.buffer.read())))'`), with the same results. Two rows were worked out
// by hand as well:
// - depth 0 is the frame alone: 2 x 653 + 2 x 555 - 4 = 2412 black pixels;
// - depth 1 adds the edge (5, 5)-(325, 554), one pixel per row for 549 rows; (325, 554)-(645, 5),
//   549 rows of which the first, (325, 554), is already on the frame's bottom row, so 548; and
//   (645, 5)-(5, 5), one pixel per column for 640 columns; they share no pixel: 2412 + 549 + 548 +
//   640 = 4149.
// Depths 12 and 13 draw the same pixels though their triangles differ; 13 is the settled level, whose
// picture every deeper depth draws. The window, end-to-end and Windows tests compare screenshots
// with these rows; the end-to-end tests read them from this file (tests/GoldenSum.py).

#include <array>
#include <cstdint>

namespace golden {

struct PictureSums {
    std::int64_t depth;
    std::int64_t blackPixels;
    std::uint32_t crc32;
};

inline constexpr int SettledLevel = 13;

inline constexpr std::array<PictureSums, 16> Pictures {{
    {0, 2412, 0xbd50ab1f},
    {1, 4149, 0x9d1e045f},
    {2, 5016, 0xa5daf695},
    {3, 6309, 0xf3345e42},
    {4, 8240, 0xb87b24fb},
    {5, 11099, 0x545c82f5},
    {6, 15242, 0x0832c00d},
    {7, 21101, 0x9493279b},
    {8, 28346, 0xd9eb69f8},
    {9, 36546, 0x7b746b35},
    {10, 38660, 0x4de93a23},
    {11, 40324, 0x366f9462},
    {12, 40594, 0xfbd37e79},
    {13, 40594, 0xfbd37e79},
    {14, 40594, 0xfbd37e79},
    {2147483647, 40594, 0xfbd37e79},
}};

// The row of a depth: its own, or the settled level's for a deeper one, or depth 0's for none.
constexpr const PictureSums& PictureAt(std::int64_t depth)
{
    const std::int64_t row = depth <= 0 ? 0 : depth > 14 ? 15 : depth;
    return Pictures[std::size_t(row)];
}

// CRC-32 as zlib computes it, over 8-bit red, green and blue per pixel; rgbAt(x, y) gives 0xRRGGBB.
template <typename RgbAt>
std::uint32_t Crc32(int width, int height, RgbAt&& rgbAt)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = std::uint32_t(rgbAt(x, y));
            for (int shift : {16, 8, 0}) {
                crc ^= (rgb >> shift) & 0xFFu;
                for (int bit = 0; bit < 8; ++bit)
                    crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
    }
    return ~crc;
}

}
