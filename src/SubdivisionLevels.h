// SPDX-License-Identifier: MIT
#pragma once

#include "Triangle.h"

#include "gdi/PixelSet.h"

#include <cstdint>
#include <memory>
#include <optional>

// What the subdivision of one outer triangle draws at each level, on a picture of one size, and which
// way each level is drawn.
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
// - outlines: a level's triangles drawn one by one, each as its three edges.
class SubdivisionLevels {
public:
    using Triangle = subdivision::Triangle;
    using Picture = gdi::PixelSet;

    // Whole coordinates no larger than CoordinateLimit keep every sum exact; a triangle no wider or
    // higher than MaxExtent packs into a 64-bit key. A larger one is split into its corners, a level
    // at a time, until every part packs, which a triangle up to four times MaxExtent does within
    // MaxSplit levels; its deep levels are then the parts' levels, put into one picture. One that
    // does not pack within MaxSplit levels is not taken.
    static constexpr std::int32_t CoordinateLimit = 1 << 29;
    static constexpr std::int32_t MaxExtent = (1 << 10) - 2;
    static constexpr std::int64_t MaxSplit = 2;

    // The outer triangle in whole pixels, or nothing if a coordinate is fractional or beyond
    // CoordinateLimit, or the triangle does not pack within MaxSplit levels.
    [[nodiscard]] static std::optional<Triangle> Taken(
        double X1, double Y1, double X2, double Y2, double X3, double Y3);
    // The outer triangle in whole pixels, or nothing if a coordinate is fractional or beyond
    // CoordinateLimit, or the triangle is too large to pack.
    [[nodiscard]] static std::optional<Triangle> WholeTriangle(
        double X1, double Y1, double X2, double Y2, double X3, double Y3);

    // A shape whose subtree has not settled within shapeLevels levels is given up on.
    SubdivisionLevels(const Triangle& outer, int width, int height, std::int64_t shapeLevels = 64);
    ~SubdivisionLevels();
    SubdivisionLevels(const SubdivisionLevels&) = delete;
    SubdivisionLevels& operator=(const SubdivisionLevels&) = delete;

    [[nodiscard]] bool IsFor(const Triangle& outer, int width, int height) const;

    // The ways a level is drawn, by the count of triangles the recursion visits there:
    // - up to FewTriangles, as outlines, which costs less than finding a picture and putting it in;
    // - up to FirstOutlines, or one triangle for every PixelsPerFirstOutline pixels of the picture where
    //   that is more, as outlines the first time, which touches no new memory, and from its picture
    //   once drawn before: putting a picture in writes every pixel, which on a large picture costs
    //   more than the outlines of that many triangles (three times the stored size, depth 9: 6,561
    //   triangles on 3.26 million pixels, from its picture 0.73 to 1.02 times the plain recursion);
    // - up to RecursedTriangles, from a picture found by the recursion, the pixels under each triangle
    //   under SubtreePatterns::Side pixels across put in by its shape;
    // - deeper, from a picture found one level after another, coinciding triangles merged, down to the
    //   last distinct level; below it, the shapes' subtrees are found once, down to their own settled
    //   levels, and put in place for each triangle of the last distinct level; where a shape does not
    //   settle within the bound, the levels are found one after another all the way down instead;
    // - for a split triangle, deeper than RecursedTriangles, as the parts' levels, each found its own
    //   way, put into one picture.
    static constexpr std::int64_t FewTriangles = 243;
    static constexpr std::int64_t FirstOutlines = 2187;
    static constexpr std::int64_t PixelsPerFirstOutline = 400;
    static constexpr std::int64_t RecursedTriangles = 531441;
    enum class Path { Outlines, Patterns, LevelWalk, LastDistinctLevel, Shapes, Parts };

    // The way the next drawing of a level takes. Deep levels find what it depends on: the last distinct
    // level, and whether the shapes settle.
    [[nodiscard]] Path PathOf(std::int64_t level);

    // For the next drawing of a level: its picture, or nothing where the outlines of the triangles
    // that ForEachOutline visits are to be drawn.
    [[nodiscard]] const Picture* PictureToDraw(std::int64_t level);
    template <typename Visit>
    void ForEachOutline(std::int64_t level, Visit&& visit) const
    {
        subdivision::ForEachTriangle(m_outer, level - 1, visit);
    }

    // The picture of a level from 1 on, found once and kept.
    [[nodiscard]] const Picture& PictureOf(std::int64_t level);

    // What the work so far has found out.
    [[nodiscard]] std::optional<std::int64_t> LastDistinctLevel() const { return m_lastDistinctLevel; }
    [[nodiscard]] std::optional<std::int64_t> SettledLevel() const { return m_settledLevel; }
    // How many subtrees' patterns it keeps, none before its first picture found by patterns.
    [[nodiscard]] std::int64_t PatternsKept() const;

private:
    struct Found;

    [[nodiscard]] Path PicturePath(std::int64_t level);
    [[nodiscard]] std::int64_t MostFirstOutlines() const;
    void AddLevel(std::int64_t level, Picture& picture);
    void AddPixels(std::int64_t level, Path path, Picture& picture);
    [[nodiscard]] std::int64_t SettledOrSooner(std::int64_t level) const;
    void FindLastDistinctLevel(std::int64_t within);
    [[nodiscard]] bool PictureFromShapes(std::int64_t level, Picture& picture);

    Triangle m_outer;
    int m_width;
    int m_height;
    std::optional<std::int64_t> m_lastDistinctLevel;
    std::optional<std::int64_t> m_settledLevel;
    // The levels the outer triangle is split by, none where it packs.
    std::int64_t m_split = 0;
    std::unique_ptr<Found> m_found;
};
