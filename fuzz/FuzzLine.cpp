// SPDX-License-Identifier: MIT
// Draws arbitrary segments, coordinates anywhere in the int range, and checks that the pixels lit are
// exactly those of a slow, plainly correct statement of the line rule. The bitmaps are small, where
// clipping decides, or up to 1,101 pixels a side, so that lines inside reach every length the canvas
// walks differently. Writes outside the bitmap are caught by AddressSanitizer.

#include "LineModel.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"
#include "gdi/Point.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int LargestSide = 1101;

// Mostly coordinates near a side of this length, where clipping decides, or just inside either end,
// where the longest lines inside start and end, and sometimes any int at all.
int Coordinate(FuzzedDataProvider& input, int side)
{
    switch (input.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return input.ConsumeIntegral<int>();
    case 1: return input.PickValueInArray({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX});
    case 2: {
        const int in = input.ConsumeIntegralInRange<int>(0, 8);
        return input.ConsumeBool() ? std::min(in, side - 1) : std::max(side - 1 - in, 0);
    }
    default: return input.ConsumeIntegralInRange<int>(-24, side + 24);
    }
}

// Small, or up to LargestSide, or long enough for a line inside to pass 1024 pixels.
int Side(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: return input.ConsumeIntegralInRange<int>(1, 16);
    case 1: return input.ConsumeIntegralInRange<int>(17, LargestSide);
    default: return input.ConsumeIntegralInRange<int>(1026, LargestSide);
    }
}

[[noreturn]] void Fail(
    const char* what, int x0, int y0, int x1, int y1, const gdi::Bitmap& bitmap, long long x, long long y)
{
    std::fprintf(stderr, "%d,%d to %d,%d on %dx%d: pixel %lld,%lld %s\n", x0, y0, x1, y1, bitmap.Width(),
        bitmap.Height(), x, y, what);
    std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int width = Side(input);
    const int height = Side(input);
    gdi::Bitmap bitmap(width, height);
    gdi::Canvas canvas(bitmap);

    while (input.remaining_bytes() > 0) {
        const int x0 = Coordinate(input, width), y0 = Coordinate(input, height);
        const int x1 = Coordinate(input, width), y1 = Coordinate(input, height);
        // The clearing is written by the line after it, over a polyline's line by erasing it alone.
        canvas.FillRect(0, 0, width, height);
        if (input.ConsumeBool()) {
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1, y1);
        } else {
            const std::array<gdi::Point, 2> ends {{{x0, y0}, {x1, y1}}};
            canvas.Polyline(ends);
        }
        canvas.Settle();

        const model::Pixels expected = model::LinePixels(x0, y0, x1, y1, 0, 0, width, height);
        for (const auto& [x, y] : expected) {
            if (bitmap.Pixel(int(x), int(y)) != gdi::Black)
                Fail("is not lit", x0, y0, x1, y1, bitmap, x, y);
        }
        for (int y = 0; y < height; ++y) {
            const gdi::Color* row = bitmap.ScanLine(y);
            for (int x = 0; x < width; ++x) {
                if (row[x] != gdi::White && (row[x] != gdi::Black || !expected.contains({x, y})))
                    Fail("is lit", x0, y0, x1, y1, bitmap, x, y);
            }
        }
    }
    return 0;
}
