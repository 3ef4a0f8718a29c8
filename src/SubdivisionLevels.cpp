// SPDX-License-Identifier: MIT
#include "SubdivisionLevels.h"

#include "LevelWalk.h"
#include "Origin.h"
#include "ShapeSubtrees.h"
#include "SubtreePatterns.h"
#include "WideKeys.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace subdivision;

namespace {

// The number of triangles the recursion visits at a level, or more than bound once it passes it.
std::int64_t RecursionCount(std::int64_t level, std::int64_t bound)
{
    std::int64_t count = 1;
    for (std::int64_t l = 1; l < level && count <= bound; ++l)
        count *= 3;
    return count;
}

// The distinct triangles of a level, found one level after another, and the settled level if the walk
// came to it on the way.
std::vector<Triangle> LevelTriangles(const Triangle& outer, std::int64_t level, std::optional<std::int64_t>& settled)
{
    LevelWalk walk(outer);
    for (std::int64_t reached = 1; reached < level; ++reached) {
        walk.FindNext();
        if (walk.NextIsTheSame()) {
            settled = reached;
            return walk.Triangles();
        }
        walk.Descend();
    }
    return walk.Triangles();
}

}

// Everything found and kept, forgotten with the object.
struct SubdivisionLevels::Found {
    explicit Found(std::int64_t shapeLevels)
        : subtrees(shapeLevels)
    {
    }

    // The last distinct level's triangles, packed from the outer triangle's even origin in 64 bits, a
    // third of their size as triangles.
    std::vector<WideKeys::Key> lastDistinct;
    std::map<std::int64_t, Picture> pictures;
    // Made at the first picture found by patterns.
    std::unique_ptr<SubtreePatterns> patterns;
    ShapeSubtrees subtrees;
    std::optional<bool> shapesSettle;
    // Bit l: level l, of at most MostFirstOutlines triangles, has been drawn as outlines.
    std::uint32_t outlined = 0;
    // A split triangle's parts, each with its own levels.
    std::vector<std::unique_ptr<SubdivisionLevels>> parts;
};

std::optional<Triangle> SubdivisionLevels::WholeTriangle(
    double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    Triangle whole {};
    const std::array<double, 6> coordinates {X1, Y1, X2, Y2, X3, Y3};
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const double c = coordinates[i];
        if (!(std::fabs(c) <= CoordinateLimit) || c != std::floor(c))
            return std::nullopt;
        whole[i] = static_cast<std::int32_t>(c);
    }
    const auto extent = [&](std::size_t first) {
        return std::max({whole[first], whole[first + 2], whole[first + 4]})
            - std::int64_t(std::min({whole[first], whole[first + 2], whole[first + 4]}));
    };
    if (extent(0) > MaxExtent || extent(1) > MaxExtent)
        return std::nullopt;
    return whole;
}

namespace {

bool Packs(const Triangle& t)
{
    return SubdivisionLevels::WholeTriangle(t[0], t[1], t[2], t[3], t[4], t[5]).has_value();
}

// The parts of a triangle split level by level until every one packs, and the levels it took, or
// nothing where they do not pack within the most levels.
std::optional<std::pair<std::int64_t, std::vector<Triangle>>> Split(const Triangle& outer, std::int64_t most)
{
    std::vector<Triangle> parts {outer};
    for (std::int64_t split = 0; split <= most; ++split) {
        if (std::all_of(parts.begin(), parts.end(), Packs))
            return std::pair {split, std::move(parts)};
        std::vector<Triangle> corners;
        for (const Triangle& part : parts) {
            for (const Triangle& corner : Corners(part))
                corners.push_back(corner);
        }
        parts = std::move(corners);
    }
    return std::nullopt;
}

}

std::optional<Triangle> SubdivisionLevels::Taken(double X1, double Y1, double X2, double Y2, double X3, double Y3)
{
    // Whole coordinates within the limit: those of a triangle of any size, packed as one too large.
    const std::optional<Triangle> whole = WholeTriangle(X1, Y1, X2, Y2, X3, Y3);
    if (whole)
        return whole;
    const std::array<double, 6> coordinates {X1, Y1, X2, Y2, X3, Y3};
    Triangle t {};
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const double c = coordinates[i];
        if (!(std::fabs(c) <= CoordinateLimit) || c != std::floor(c))
            return std::nullopt;
        t[i] = static_cast<std::int32_t>(c);
    }
    if (!Split(t, MaxSplit))
        return std::nullopt;
    return t;
}

