// SPDX-License-Identifier: MIT
#pragma once

// The form's picture at each depth, at its stored size of 653 x 555 pixels and in the layouts scaled
// by 20 / 13 and by 2, as its number of black pixels and the CRC-32 (zlib's) of its pixels as 8-bit
// red, green and blue, rows top to bottom.
//
// How they were found: the oracle (tests/Oracle.h), which works the picture out from its rules in
// integers and shares no code with the program, printed them for each depth; OracleTest checks them
// against it, and the program's own picture against the oracle's pixel by pixel, at every depth. The
// sums were computed a second time outside this code, by zlib, from the PPM files oracle_picture
// writes (`convert FILE.ppm -depth 8 rgb:- | python3 -c 'import sys, zlib;
// print(hex(zlib.crc32(sys.stdin.buffer.read())))'`), with the same results. Two rows were worked out
// by hand as well (and the same two for the scaled layouts, below):
// - depth 0 is the frame alone: 2 x 653 + 2 x 555 - 4 = 2412 black pixels;
// - depth 1 adds the edge (5, 5)-(325, 554), one pixel per row for 549 rows; (325, 554)-(645, 5),
//   549 rows of which the first, (325, 554), is already on the frame's bottom row, so 548; and
//   (645, 5)-(5, 5), one pixel per column for 640 columns; they share no pixel: 2412 + 549 + 548 +
//   640 = 4149.
// Depths 12 and 13 draw the same pixels though their triangles differ; 13 is the settled level, whose
// picture every deeper depth draws.
//
// Scaled by m / 13, the picture is MulDiv(653, m, 13) x MulDiv(555, m, 13) and the triangle's vertices
// MulDiv(v, m, 13) each: (8, 8), (500, 852), (992, 8) on 1005 x 854 for m = 20, (10, 10), (650, 1108),
// (1290, 10) on 1306 x 1110 for m = 26. By hand: depth 0 is 2 x 1005 + 2 x 854 - 4 = 3714 and
// 2 x 1306 + 2 x 1110 - 4 = 4828; depth 1 adds 844 + 844 + 984 = 2672 and 1098 + 1098 + 1280 = 3476
// (the bottom vertex is no longer on the frame's bottom row): 6386 and 8304. The sums of m = 20 settle
// at depth 12, their triangles at 13; those of m = 26 at 13 and 14. zlib's sums came from
// `oracle_picture DEPTH FILE.ppm 1005x854` and `... 1306x1110`.
//
// The window, end-to-end and Windows tests compare screenshots with these rows; the end-to-end tests
// read them from this file (tests/GoldenSum.py).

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

// A scaled layout's sums at depths 0 to 15 and 2147483647.
struct ScaledSums {
    int m;
    int width;
    int height;
    int settledLevel;
    std::array<PictureSums, 17> pictures;
};

inline constexpr ScaledSums Scaled20 {20, 1005, 854, 13,
    {{
        {0, 3714, 0x09016f23},
        {1, 6386, 0x0b4155b2},
        {2, 7719, 0x2924f0d2},
        {3, 9714, 0x2d7f3d9a},
        {4, 12693, 0x0e854edc},
        {5, 17118, 0x85ff7a18},
        {6, 23625, 0x3eba5f71},
        {7, 33018, 0xa17b1dd2},
        {8, 45885, 0x514a7840},
        {9, 61944, 0x3c21043c},
        {10, 76287, 0x6489463d},
        {11, 77492, 0x4721175c},
        {12, 83569, 0xe5567391},
        {13, 83569, 0xe5567391},
        {14, 83569, 0xe5567391},
        {15, 83569, 0xe5567391},
        {2147483647, 83569, 0xe5567391},
    }}};

inline constexpr ScaledSums Scaled26 {26, 1306, 1110, 14,
    {{
        {0, 4828, 0x1d67bdc0},
        {1, 8304, 0x976c5b89},
        {2, 10039, 0x8e2fd8ee},
        {3, 12636, 0xc0cfb111},
        {4, 16519, 0x73ccbcfa},
        {5, 22300, 0xf41c824d},
        {6, 30853, 0xfecc54d2},
        {7, 43294, 0x05d6c5c9},
        {8, 60787, 0x12585357},
        {9, 83833, 0x40020345},
        {10, 108424, 0x75e6ab45},
        {11, 114795, 0xd356e623},
        {12, 118883, 0x45ceb9dc},
        {13, 119696, 0x3f87dd9f},
        {14, 119696, 0x3f87dd9f},
        {15, 119696, 0x3f87dd9f},
        {2147483647, 119696, 0x3f87dd9f},
    }}};

// The row of a depth in a scaled layout: its own, or depth 15's for a deeper one, or depth 0's for none.
constexpr const PictureSums& ScaledAt(const ScaledSums& sums, std::int64_t depth)
{
    const std::int64_t row = depth <= 0 ? 0 : depth > 15 ? 16 : depth;
    return sums.pictures[std::size_t(row)];
}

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
