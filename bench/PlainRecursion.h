// SPDX-License-Identifier: MIT
#pragma once

// The yardstick the benchmark holds the handler to: the picture drawn as anyone would write it, in a
// buffer of pixels of its own, sharing no code with the canvas or the program. It clears the picture
// to white inside a one-pixel black frame and recurses from the outer triangle: midpoints half the
// sums, a half going to the even integer; the corner triangles (P1, A, C), (A, P2, B), (C, B, P3);
// at the depth's level the lines P1-P2, P2-P3, P3-P1, each walked in integers from its first pixel up
// to but not including its last, the pixel nearest the line across, a half going to the smaller
// coordinate. A triangle whose vertices lie within a 3 x 3 box draws the same pixels at every number
// of further levels from 2 on, so more levels than that are cut to 2. Every vertex lies inside the
// picture, as the form's triangles do.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

class PlainRecursion {
public:
    static constexpr std::uint32_t White = 0xFFFFFF;
    static constexpr std::uint32_t Black = 0x000000;

    // The pixels, rows top to bottom, are the caller's and outlive this.
    PlainRecursion(std::uint32_t* pixels, int width, int height)
        : m_pixels(pixels)
        , m_width(width)
        , m_height(height)
    {
        assert(width > 2 && height > 2);
    }

    // The picture of a depth: the subdivision of the outer triangle (x1, y1), (x2, y2), (x3, y3).
    void Draw(std::int32_t depth, int x1, int y1, int x2, int y2, int x3, int y3)
    {
        std::fill(m_pixels, m_pixels + std::ptrdiff_t(m_width) * m_height, White);
        std::fill(m_pixels, m_pixels + m_width, Black);
        std::fill(
            m_pixels + std::ptrdiff_t(m_width) * (m_height - 1), m_pixels + std::ptrdiff_t(m_width) * m_height, Black);
        for (int y = 1; y < m_height - 1; ++y) {
            m_pixels[std::ptrdiff_t(m_width) * y] = Black;
            m_pixels[std::ptrdiff_t(m_width) * y + m_width - 1] = Black;
        }
        if (depth > 0)
            Subdivide(depth - 1, x1, y1, x2, y2, x3, y3);
    }

    // Half the sum, a half going to the even integer.
    static int Midpoint(int u, int v)
    {
        const int sum = u + v;
        const int below = sum >> 1;
        return below + (sum & below & 1);
    }

    // The line from (x0, y0) up to but not including (x1, y1).
    void Line(int x0, int y0, int x1, int y1)
    {
        assert(Inside(x0, y0) && Inside(x1, y1));
        const int dx = x1 - x0;
        const int dy = y1 - y0;
        const bool alongX = std::abs(dx) >= std::abs(dy);
        const int length = alongX ? std::abs(dx) : std::abs(dy);
        const int across = alongX ? std::abs(dy) : std::abs(dx);
        const std::ptrdiff_t row = m_width;
        const std::ptrdiff_t along = alongX ? (dx < 0 ? -1 : 1) : (dy < 0 ? -row : row);
        const std::ptrdiff_t aside = alongX ? (dy < 0 ? -row : row) : (dx < 0 ? -1 : 1);
        // A half goes to the smaller coordinate: a step across on a half going down, none going up.
        const int half = (alongX ? dy : dx) < 0 ? 0 : 1;
        std::uint32_t* pixel = m_pixels + row * y0 + x0;
        int error = -length;
        for (int t = 0; t < length; ++t) {
            *pixel = Black;
            pixel += along;
            error += 2 * across;
            if (error >= half) {
                pixel += aside;
                error -= 2 * length;
            }
        }
    }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    void Subdivide(std::int32_t levels, int x1, int y1, int x2, int y2, int x3, int y3)
    {
        if (levels == 0) {
            Line(x1, y1, x2, y2);
            Line(x2, y2, x3, y3);
            Line(x3, y3, x1, y1);
            return;
        }
        if (levels > 2 && std::max({x1, x2, x3}) - std::min({x1, x2, x3}) <= 2
            && std::max({y1, y2, y3}) - std::min({y1, y2, y3}) <= 2)
            levels = 2;
        const int ax = Midpoint(x1, x2), ay = Midpoint(y1, y2);
        const int bx = Midpoint(x2, x3), by = Midpoint(y2, y3);
        const int cx = Midpoint(x1, x3), cy = Midpoint(y1, y3);
        Subdivide(levels - 1, x1, y1, ax, ay, cx, cy);
        Subdivide(levels - 1, ax, ay, x2, y2, bx, by);
        Subdivide(levels - 1, cx, cy, bx, by, x3, y3);
    }

    std::uint32_t* m_pixels;
    int m_width;
    int m_height;
};
