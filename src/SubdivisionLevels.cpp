// SPDX-License-Identifier: MIT
#include "SubdivisionLevels.h"

#include "gdi/LinePixels.h"
#include "gdi/Rect.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <memory>
#include <utility>

namespace {

using Triangle = SubdivisionLevels::Triangle;
using Picture = SubdivisionLevels::Picture;

// Round((u + v) / 2) in whole numbers: the half-sum, halves going to the even neighbour.
std::int32_t Midpoint(std::int32_t u, std::int32_t v)
{
    const std::int32_t sum = u + v;
    const std::int32_t half = sum >> 1;
    if ((sum & 1) == 0)
        return half;
    return (half & 1) == 0 ? half : half + 1;
}

// A triangle as one 64-bit key: its six coordinates, 10 bits each, counted from an even origin at or
// below the outer triangle's smallest ones. Every triangle of the subdivision lies within the outer
// one's box, and an even origin keeps each coordinate's parity, which the rounding of midpoints
// depends on; so the corners can be found on the counted coordinates themselves.
class Packing {
public:
    using Key = std::uint64_t;
    static constexpr int Bits = 10;
    static constexpr Key Mask = (Key(1) << Bits) - 1;

    explicit Packing(const Triangle& outer)
        : m_originX(EvenOrigin(outer[0], outer[2], outer[4]))
        , m_originY(EvenOrigin(outer[1], outer[3], outer[5]))
    {
    }

    [[nodiscard]] Key Pack(const Triangle& t) const
    {
        return Packed({t[0] - m_originX, t[1] - m_originY, t[2] - m_originX, t[3] - m_originY, t[4] - m_originX,
            t[5] - m_originY});
    }

    [[nodiscard]] Triangle Unpack(Key key) const
    {
        Triangle t = Counted(key);
        for (std::size_t i = 0; i < 6; ++i)
            t[i] += i % 2 == 0 ? m_originX : m_originY;
        return t;
    }

    static std::array<Key, 3> Corners(Key key)
    {
        const std::array<Triangle, 3> corners = SubdivisionLevels::Corners(Counted(key));
        return {Packed(corners[0]), Packed(corners[1]), Packed(corners[2])};
    }

private:
    static std::int32_t EvenOrigin(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        const std::int32_t smallest = std::min({a, b, c});
        return smallest - (smallest & 1);
    }

    static Key Packed(const Triangle& counted)
    {
        Key key = 0;
        for (std::int32_t c : counted)
            key = (key << Bits) | Key(c);
        return key;
    }

    static Triangle Counted(Key key)
    {
        Triangle t {};
        for (std::size_t i = 6; i-- > 0;) {
            t[i] = std::int32_t(key & Mask);
            key >>= Bits;
        }
        return t;
    }

    std::int32_t m_originX;
    std::int32_t m_originY;
};

// The distinct triangles of one level in the order first seen, with an open-addressing table that
// holds the keys themselves.
class TriangleSet {
public:
    using Key = Packing::Key;

    // Empties the set, keeping its memory, for about this many triangles.
    void Reset(std::size_t expected)
    {
        m_keys.clear();
        m_keys.reserve(expected);
        m_slots.assign(std::bit_ceil(expected + expected / 3 + 16), Empty);
    }

    [[nodiscard]] const std::vector<Key>& Keys() const { return m_keys; }
    [[nodiscard]] std::size_t Size() const { return m_keys.size(); }

    [[nodiscard]] bool Contains(Key key) const { return m_slots[Find(key)] == key; }

    // Adds the triangle unless an equal one is there.
    void Add(Key key)
    {
        const std::size_t slot = Find(key);
        if (m_slots[slot] == key)
            return;
        m_slots[slot] = key;
        m_keys.push_back(key);
        // At most three quarters full: the table is kept small so that more of it stays in the cache.
        if (m_keys.size() * 4 > m_slots.size() * 3)
            Grow();
    }

    bool operator==(const TriangleSet& other) const
    {
        return Size() == other.Size()
            && std::all_of(m_keys.begin(), m_keys.end(), [&](Key key) { return other.Contains(key); });
    }

private:
    // No key has all bits set: six coordinates of 10 bits leave the top bits clear.
    static constexpr Key Empty = ~Key(0);

    static std::uint64_t Hash(Key key)
    {
        key ^= key >> 31;
        key *= 0x9E3779B97F4A7C15ull;
        key ^= key >> 29;
        key *= 0xBF58476D1CE4E5B9ull;
        return key ^ (key >> 32);
    }

