// SPDX-License-Identifier: MIT
#pragma once

// The form's picture worked out from its rules alone, sharing nothing with the canvas, the components
// or the program, so that a fault there cannot hide in the standard the tests hold them to:
// - the picture is white inside a black frame on its outermost columns and rows;
// - a depth of zero or less draws nothing more; a depth N draws every triangle of level N of the
//   subdivision of the outer triangle, each as the lines P1-P2, P2-P3, P3-P1;
// - the form's outer triangle is (5, 5), (325, 554), (645, 5) on a picture of 653 x 555; a layout
//   scaled by m / d, for m > d, has each of these numbers as m v / d rounded to the nearest integer,
//   a half away from zero, on its own;
// - a triangle's children are (P1, A, C), (A, P2, B), (C, B, P3), where A, B and C are the midpoints
//   of P1 P2, P2 P3 and P1 P3, each coordinate half the sum, a half going to the even integer;
// - a line lights, for each step along its longer axis (the x axis when both are as long) from its
//   start up to but not including its end, the pixel nearest the ideal line on the other axis, a
//   half going to the smaller coordinate.
// All of it in integers. Every level's triangles come from the previous level's alone, so a level
// whose set of triangles is the next one's draws the picture of every deeper level.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace oracle {

using Triangle = std::array<std::int64_t, 6>;

// Half the sum of two whole numbers, a half going to the even neighbour.
inline std::int64_t Midpoint(std::int64_t u, std::int64_t v)
{
    const std::int64_t sum = u + v;
    const std::int64_t below = sum >= 0 ? sum / 2 : -((1 - sum) / 2);
    if (below * 2 == sum)
        return below;
    return below % 2 == 0 ? below : below + 1;
}

// The nearest whole number to n / d for d > 0, a half going down: the largest k with 2k - 1 < 2n / d,
// that is the ceiling of (2n - d) / 2d.
inline std::int64_t NearestHalfDown(std::int64_t n, std::int64_t d)
{
    const std::int64_t numerator = 2 * n - d;
    const std::int64_t denominator = 2 * d;
    std::int64_t quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator > 0)
        ++quotient;
    return quotient;
}

