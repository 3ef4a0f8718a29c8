// SPDX-License-Identifier: MIT
#include "gdi/LinePixels.h"

namespace gdi {

namespace detail {

const std::array<ShortLine, 25>& ShortLines()
{
    static const std::array<ShortLine, 25> lines = [] {
        std::array<ShortLine, 25> found {};
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                ShortLine& line = found[std::size_t(dy + 2) * 5 + std::size_t(dx + 2)];
                int count = 0;
                ForEachLinePixel(0, 0, dx, dy, Rect {-2, -2, 3, 3}, [&](int x, int y) {
                    if (count++ == 1) {
                        line.secondX = x;
                        line.secondY = y;
                    }
                });
            }
        }
        return found;
    }();
    return lines;
}

const std::array<LinePattern, MediumSide * MediumSide>& LinePatterns()
{
    static const std::array<LinePattern, MediumSide* MediumSide> patterns = [] {
        std::array<LinePattern, MediumSide * MediumSide> found {};
        for (int dy = -MediumLine; dy <= MediumLine; ++dy) {
            for (int dx = -MediumLine; dx <= MediumLine; ++dx) {
                LinePattern& pattern = found[std::size_t(dy + MediumLine) * MediumSide + std::size_t(dx + MediumLine)];
                ForEachLinePixel(
                    0, 0, dx, dy, Rect {-MediumLine, -MediumLine, MediumLine + 1, MediumLine + 1}, [&](int x, int y) {
                        pattern.x[std::size_t(pattern.count)] = std::int8_t(x);
                        pattern.y[std::size_t(pattern.count)] = std::int8_t(y);
                        ++pattern.count;
                    });
            }
        }
        return found;
    }();
    return patterns;
}

}

}
