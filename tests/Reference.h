// SPDX-License-Identifier: MIT
#pragma once

// The subdivision exactly as the literal recursion does it, drawing on a plain canvas: the standard
// the program's picture is held to at every depth.

#include "gdi/Bitmap.h"
#include "gdi/Canvas.h"
#include "vcl/Round.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>

namespace reference {

inline void Segment(gdi::Canvas& canvas, double x1, double y1, double x2, double y2)
{
    canvas.MoveTo(int(vcl::Round(x1)), int(vcl::Round(y1)));
    canvas.LineTo(int(vcl::Round(x2)), int(vcl::Round(y2)));
}

// Visits the triangles of the target level in the recursion's order, as visit(x1, y1, x2, y2, x3, y3).
template <typename Visit>
void ForEachTriangle(std::int32_t target, std::int32_t depth, double x1, double y1, double x2, double y2, double x3,
    double y3, Visit&& visit)
{
    ++depth;
    if (depth == target) {
        visit(x1, y1, x2, y2, x3, y3);
        return;
    }
    const double ax = double(vcl::Round((x1 + x2) / 2)), ay = double(vcl::Round((y1 + y2) / 2));
    const double bx = double(vcl::Round((x2 + x3) / 2)), by = double(vcl::Round((y2 + y3) / 2));
    const double cx = double(vcl::Round((x1 + x3) / 2)), cy = double(vcl::Round((y1 + y3) / 2));
    ForEachTriangle(target, depth, x1, y1, ax, ay, cx, cy, visit);
    ForEachTriangle(target, depth, ax, ay, x2, y2, bx, by, visit);
    ForEachTriangle(target, depth, cx, cy, bx, by, x3, y3, visit);
}

inline void Subdivide(gdi::Canvas& canvas, std::int32_t target, std::int32_t depth, double x1, double y1, double x2,
    double y2, double x3, double y3)
{
    ForEachTriangle(
        target, depth, x1, y1, x2, y2, x3, y3, [&](double ax, double ay, double bx, double by, double cx, double cy) {
            Segment(canvas, ax, ay, bx, by);
            Segment(canvas, bx, by, cx, cy);
            Segment(canvas, cx, cy, ax, ay);
        });
}

// The settled level of a triangle with whole coordinates: the first level whose set of distinct
// triangles is also the next level's, so that every deeper level draws its picture. Found by brute
// force over ordered sets.
inline std::int32_t SettledLevel(const std::array<long long, 6>& outer)
{
    using T = std::array<long long, 6>;
    const auto mid = [](long long u, long long v) { return static_cast<long long>(vcl::Round(double(u + v) / 2.0)); };
    std::set<T> current {outer};
    for (std::int32_t depth = 1;; ++depth) {
        std::set<T> next;
        for (const T& t : current) {
            const long long ax = mid(t[0], t[2]), ay = mid(t[1], t[3]);
            const long long bx = mid(t[2], t[4]), by = mid(t[3], t[5]);
            const long long cx = mid(t[0], t[4]), cy = mid(t[1], t[5]);
            next.insert({t[0], t[1], ax, ay, cx, cy});
            next.insert({ax, ay, t[2], t[3], bx, by});
            next.insert({cx, cy, bx, by, t[4], t[5]});
        }
        if (next == current)
            return depth;
        current = std::move(next);
    }
}

// The same for the form's triangle.
inline std::int32_t SettledLevel()
{
    static const std::int32_t level = SettledLevel({5, 5, 325, 554, 645, 5});
    return level;
}

// The whole picture the form shows at this depth: white in a black frame, and the triangle. Depths
// past the settled level draw that level's picture.
inline gdi::Bitmap Picture(std::int32_t depth, int width = 653, int height = 555)
{
    gdi::Bitmap bitmap(width, height);
    gdi::Canvas canvas(bitmap);
    canvas.Rectangle(0, 0, width, height);
    if (depth > 0)
        Subdivide(canvas, std::min(depth, SettledLevel()), 0, 5, 5, 325, 554, 645, 5);
    canvas.Settle();
    return bitmap;
}

}
