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
// A triangle's subtree depends only on its vertices and the levels left, and drawing a pixel twice
// changes nothing, so equal triangles of a level need subdividing and drawing only once. The vertices
// are whole pixels in a fixed box, so each level holds a finite set of distinct triangles; once a
// level's set equals the one before it, every deeper level has that set and draws that picture.
// Level 1 is the outer triangle itself.
//
// Down to the last level where no two triangles coincide, the levels are found one after another.
// Below it, the triangles are a pixel or two across, and moving a triangle by an even number of
// pixels moves its whole subtree with it, ties of the rounding included. So the subtree of each
// shape, a triangle moved next to the origin, is found once, with the pixels of each of its levels
// until its set of triangles no longer changes; a deeper level's picture is then those pixels put in
// place for each triangle of the last distinct level.
class SubdivisionLevels {
public:
    using Triangle = std::array<std::int32_t, 6>;

    // A row's lit pixels from x0 to x1, both included.
    struct Run {
        std::int32_t y, x0, x1;
    };

    // How to draw a level. Where no two of its triangles coincide, they are kept in the order the
    // depth-first recursion reaches them, to be drawn one by one. Otherwise only the picture they
    // make matters, kept as runs of pixels lit by the pen.
    struct Drawing {
        std::vector<Triangle> triangles;
        std::vector<Run> runs;
    };

    struct Pixel {
        std::int32_t x, y;
    };

    // Draws one triangle's edges as the subdivision does.
    using DrawTriangle = std::function<void(vcl::TCanvas*, const Triangle&)>;

    // Whole coordinates of this size keep every sum and midpoint exact; a triangle no wider or higher
    // than MaxExtent packs into a 128-bit key.
    static constexpr std::int32_t CoordinateLimit = 1 << 29;
    static constexpr std::int64_t MaxExtent = (1 << 21) - 2;

    // The outer triangle in whole pixels, or nothing if a coordinate is fractional or out of range,
    // or the triangle is too large.
    static std::optional<Triangle> WholeTriangle(double X1, double Y1, double X2, double Y2, double X3, double Y3);

    // A shape's subtree that has not settled within shapeLevels levels is given up on, and the
    // levels below are found one after another all the way down instead.
    SubdivisionLevels(const Triangle& outer, int width, int height, DrawTriangle draw, std::int64_t shapeLevels = 64);

    bool IsFor(const Triangle& outer, int width, int height) const;

    const Drawing& DrawingOf(std::int64_t level);

    // What the work so far has found out.
    std::int64_t LiteralLevels() const { return m_literalLevels; }
    std::optional<std::int64_t> StableLevel() const { return m_stableLevel; }

private:
    // A shape's subtree: the pixels its triangles light at each level below it, up to the level from
    // which its set of triangles stays the same, if that comes soon enough.
    struct Subtree {
        std::vector<std::vector<Pixel>> pixels;
        std::optional<std::int64_t> stable;
    };

    const Drawing& Remember(std::int64_t level, Drawing drawing);
    const Subtree& SubtreeOf(const Triangle& shape);
    // The picture of a level below the last distinct one, or nothing where a shape's subtree does not
    // settle soon enough.
    std::optional<std::vector<Run>> PictureFromShapes(std::int64_t level);

    // The pixels of a picture drawn on white, as runs.
    static std::vector<Run> Runs(const vcl::TBitmap& picture);

    Triangle m_outer;
    int m_width;
    int m_height;
    DrawTriangle m_draw;
    std::int64_t m_shapeLevels;
    std::int64_t m_literalLevels = 1;
    std::optional<std::int64_t> m_stableLevel;
    std::map<std::int64_t, Drawing> m_drawings;
    // The last level with no coinciding triangles, once found, and its triangles.
    std::int64_t m_lastDistinctLevel = 0;
    std::vector<Triangle> m_lastDistinct;
    std::map<Triangle, Subtree> m_subtrees;
};