SubdivisionLevels::SubdivisionLevels(const Triangle& outer, int width, int height, std::int64_t shapeLevels)
    : m_outer(outer)
    , m_width(width)
    , m_height(height)
    , m_found(std::make_unique<Found>(shapeLevels))
{
    auto split = Split(outer, MaxSplit);
    assert(split && "a triangle that is taken");
    m_split = split->first;
    if (m_split == 0)
        return;
    for (const Triangle& part : split->second)
        m_found->parts.push_back(std::make_unique<SubdivisionLevels>(part, width, height, shapeLevels));
}

SubdivisionLevels::~SubdivisionLevels() = default;

bool SubdivisionLevels::IsFor(const Triangle& outer, int width, int height) const
{
    return outer == m_outer && width == m_width && height == m_height;
}

SubdivisionLevels::Path SubdivisionLevels::PathOf(std::int64_t level)
{
    assert(level >= 1);
    const std::int64_t firstOutlines = MostFirstOutlines();
    const std::int64_t count = RecursionCount(level, firstOutlines);
    if (count <= FewTriangles)
        return Path::Outlines;
    if (count <= firstOutlines && (m_found->outlined >> level & 1) == 0)
        return Path::Outlines;
    const Path path = PicturePath(level);
    if (path != Path::Shapes || m_found->shapesSettle)
        return path;
    // Whether every shape settles is found with the picture.
    (void)PictureOf(level);
    return PicturePath(level);
}

const SubdivisionLevels::Picture* SubdivisionLevels::PictureToDraw(std::int64_t level)
{
    if (PathOf(level) == Path::Outlines) {
        // At most MostFirstOutlines triangles, under 3^13: the level is under 32.
        assert(level < 32);
        m_found->outlined |= std::uint32_t(1) << level;
        return nullptr;
    }
    return &PictureOf(level);
}

// A bitmap holds fewer than 2^28 pixels, so the bound stays under 3^13.
std::int64_t SubdivisionLevels::MostFirstOutlines() const
{
    return std::max(FirstOutlines, std::int64_t(m_width) * m_height / PixelsPerFirstOutline);
}

// The way a level's picture is found.
SubdivisionLevels::Path SubdivisionLevels::PicturePath(std::int64_t level)
{
    // By the level asked for, not the settled one: a level beyond the recursion's draws the settled
    // picture kept by the way it was found.
    if (RecursionCount(level, RecursedTriangles) <= RecursedTriangles)
        return Path::Patterns;
    if (m_split > 0)
        return Path::Parts;
    level = SettledOrSooner(level);
    if (!m_lastDistinctLevel)
        FindLastDistinctLevel(level);
    level = SettledOrSooner(level);
    if (!m_lastDistinctLevel || level < *m_lastDistinctLevel)
        return Path::LevelWalk;
    if (level == *m_lastDistinctLevel)
        return Path::LastDistinctLevel;
    return m_found->shapesSettle.value_or(true) ? Path::Shapes : Path::LevelWalk;
}

std::int64_t SubdivisionLevels::SettledOrSooner(std::int64_t level) const
{
    return m_settledLevel ? std::min(level, *m_settledLevel) : level;
}

const SubdivisionLevels::Picture& SubdivisionLevels::PictureOf(std::int64_t level)
{
    assert(level >= 1);
    level = SettledOrSooner(level);
    std::map<std::int64_t, Picture>& pictures = m_found->pictures;
    if (auto known = pictures.find(level); known != pictures.end())
        return known->second;
    const Path path = PicturePath(level);
    // Finding the path may have found the settled level, under which the picture is kept.
    level = SettledOrSooner(level);
    if (auto known = pictures.find(level); known != pictures.end())
        return known->second;

    Picture picture(m_width, m_height);
    AddPixels(level, path, picture);
    return pictures.emplace(SettledOrSooner(level), std::move(picture)).first->second;
}

