// SPDX-License-Identifier: MIT
// Draws arbitrary segments, coordinates anywhere in the int range, on small bitmaps, and checks that
// the pixels lit are exactly those of a slow, plainly correct statement of the line rule. Writes
// outside the bitmap are caught by AddressSanitizer.

#include "LineModel.h"
#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Mostly coordinates near the bitmap, where clipping decides, and sometimes any int at all.
int Coordinate(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return input.ConsumeIntegral<int>();
    case 1: return input.PickValueInArray({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX});
    default: return input.ConsumeIntegralInRange<int>(-24, 40);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegralInRange<int>(1, 16);
    const int height = input.ConsumeIntegralInRange<int>(1, 16);
    gdi::Bitmap bitmap(width, height);
    gdi::Canvas canvas(bitmap);

    while (input.remaining_bytes() > 0) {
        const int x0 = Coordinate(input), y0 = Coordinate(input);
        const int x1 = Coordinate(input), y1 = Coordinate(input);
        canvas.FillRect(0, 0, width, height);
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);

        const model::Pixels expected = model::LinePixels(x0, y0, x1, y1, 0, 0, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool lit = bitmap.Pixel(x, y) == gdi::Black;
                if (lit != (expected.count({x, y}) != 0)) {
                    std::fprintf(stderr, "%d,%d to %d,%d on %dx%d: pixel %d,%d is %s\n", x0, y0, x1, y1, width, height,
                        x, y, lit ? "lit" : "not lit");
                    std::abort();
                }
                if (!lit && bitmap.Pixel(x, y) != gdi::White)
                    std::abort();
            }
        }
    }
    return 0;
}
