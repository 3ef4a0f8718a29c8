// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vcl {
class TBitmap;
class TCanvas;
}

// What the subdivision of one outer triangle draws at each level, on a picture of one size.
//
// The words used here, in the tests and in the README:
// - level: level 1 is the outer triangle; level n + 1 holds the three corner triangles of each
//   triangle of level n.
// - coinciding triangles: equal triangles of one level. Their subtrees are equal and drawing a pixel
//   twice changes nothing, so each is subdivided and drawn once.
// - last distinct level: the deepest level with no coinciding triangles (10 for the form's).
// - settled level: the first level whose set of triangles is also the next level's; every deeper
//   level has that set and draws the same picture (13 for the form's).
// - shape: a triangle moved by even numbers of pixels until its first vertex lies on 0 or 1. Such a
//   move carries the whole subtree along, ties of the rounding included.
// - picture: the pixels that a level's triangles light, kept as spans of rows.
//
// Down to the last distinct level, a level's triangles are found one level after another. Below it,
// the triangles are a pixel or two across: the subtree of each shape is found once, with the pixels
// of each of its levels down to its own settled level, and a deeper level's picture is those pixels
// put in place for each triangle of the last distinct level. Where a shape's subtree does not settle
// within a bound, the levels are found one after another all the way down instead.
class SubdivisionLevels {
public:
    using Triangle = std::array<std::int32_t, 6>;

    // A row's lit pixels from x0 to x1, both included.
    struct Span {
        std::int32_t y, x0, x1;
    };
    using Picture = std::vector<Span>;

    // Draws one triangle's edges as the subdivision does.
    using DrawTriangle = std::function<void(vcl::TCanvas*, const Triangle&)>;

    // Whole coordinates no larger than CoordinateLimit keep every sum exact; a triangle no wider or
    // higher than MaxExtent packs into a 64-bit key.
    static constexpr std::int32_t CoordinateLimit = 1 << 29;
    static constexpr std::int32_t MaxExtent = (1 << 10) - 2;

    // The outer triangle in whole pixels, or nothing if a coordinate is fractional or out of range,
    // or the triangle is too large.
    [[nodiscard]] static std::optional<Triangle> WholeTriangle(
        double X1, double Y1, double X2, double Y2, double X3, double Y3);

    // A shape whose subtree has not settled within shapeLevels levels is given up on.
    SubdivisionLevels(const Triangle& outer, int width, int height, DrawTriangle draw, std::int64_t shapeLevels = 64);

    [[nodiscard]] bool IsFor(const Triangle& outer, int width, int height) const;

    // The picture of a level from 1 on.
    [[nodiscard]] const Picture& PictureOf(std::int64_t level);

    // What the work so far has found out.
    [[nodiscard]] std::optional<std::int64_t> LastDistinctLevel() const { return m_lastDistinctLevel; }
    [[nodiscard]] std::optional<std::int64_t> SettledLevel() const { return m_settledLevel; }

private:
    // A shape's subtree: the spans its triangles light at each level below it, with the shape's first
    // vertex at 0 or 1, down to the level from which its set of triangles stays the same, if that
    // comes within the bound.
    struct Subtree {
        std::vector<Picture> pictures;
        std::optional<std::int64_t> settled;
    };

    // The triangles of a level down to the last distinct one, found one level after another from the
    // outer triangle, in the recursion's order; nothing for a deeper level, once the last distinct one
    // is known.
    std::optional<std::vector<Triangle>> DistinctTrianglesOf(std::int64_t level);
    // The distinct triangles of any level, found one level after another, coinciding ones merged.
    std::vector<Triangle> TrianglesOf(std::int64_t level);
    const Subtree& SubtreeOf(const Triangle& shape);
    // The picture of a level below the last distinct one, from its shapes' subtrees, or nothing where
    // one of them does not settle within the bound.
    std::optional<Picture> PictureFromShapes(std::int64_t level);

    Triangle m_outer;
    int m_width;
    int m_height;
    DrawTriangle m_draw;
    std::int64_t m_shapeLevels;
    std::optional<std::int64_t> m_lastDistinctLevel;
    std::optional<std::int64_t> m_settledLevel;
    std::vector<Triangle> m_lastDistinct;
    std::map<std::int64_t, Picture> m_pictures;
    std::map<Triangle, Subtree> m_subtrees;
};