    [[nodiscard]] std::size_t Find(Key key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t slot = Hash(key) & mask;
        while (m_slots[slot] != Empty && m_slots[slot] != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    void Grow()
    {
        m_slots.assign(m_slots.size() * 2, Empty);
        for (Key key : m_keys)
            m_slots[Find(key)] = key;
    }

    std::vector<Key> m_keys;
    std::vector<Key> m_slots;
};

// A walk down the levels from the outer triangle, a level at a time, coinciding triangles merged.
class LevelWalk {
public:
    explicit LevelWalk(const Triangle& outer)
        : m_packing(outer)
    {
        m_current.Reset(1);
        m_current.Add(m_packing.Pack(outer));
    }

    // Finds the next level's triangles: each corner kept where it is first seen, which, where nothing
    // coincides, is the recursion's own order.
    void FindNext()
    {
        m_next.Reset(m_current.Size() * 3);
        for (TriangleSet::Key key : m_current.Keys()) {
            const std::array<TriangleSet::Key, 3> corners = Packing::Corners(key);
            m_next.Add(corners[0]);
            if (corners[1] != corners[0])
                m_next.Add(corners[1]);
            if (corners[2] != corners[0] && corners[2] != corners[1])
                m_next.Add(corners[2]);
        }
    }

    [[nodiscard]] bool NextCoincides() const { return m_next.Size() != m_current.Size() * 3; }
    [[nodiscard]] bool NextIsTheSame() const { return m_next == m_current; }
    void Descend() { std::swap(m_current, m_next); }

    [[nodiscard]] std::vector<Triangle> Triangles() const
    {
        std::vector<Triangle> triangles;
        triangles.reserve(m_current.Size());
        for (TriangleSet::Key key : m_current.Keys())
            triangles.push_back(m_packing.Unpack(key));
        return triangles;
    }

private:
    Packing m_packing;
    TriangleSet m_current;
    TriangleSet m_next;
};

// The number of triangles the recursion visits at a level, or more than bound once it passes it.
std::int64_t RecursionCount(std::int64_t level, std::int64_t bound)
{
    std::int64_t count = 1;
    for (std::int64_t l = 1; l < level && count <= bound; ++l)
        count *= 3;
    return count;
}

// The pixels a triangle's edges light, drawn as DrawSegment draws them, moved by (-dx, -dy).
void AddTriangle(gdi::PixelSet& pixels, const Triangle& t, std::int32_t dx = 0, std::int32_t dy = 0)
{
    pixels.AddLine(t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy);
    pixels.AddLine(t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy);
    pixels.AddLine(t[4] - dx, t[5] - dy, t[0] - dx, t[1] - dy);
}

// The smallest box that holds every vertex: its left, top, width and height.
std::array<std::int32_t, 4> BoundsOf(const std::vector<Triangle>& triangles)
{
    std::int32_t left = triangles[0][0], top = triangles[0][1], right = left, bottom = top;
    for (const Triangle& t : triangles) {
        for (std::size_t i = 0; i < 6; i += 2) {
            left = std::min(left, t[i]);
            right = std::max(right, t[i]);
            top = std::min(top, t[i + 1]);
            bottom = std::max(bottom, t[i + 1]);
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// The pixels of small subtrees, kept by shape. The triangles some levels under a triangle, moved by even
// numbers of pixels, are those under the moved triangle, ties of the rounding included, and light the
// same pixels moved along; so the pixels under each shape are drawn once for each number of levels, as
// rows of bits from the even corner at or above and left of its box, and put in wherever the triangle
// lies wholly inside the picture. A triangle too large for a pattern is split into its corners.
class SubtreePatterns {
public:
    static constexpr std::int32_t Side = 32;

    SubtreePatterns()
        : m_keys(Slots, Empty)
        , m_rows(std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(Slots) * Side))
    {
    }

    // Adds the pixels of the triangles below levels under t.
    void Add(gdi::PixelSet& pixels, const Triangle& t, std::int64_t below)
    {
        const std::int32_t left = std::min({t[0], t[2], t[4]}), right = std::max({t[0], t[2], t[4]});
        const std::int32_t top = std::min({t[1], t[3], t[5]}), bottom = std::max({t[1], t[3], t[5]});
        const std::int32_t x = left - (left & 1), y = top - (top & 1);
        if (right - x >= Side || bottom - y >= Side || x < 0 || y < 0 || right >= pixels.Width()
            || bottom >= pixels.Height()) {
            if (below == 0) {
                AddTriangle(pixels, t);
                return;
            }
            for (const Triangle& corner : SubdivisionLevels::Corners(t))
                Add(pixels, corner, below - 1);
            return;
        }
        assert(below < (std::int64_t(1) << 32) && "the levels below and the shape make the key");
        std::uint64_t key = std::uint64_t(below);
        for (std::size_t i = 0; i < 6; ++i)
            key = (key << 5) | std::uint64_t(t[i] - (i % 2 == 0 ? x : y));
        const std::uint32_t* rows = Rows(key, {t[0] - x, t[1] - y, t[2] - x, t[3] - y, t[4] - x, t[5] - y}, below);
        pixels.AddRows(x, y, rows, bottom - y + 1);
    }

private:
    // The rows of a shape's pixels below levels under it, drawn where they are not kept yet. Once the
    // table is three quarters full it is emptied, which bounds its memory whatever is drawn.
    const std::uint32_t* Rows(std::uint64_t key, const Triangle& shape, std::int64_t below)
    {
        std::size_t slot = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - SlotBits));
        while (m_keys[slot] != key && m_keys[slot] != Empty)
            slot = (slot + 1) % Slots;
        std::uint32_t* rows = &m_rows[slot * Side];
        if (m_keys[slot] == key)
            return rows;
        if (m_kept == Slots / 4 * 3) {
            std::fill(m_keys.begin(), m_keys.end(), Empty);
            m_kept = 0;
            return Rows(key, shape, below);
        }
        m_keys[slot] = key;
        ++m_kept;
        std::fill(rows, rows + Side, 0);
        const auto plot = [rows](int px, int py) { rows[py] |= std::uint32_t(1) << px; };
        SubdivisionLevels::ForEachTriangle(shape, below, [&](const Triangle& t) {
            const gdi::Rect box {0, 0, Side, Side};
            gdi::ForEachLinePixel(t[0], t[1], t[2], t[3], box, plot);
            gdi::ForEachLinePixel(t[2], t[3], t[4], t[5], box, plot);
            gdi::ForEachLinePixel(t[4], t[5], t[0], t[1], box, plot);
        });
        return rows;
    }

    static constexpr int SlotBits = 8;
    static constexpr int Slots = 1 << SlotBits;
    // No key has all bits set: a shape's coordinates take 30 bits, the levels below fewer than 32.
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);

    std::vector<std::uint64_t> m_keys;
    std::unique_ptr<std::uint32_t[]> m_rows;
    int m_kept = 0;
};

// A shape's rows do not depend on where it lies, so one set of patterns serves every level and every
// picture, made once: a later level neither allocates it again nor draws again the shapes an earlier
// one drew. Drawing happens on the program's one thread.
SubtreePatterns& SharedPatterns()
{
    static SubtreePatterns patterns;
    return patterns;
}

// A level of more triangles than this is found one level after another, coinciding ones merged,
// rather than by the recursion.
constexpr std::int64_t RecursedTriangles = 59049;

}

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

SubdivisionLevels::SubdivisionLevels(const Triangle& outer, int width, int height, std::int64_t shapeLevels)
    : m_outer(outer)
    , m_width(width)
    , m_height(height)
    , m_shapeLevels(shapeLevels)
{
    assert(WholeTriangle(outer[0], outer[1], outer[2], outer[3], outer[4], outer[5]) && "the outer triangle must pack");
}

bool SubdivisionLevels::IsFor(const Triangle& outer, int width, int height) const
{
    return outer == m_outer && width == m_width && height == m_height;
}

std::array<Triangle, 3> SubdivisionLevels::Corners(const Triangle& t)
{
    const std::int32_t ax = Midpoint(t[0], t[2]), ay = Midpoint(t[1], t[3]);
    const std::int32_t bx = Midpoint(t[2], t[4]), by = Midpoint(t[3], t[5]);
    const std::int32_t cx = Midpoint(t[0], t[4]), cy = Midpoint(t[1], t[5]);
    return {{{t[0], t[1], ax, ay, cx, cy}, {ax, ay, t[2], t[3], bx, by}, {cx, cy, bx, by, t[4], t[5]}}};
}

bool SubdivisionLevels::HasFewTriangles(std::int64_t level)
{
    return RecursionCount(level, FewTriangles) <= FewTriangles;
}

const SubdivisionLevels::Picture& SubdivisionLevels::PictureOf(std::int64_t level)
{
    assert(level >= 1);
    const auto settledOrSooner = [this](std::int64_t l) { return m_settledLevel ? std::min(l, *m_settledLevel) : l; };
    level = settledOrSooner(level);
    if (auto known = m_pictures.find(level); known != m_pictures.end())
        return known->second;

    Picture picture(m_width, m_height);
    if (RecursionCount(level, RecursedTriangles) <= RecursedTriangles) {
        SharedPatterns().Add(picture, m_outer, level - 1);
    } else {
        if (!m_lastDistinctLevel)
            FindLastDistinctLevel(level);
        level = settledOrSooner(level);
        if (auto known = m_pictures.find(level); known != m_pictures.end())
            return known->second;
        std::optional<ShapesPicture> fromShapes;
        if (m_lastDistinctLevel && level == *m_lastDistinctLevel) {
            for (const Triangle& t : m_lastDistinct)
                AddTriangle(picture, t);
        } else if (!m_lastDistinctLevel || level < *m_lastDistinctLevel) {
            for (const Triangle& t : TrianglesOf(level).triangles)
                AddTriangle(picture, t);
        } else if ((fromShapes = PictureFromShapes(level))) {
            m_settledLevel = fromShapes->settled;
            picture = std::move(fromShapes->picture);
        } else {
            LevelTriangles found = TrianglesOf(level);
            if (found.settled)
                m_settledLevel = found.settled;
            for (const Triangle& t : found.triangles)
                AddTriangle(picture, t);
        }
    }
    // Finding the picture may have found the settled level, under which it is kept.
    return m_pictures.emplace(settledOrSooner(level), std::move(picture)).first->second;
}

void SubdivisionLevels::FindLastDistinctLevel(std::int64_t within)
{
    LevelWalk walk(m_outer);
    for (std::int64_t reached = 1; reached < within; ++reached) {
        walk.FindNext();
        if (walk.NextCoincides()) {
            m_lastDistinctLevel = reached;
            m_lastDistinct = walk.Triangles();
            if (walk.NextIsTheSame())
                m_settledLevel = reached;
            return;
        }
        walk.Descend();
    }
}

SubdivisionLevels::LevelTriangles SubdivisionLevels::TrianglesOf(std::int64_t level) const
{
    LevelWalk walk(m_outer);
    for (std::int64_t reached = 1; reached < level; ++reached) {
        walk.FindNext();
        if (walk.NextIsTheSame())
            return {walk.Triangles(), reached};
        walk.Descend();
    }
    return {walk.Triangles(), std::nullopt};
}

const SubdivisionLevels::Subtree& SubdivisionLevels::SubtreeOf(const Triangle& shape)
{
    if (auto known = m_subtrees.find(shape); known != m_subtrees.end())
        return known->second;
    // The spans of each level's pixels, drawn in the box of its triangles.
    const auto spansOf = [](const std::vector<Triangle>& triangles) {
        const std::array<std::int32_t, 4> box = BoundsOf(triangles);
        gdi::PixelSet pixels(box[2], box[3]);
        for (const Triangle& t : triangles)
            AddTriangle(pixels, t, box[0], box[1]);
        std::vector<Span> spans;
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width();) {
                if (!pixels.Contains(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (pixels.Contains(x, y))
                    ++x;
                spans.push_back({y + box[1], start + box[0], x - 1 + box[0]});
            }
        }
        return spans;
    };
    Subtree subtree;
    std::vector<Triangle> current {shape};
    subtree.pictures.push_back(spansOf(current));
    for (std::int64_t below = 0; below < m_shapeLevels; ++below) {
        std::vector<Triangle> next;
        next.reserve(current.size() * 3);
        for (const Triangle& t : current) {
            for (const Triangle& corner : Corners(t))
                next.push_back(corner);
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next == current) {
            subtree.settled = below;
            break;
        }
        current = std::move(next);
        subtree.pictures.push_back(spansOf(current));
    }
    return m_subtrees.emplace(shape, std::move(subtree)).first->second;
}

std::optional<SubdivisionLevels::ShapesPicture> SubdivisionLevels::PictureFromShapes(std::int64_t level)
{
    struct Placed {
        const Subtree* subtree;
        std::int32_t dx, dy;
    };
    std::vector<Placed> placed;
    placed.reserve(m_lastDistinct.size());
    std::int64_t settled = 0;
    for (const Triangle& t : m_lastDistinct) {
        const std::int32_t dx = t[0] - (t[0] & 1);
        const std::int32_t dy = t[1] - (t[1] & 1);
        const Subtree& subtree = SubtreeOf({t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy});
        if (!subtree.settled)
            return std::nullopt;
        settled = std::max(settled, *subtree.settled);
        placed.push_back({&subtree, dx, dy});
    }
    // Every subtree has settled by this level, so every deeper one draws its picture.
    const std::int64_t settledLevel = *m_lastDistinctLevel + settled;
    const std::int64_t below = std::min(level, settledLevel) - *m_lastDistinctLevel;

    ShapesPicture result {Picture(m_width, m_height), settledLevel};
    for (const Placed& p : placed) {
        for (const Span& span : p.subtree->pictures[std::size_t(std::min(below, *p.subtree->settled))]) {
            const std::int64_t y = std::int64_t(span.y) + p.dy;
            if (y < 0 || y >= m_height)
                continue;
            const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t(span.x0) + p.dx);
            const std::int64_t x1 = std::min<std::int64_t>(m_width - 1, std::int64_t(span.x1) + p.dx);
            if (x0 <= x1)
                result.picture.AddSpan(int(y), int(x0), int(x1));
        }
    }
    return result;
}
