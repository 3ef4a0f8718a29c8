// SPDX-License-Identifier: MIT
#include "LevelPictures.h"

#include "vcl/TCanvas.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <utility>

using namespace subdivision;

namespace {

// The outlines of the triangles below levels under a triangle, each edge lighting the pixels
// DrawSegment lights for it. The coordinates are passed one by one, which keeps them in registers.
void Outlines(vcl::TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
    std::int32_t y3, std::int64_t below)
{
    if (below == 0) {
        const std::array<gdi::Point, 4> outline {{{x1, y1}, {x2, y2}, {x3, y3}, {x1, y1}}};
        canvas.Polyline(outline);
        return;
    }
    const std::int32_t ax = Midpoint(x1, x2), ay = Midpoint(y1, y2);
    const std::int32_t bx = Midpoint(x2, x3), by = Midpoint(y2, y3);
    const std::int32_t cx = Midpoint(x1, x3), cy = Midpoint(y1, y3);
    if (below == 1) {
        // The three corners P1 A C, A P2 B and C B P3 in one line that runs along each edge once, the
        // way its own triangle draws it.
        const std::array<gdi::Point, 10> corners {
            {{x1, y1}, {ax, ay}, {x2, y2}, {bx, by}, {ax, ay}, {cx, cy}, {bx, by}, {x3, y3}, {cx, cy}, {x1, y1}}};
        canvas.Polyline(corners);
        return;
    }
    Outlines(canvas, x1, y1, ax, ay, cx, cy, below - 1);
    Outlines(canvas, ax, ay, x2, y2, bx, by, below - 1);
    Outlines(canvas, cx, cy, bx, by, x3, y3, below - 1);
}

}

std::optional<LevelPictures::Triangle> LevelPictures::Taken(
    double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    Triangle whole {};
    const std::array<double, 6> coordinates {X1, Y1, X2, Y2, X3, Y3};
    for (std::size_t i = 0; i < 6; ++i) {
        if (!(std::fabs(coordinates[i]) <= CoordinateLimit) || coordinates[i] != std::floor(coordinates[i]))
            return std::nullopt;
        whole[i] = static_cast<std::int32_t>(coordinates[i]);
    }
    const std::array<std::int32_t, 4> box = Box(whole);
    if (std::int64_t(box[2]) - box[0] > MaxExtent || std::int64_t(box[3]) - box[1] > MaxExtent)
        return std::nullopt;
    return whole;
}

bool LevelPictures::DrawsOutlines(int width, int height, std::int64_t level) const
{
    assert(level >= 1);
    const std::int64_t most = std::max(FewTriangles, std::int64_t(width) * height / PixelsPerOutline);
    std::int64_t count = 1;
    for (std::int64_t l = 1; l < level; ++l) {
        count *= 3;
        if (count > most)
            return false;
    }
    // Fewer than 2^28 pixels: the level is under 20.
    return count <= FewTriangles || (m_outlined >> level & 1) == 0;
}

void LevelPictures::Draw(vcl::TCanvas& canvas, const Triangle& outer, std::int64_t level)
{
    const gdi::Rect bounds = canvas.ClipRect();
    Reset(outer, bounds.right, bounds.bottom);
    if (!DrawsOutlines(bounds.right, bounds.bottom, level)) {
        canvas.DrawPixels(PictureOf(outer, bounds.right, bounds.bottom, level));
        return;
    }
    m_outlined |= std::uint64_t(1) << level;
    Outlines(canvas, outer[0], outer[1], outer[2], outer[3], outer[4], outer[5], level - 1);
}

const gdi::PixelSet& LevelPictures::PictureOf(const Triangle& outer, int width, int height, std::int64_t level)
{
    assert(level >= 1);
    Reset(outer, width, height);
    std::int64_t below = level - 1;
    if (m_cap)
        below = std::min(below, *m_cap);
    if (auto kept = m_pictures.find(below); kept != m_pictures.end())
        return kept->second;

    gdi::PixelSet picture(width, height);
    if (const std::optional<std::int64_t> cap = Put(outer, below, picture)) {
        m_cap = cap;
        below = std::min(below, *cap);
    }
    const std::size_t bytes = picture.Words().size() * sizeof(gdi::PixelSet::Word);
    if ((m_pictures.size() + 1) * bytes > MostPictureBytes)
        m_pictures.clear();
    return m_pictures.try_emplace(below, std::move(picture)).first->second;
}

// What is kept is for one outer triangle on a picture of one size; the shapes are for any.
void LevelPictures::Reset(const Triangle& outer, int width, int height)
{
    if (outer == m_outer && width == m_width && height == m_height)
        return;
    m_pictures.clear();
    m_cap.reset();
    m_outlined = 0;
    m_outer = outer;
    m_width = width;
    m_height = height;
}

// Puts in the pixels of the triangles below levels under t, and tells the cap of t: the number of
// levels under it from which they no longer change, where the recursion came down to it.
std::optional<std::int64_t> LevelPictures::Put(const Triangle& t, std::int64_t below, gdi::PixelSet& picture)
{
    const std::array<std::int32_t, 4> box = Box(t);
    if (box[2] < 0 || box[3] < 0 || box[0] >= picture.Width() || box[1] >= picture.Height())
        return 0;
    if (ShapePatterns::Fits(t) && box[0] >= 0 && box[1] >= 0 && box[2] < picture.Width() && box[3] < picture.Height()) {
        // Between two triangles no shape is held, so that the shapes may be forgotten there.
        if (m_shapes.Bytes() > MostShapeBytes)
            m_shapes.Forget();
        const ShapePatterns::Found found = m_shapes.Find(t);
        const ShapePatterns::Rows rows = m_shapes.PixelsUnder(found.shape, below);
        picture.AddRows(found.x, found.y, rows.rows, rows.count);
        return m_shapes.Cap(found.shape);
    }
    // A triangle across the picture's edge, clipped.
    const bool cut = WithinCut(t);
    if (cut)
        below = std::min(below, CutLevels);
    if (below == 0) {
        for (std::size_t i = 0; i < 6; i += 2)
            picture.AddLine(t[i], t[i + 1], t[(i + 2) % 6], t[(i + 3) % 6]);
        return cut ? std::optional(CutLevels) : std::nullopt;
    }
    std::optional<std::int64_t> cap = 0;
    for (const Triangle& corner : Corners(t)) {
        const std::optional<std::int64_t> own = Put(corner, below - 1, picture);
        if (!own)
            cap.reset();
        else if (cap)
            cap = std::max(*cap, *own + 1);
    }
    return cut ? std::optional(CutLevels) : cap;
}

std::size_t LevelPictures::Bytes() const
{
    std::size_t bytes = m_shapes.Bytes();
    for (const auto& [below, picture] : m_pictures)
        bytes += picture.Words().capacity() * sizeof(gdi::PixelSet::Word);
    return bytes;
}

void LevelPictures::Forget()
{
    m_pictures.clear();
    m_cap.reset();
    m_outlined = 0;
    m_shapes.Forget();
}
