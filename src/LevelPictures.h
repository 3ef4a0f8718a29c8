// SPDX-License-Identifier: MIT
#pragma once

#include "ShapePatterns.h"
#include "Triangle.h"

#include "gdi/PixelSet.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace vcl {
class TCanvas;
}

// What the subdivision of an outer triangle draws at each level, kept for the next drawings.
//
// The words used here, in the tests and in the README:
// - level: level 1 is the outer triangle; level n + 1 holds the three corner triangles of each
//   triangle of level n.
// - outlines: a level's triangles drawn one by one, each as its three edges, the way a level of few
//   triangles is drawn.
// - picture: the pixels a level's triangles light, one bit a pixel, the way any other level is drawn.
//   It is found by the recursion over the large triangles; a small one puts in its shape's pixels
//   (ShapePatterns), and one within the cut's box is cut to CutLevels levels under it.
// - settled level: the level from which the pictures no longer change, one more than the outer
//   triangle's cap; every deeper level draws its picture.
class LevelPictures {
public:
    using Triangle = subdivision::Triangle;

    // Whole coordinates no larger than CoordinateLimit keep every sum exact; a triangle no wider or
    // higher than MaxExtent keeps the recursion over the large triangles short.
    static constexpr std::int32_t CoordinateLimit = 1 << 29;
    static constexpr std::int32_t MaxExtent = 4096;
    // A level of at most FewTriangles is drawn as outlines. One of at most one triangle for every
    // PixelsPerOutline pixels of the picture, where that is more, is drawn as outlines the first time,
    // which takes no new memory, and from its picture once drawn before, which costs less than its
    // outlines and the clearing they make write whole. Any other is drawn from its picture.
    static constexpr std::int64_t FewTriangles = 243;
    static constexpr std::int64_t PixelsPerOutline = 130;
    // The kept pictures and shapes take at most about this many bytes each.
    static constexpr std::size_t MostPictureBytes = std::size_t(4) << 20;
    static constexpr std::size_t MostShapeBytes = std::size_t(3) << 20;

    // The outer triangle in whole pixels, or nothing where a coordinate is fractional or beyond
    // CoordinateLimit, or the triangle is wider or higher than MaxExtent.
    [[nodiscard]] static std::optional<Triangle> Taken(
        double X1, double Y1, double X2, double Y2, double X3, double Y3);

    // Whether the next drawing of a level on a picture of width x height is its outlines.
    [[nodiscard]] bool DrawsOutlines(int width, int height, std::int64_t level) const;

    // Draws a level of the outer triangle on the canvas, its outlines or its picture.
    void Draw(vcl::TCanvas& canvas, const Triangle& outer, std::int64_t level);

    // The picture of a level from 1 on, for a picture of width x height, found once and kept.
    [[nodiscard]] const gdi::PixelSet& PictureOf(const Triangle& outer, int width, int height, std::int64_t level);

    // The settled level of the triangle last drawn, once a picture has found it.
    [[nodiscard]] std::optional<std::int64_t> SettledLevel() const
    {
        return m_cap ? std::optional(*m_cap + 1) : std::nullopt;
    }
    // What the kept pictures and shapes take.
    [[nodiscard]] std::size_t Bytes() const;
    // Drops every picture and shape kept, so that the next drawing finds them anew.
    void Forget();

private:
    void Reset(const Triangle& outer, int width, int height);
    [[nodiscard]] std::optional<std::int64_t> Put(const Triangle& t, std::int64_t below, gdi::PixelSet& picture);

    Triangle m_outer {};
    int m_width = 0;
    int m_height = 0;
    // The outer triangle's cap, once found: its pictures at more levels below are that one's.
    std::optional<std::int64_t> m_cap;
    // Bit l: level l, of more than FewTriangles, has been drawn as outlines.
    std::uint64_t m_outlined = 0;
    // By the levels under the outer triangle.
    std::map<std::int64_t, gdi::PixelSet> m_pictures;
    subdivision::ShapePatterns m_shapes;
};