// Adds a level's pixels, found its own way, to a picture shared with other parts.
void SubdivisionLevels::AddLevel(std::int64_t level, Picture& picture)
{
    level = SettledOrSooner(level);
    const Path path = PicturePath(level);
    AddPixels(SettledOrSooner(level), path, picture);
}

void SubdivisionLevels::AddPixels(std::int64_t level, Path path, Picture& picture)
{
    switch (path) {
    case Path::Outlines:
    case Path::Patterns:
        if (!m_found->patterns)
            m_found->patterns = std::make_unique<SubtreePatterns>();
        m_found->patterns->Add(picture, m_outer, level - 1);
        break;
    case Path::LastDistinctLevel: {
        const Origin origin(m_outer);
        for (WideKeys::Key key : m_found->lastDistinct)
            AddTriangle(picture, origin.Placed(WideKeys::Counted(key)));
        break;
    }
    case Path::Shapes:
        if (PictureFromShapes(level, picture))
            break;
        // The spans put in so far are pixels of this level too.
        m_found->shapesSettle = false;
        [[fallthrough]];
    case Path::LevelWalk: {
        std::optional<std::int64_t> settled;
        for (const Triangle& t : LevelTriangles(m_outer, level, settled))
            AddTriangle(picture, t);
        if (settled)
            m_settledLevel = settled;
        break;
    }
    case Path::Parts: {
        const std::int64_t split = m_split;
        std::optional<std::int64_t> settled = split;
        for (const std::unique_ptr<SubdivisionLevels>& part : m_found->parts) {
            part->AddLevel(level - split, picture);
            const std::optional<std::int64_t> own = part->SettledLevel();
            if (!own)
                settled.reset();
            else if (settled)
                settled = std::max(*settled, split + *own);
        }
        // Every part draws its settled picture from the deepest of their settled levels on.
        if (settled)
            m_settledLevel = settled;
        break;
    }
    }
}

std::int64_t SubdivisionLevels::PatternsKept() const
{
    return m_found->patterns ? m_found->patterns->Kept() : 0;
}

// Walks down from the outer triangle, at most to level within, for the first level whose next one has
// coinciding triangles, and keeps that level, its triangles, and the settled level if the next one is
// the same.
void SubdivisionLevels::FindLastDistinctLevel(std::int64_t within)
{
    LevelWalk walk(m_outer);
    for (std::int64_t reached = 1; reached < within; ++reached) {
        walk.FindNext();
        if (walk.NextCoincides()) {
            m_lastDistinctLevel = reached;
            m_found->lastDistinct = walk.WideMembers();
            if (walk.NextIsTheSame())
                m_settledLevel = reached;
            return;
        }
        walk.Descend();
    }
}

// The picture of a level below the last distinct one from its shapes' subtrees, and the level at which
// they have all settled; false where one of them does not settle within the bound.
bool SubdivisionLevels::PictureFromShapes(std::int64_t level, Picture& picture)
{
    // A subtree's picture at a level is its settled one from there on, so each is put in as it is
    // found; the level at which all have settled is known only at the end.
    std::int64_t settled = 0;
    const Origin origin(m_outer);
    for (WideKeys::Key key : m_found->lastDistinct) {
        const Triangle t = origin.Placed(WideKeys::Counted(key));
        const std::int32_t dx = t[0] - (t[0] & 1);
        const std::int32_t dy = t[1] - (t[1] & 1);
        const ShapeSubtrees::Subtree& subtree
            = m_found->subtrees.Of({t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy});
        if (!subtree.settled)
            return false;
        settled = std::max(settled, *subtree.settled);
        // The spans lie within a shape's box, under 2^10 from the shape's origin, and a triangle's
        // coordinates are under 2^29: every sum fits.
        const std::int64_t below = std::min(level - *m_lastDistinctLevel, *subtree.settled);
        for (const ShapeSubtrees::Span& span : subtree.pictures[std::size_t(below)])
            picture.AddSpan(span.y + dy, span.x0 + dx, span.x1 + dx);
    }
    // Every subtree has settled by this level, so every deeper one draws its picture.
    m_settledLevel = *m_lastDistinctLevel + settled;
    m_found->shapesSettle = true;
    return true;
}