// A picture of black and white pixels, rows top to bottom.
class Picture {
public:
    Picture(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_black(std::size_t(width) * std::size_t(height), false)
    {
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Black(int x, int y) const { return m_black[std::size_t(y) * std::size_t(m_width) + std::size_t(x)]; }
    // Pixels outside the picture are dropped.
    void Ink(std::int64_t x, std::int64_t y)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_black[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = true;
    }

    void Line(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
    {
        const std::int64_t dx = x1 - x0;
        const std::int64_t dy = y1 - y0;
        const std::int64_t longX = dx < 0 ? -dx : dx;
        const std::int64_t longY = dy < 0 ? -dy : dy;
        if (longX >= longY) {
            const std::int64_t step = dx < 0 ? -1 : 1;
            for (std::int64_t t = 0; t < longX; ++t)
                Ink(x0 + step * t, y0 + NearestHalfDown(t * dy, longX));
        } else {
            const std::int64_t step = dy < 0 ? -1 : 1;
            for (std::int64_t t = 0; t < longY; ++t)
                Ink(x0 + NearestHalfDown(t * dx, longY), y0 + step * t);
        }
    }

    // The frame of the cleared picture: outermost columns and rows.
    void Frame()
    {
        for (int x = 0; x < m_width; ++x) {
            Ink(x, 0);
            Ink(x, m_height - 1);
        }
        for (int y = 0; y < m_height; ++y) {
            Ink(0, y);
            Ink(m_width - 1, y);
        }
    }

    std::int64_t BlackPixels() const { return std::count(m_black.begin(), m_black.end(), true); }

    // The pixel as 0xRRGGBB.
    std::uint32_t Rgb(int x, int y) const { return Black(x, y) ? 0x000000u : 0xFFFFFFu; }

private:
    int m_width;
    int m_height;
    std::vector<bool> m_black;
};

inline const Triangle FormTriangle {5, 5, 325, 554, 645, 5};

// The nearest whole number to v * m / d for d > 0, a half away from zero.
inline std::int64_t ScaledValue(std::int64_t v, std::int64_t m, std::int64_t d)
{
    const std::int64_t product = v * m;
    const std::int64_t magnitude = ((product < 0 ? -product : product) * 2 + d) / (2 * d);
    return product < 0 ? -magnitude : magnitude;
}

// A picture's size and the outer triangle drawn on it.
struct Layout {
    int width;
    int height;
    Triangle outer;

    bool operator==(const Layout&) const = default;
};

inline const Layout StoredLayout {653, 555, FormTriangle};

// The form's layout scaled by m / d; m = d is the stored one.
inline Layout ScaledLayout(std::int64_t m, std::int64_t d)
{
    Layout layout {int(ScaledValue(StoredLayout.width, m, d)), int(ScaledValue(StoredLayout.height, m, d)), {}};
    for (std::size_t i = 0; i < 6; ++i)
        layout.outer[i] = ScaledValue(FormTriangle[i], m, d);
    return layout;
}

// The form's layout whose picture is width x height: the stored one, or one scaled by m / 13, the
// stored text height, for a whole m up to 13 times the stored size; nothing for a size no layout has.
inline std::optional<Layout> LayoutWithPicture(int width, int height)
{
    for (std::int64_t m = 13; m <= std::int64_t(13) * 13; ++m) {
        const Layout layout = ScaledLayout(m, 13);
        if (layout.width == width && layout.height == height)
            return layout;
    }
    return std::nullopt;
}

// The distinct triangles of each level, from level 1, up to the first level that is also the next's.
inline std::vector<std::set<Triangle>> Levels(const Triangle& outer)
{
    std::vector<std::set<Triangle>> levels {{outer}};
    for (;;) {
        std::set<Triangle> next;
        for (const Triangle& t : levels.back()) {
            const std::int64_t ax = Midpoint(t[0], t[2]), ay = Midpoint(t[1], t[3]);
            const std::int64_t bx = Midpoint(t[2], t[4]), by = Midpoint(t[3], t[5]);
            const std::int64_t cx = Midpoint(t[0], t[4]), cy = Midpoint(t[1], t[5]);
            next.insert({t[0], t[1], ax, ay, cx, cy});
            next.insert({ax, ay, t[2], t[3], bx, by});
            next.insert({cx, cy, bx, by, t[4], t[5]});
        }
        if (next == levels.back())
            return levels;
        levels.push_back(std::move(next));
    }
}

// The levels of an outer triangle, found once.
inline const std::vector<std::set<Triangle>>& LevelsOf(const Triangle& outer)
{
    static std::map<Triangle, std::vector<std::set<Triangle>>> found;
    auto known = found.find(outer);
    if (known == found.end())
        known = found.emplace(outer, Levels(outer)).first;
    return known->second;
}

// The levels of the form's triangle.
inline const std::vector<std::set<Triangle>>& FormLevels()
{
    return LevelsOf(FormTriangle);
}

// The level from which every deeper one draws the same picture.
inline int SettledLevel(const Triangle& outer = FormTriangle)
{
    return int(LevelsOf(outer).size());
}

// The picture of a depth: the outer triangle's subdivision on a cleared picture of the given size.
inline Picture Draw(std::int64_t depth, int width, int height, const Triangle& outer)
{
    Picture picture(width, height);
    picture.Frame();
    if (depth <= 0)
        return picture;
    const std::int64_t level = std::min<std::int64_t>(depth, SettledLevel(outer));
    for (const Triangle& t : LevelsOf(outer)[std::size_t(level - 1)]) {
        picture.Line(t[0], t[1], t[2], t[3]);
        picture.Line(t[2], t[3], t[4], t[5]);
        picture.Line(t[4], t[5], t[0], t[1]);
    }
    return picture;
}

// The picture the form shows at a depth in a layout.
inline Picture Draw(std::int64_t depth, const Layout& layout = StoredLayout)
{
    return Draw(depth, layout.width, layout.height, layout.outer);
}

// The depth a spin box text stands for: an optional sign and decimal digits within the 32-bit range;
// any other text stands for 0.
inline std::int64_t DepthOf(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    if (i == text.size())
        return 0;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            return 0;
    }
    value = negative ? -value : value;
    return value > 2147483647LL ? 0 : value;
}

}
