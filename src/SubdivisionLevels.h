// SPDX-License-Identifier: MIT
#pragma once

#include "gdi/PixelSet.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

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
// - picture: the pixels that a level's triangles light, kept as one bit a pixel.
//
// A level of few triangles is drawn triangle by triangle, which costs less than finding its picture and
// putting it in; the others from their pictures. Down to a bound on their count, a level's triangles are found by the
// recursion itself, coinciding ones and all, and the pixels under a small triangle are put in by its shape; deeper,
// down to the last distinct level, one level after another with coinciding triangles merged. Below it, the triangles
// are a pixel or two across: the subtree of each shape is found once, with the pixels of each of its levels down to its
// own settled level, and a deeper level's picture is those pixels put in place for each triangle of the last distinct
// level. Where a shape's subtree does not settle within a bound, the levels are found one after another all the way
// down instead.
class SubdivisionLevels {
public:
    using Triangle = std::array<std::int32_t, 6>;

    using Picture = gdi::PixelSet;

    // Whole coordinates no larger than CoordinateLimit keep every sum exact; a triangle no wider or
    // higher than MaxExtent packs into a 64-bit key.
    static constexpr std::int32_t CoordinateLimit = 1 << 29;
    static constexpr std::int32_t MaxExtent = (1 << 10) - 2;

    // The outer triangle in whole pixels, or nothing if a coordinate is fractional or out of range,
    // or the triangle is too large.
    [[nodiscard]] static std::optional<Triangle> WholeTriangle(
        double X1, double Y1, double X2, double Y2, double X3, double Y3);

    // A shape whose subtree has not settled within shapeLevels levels is given up on.
    SubdivisionLevels(const Triangle& outer, int width, int height, std::int64_t shapeLevels = 64);

    [[nodiscard]] bool IsFor(const Triangle& outer, int width, int height) const;

    // The corner triangles in the order the recursion visits them: at P1, at P2, at P3, split at the
    // edges' midpoints rounded half to even.
    [[nodiscard]] static std::array<Triangle, 3> Corners(const Triangle& t);

    // Visits the triangles levelsBelow levels under t, in the recursion's order.
    template <typename Visit>
    static void ForEachTriangle(const Triangle& t, std::int64_t levelsBelow, Visit&& visit)
    {
        if (levelsBelow == 0) {
            visit(t);
            return;
        }
        for (const Triangle& corner : Corners(t))
            ForEachTriangle(corner, levelsBelow - 1, visit);
    }

    // A level of at most FewTriangles triangles costs less drawn triangle by triangle, as the
    // recursion draws it, than found as a picture and put in.
    static constexpr std::int64_t FewTriangles = 243;
    [[nodiscard]] static bool HasFewTriangles(std::int64_t level);

    // The picture of a level from 1 on, found once and kept.
    [[nodiscard]] const Picture& PictureOf(std::int64_t level);

    // What the work so far has found out.
    [[nodiscard]] std::optional<std::int64_t> LastDistinctLevel() const { return m_lastDistinctLevel; }
    [[nodiscard]] std::optional<std::int64_t> SettledLevel() const { return m_settledLevel; }

private:
    // A row's lit pixels from x0 to x1, both included.
    struct Span {
        std::int32_t y, x0, x1;
    };

    // A shape's subtree: the spans its triangles light at each level below it, with the shape's first
    // vertex at 0 or 1, down to the level from which its set of triangles stays the same, if that
    // comes within the bound.
    struct Subtree {
        std::vector<std::vector<Span>> pictures;
        std::optional<std::int64_t> settled;
    };

    // Walks down from the outer triangle, at most to level within, for the first level whose next one
    // has coinciding triangles, and keeps that level, its triangles, and the settled level if the next
    // one is the same.
    void FindLastDistinctLevel(std::int64_t within);
    // The distinct triangles of any level, found one level after another, coinciding ones merged, and
    // the settled level if the walk came to it on the way.
    struct LevelTriangles {
        std::vector<Triangle> triangles;
        std::optional<std::int64_t> settled;
    };
    [[nodiscard]] LevelTriangles TrianglesOf(std::int64_t level) const;
    const Subtree& SubtreeOf(const Triangle& shape);
    // The picture of a level below the last distinct one, from its shapes' subtrees, with the level at
    // which they have all settled; nothing where one of them does not settle within the bound.
    struct ShapesPicture {
        Picture picture;
        std::int64_t settled;
    };
    [[nodiscard]] std::optional<ShapesPicture> PictureFromShapes(std::int64_t level);

    Triangle m_outer;
    int m_width;
    int m_height;
    std::int64_t m_shapeLevels;
    std::optional<std::int64_t> m_lastDistinctLevel;
    std::optional<std::int64_t> m_settledLevel;
    // The last distinct level's triangles, packed from the outer triangle's even origin in 64 bits,
    // a third of their size as triangles.
    std::vector<std::uint64_t> m_lastDistinct;
    std::map<std::int64_t, Picture> m_pictures;
    std::map<Triangle, Subtree> m_subtrees;
};
