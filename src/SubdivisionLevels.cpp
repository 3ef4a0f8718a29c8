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

// A triangle's coordinates counted from an even origin at or below the outer triangle's smallest ones.
// Every triangle of the subdivision lies within the outer one's box, and an even origin keeps each
// coordinate's parity, which the rounding of midpoints depends on; so the corners can be found on the
// counted coordinates themselves, and a triangle packed into a key.
class Origin {
public:
    explicit Origin(const Triangle& outer)
        : m_x(Even(outer[0], outer[2], outer[4]))
        , m_y(Even(outer[1], outer[3], outer[5]))
    {
    }

    [[nodiscard]] Triangle Counted(Triangle t) const
    {
        for (std::size_t i = 0; i < 6; ++i)
            t[i] -= i % 2 == 0 ? m_x : m_y;
        return t;
    }

    [[nodiscard]] Triangle Placed(Triangle t) const
    {
        for (std::size_t i = 0; i < 6; ++i)
            t[i] += i % 2 == 0 ? m_x : m_y;
        return t;
    }

private:
    static std::int32_t Even(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        const std::int32_t smallest = std::min({a, b, c});
        return smallest - (smallest & 1);
    }

    std::int32_t m_x;
    std::int32_t m_y;
};

// A key's bits mixed so that the low ones, which choose a slot, depend on all of them: twice a shift by
// about half the key's width, an exclusive or and a multiplication by an odd constant.
template <typename Key>
Key Mixed(Key key, Key first, Key second)
{
    constexpr int half = int(sizeof(Key)) * 4;
    key ^= key >> half;
    key *= first;
    key ^= key >> (half - 1);
    key *= second;
    return key ^ (key >> half);
}

// Any counted triangle as one 64-bit key: its six coordinates, 10 bits each, three in each half, so
// that a 32-bit processor packs and unpacks each half in one register.
struct WideKeys {
    using Key = std::uint64_t;
    static constexpr int Bits = 10;
    static constexpr std::uint32_t Mask = (std::uint32_t(1) << Bits) - 1;

    static Key Packed(const Triangle& counted)
    {
        const auto half = [&](std::size_t first) {
            return std::uint32_t(counted[first]) | std::uint32_t(counted[first + 1]) << Bits
                | std::uint32_t(counted[first + 2]) << 2 * Bits;
        };
        return Key(half(0)) | Key(half(3)) << 32;
    }

    static Triangle Counted(Key key)
    {
        const auto low = std::uint32_t(key), high = std::uint32_t(key >> 32);
        const auto field = [](std::uint32_t half, int i) { return std::int32_t((half >> (i * Bits)) & Mask); };
        return {field(low, 0), field(low, 1), field(low, 2), field(high, 0), field(high, 1), field(high, 2)};
    }

    static Key Hash(Key key) { return Mixed<Key>(key, 0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull); }
};

// A small counted triangle as one 32-bit key, which a 32-bit processor handles in one register, in a
// table of half the size: its first vertex in 10 bits each, the others as offsets from it from -4 to
// 3 in 3 bits each. The corners of a triangle whose offsets fit have offsets that fit: each is at most
// half the triangle's own, rounded, plus one.
struct NarrowKeys {
    using Key = std::uint32_t;
    static constexpr std::int32_t Low = -4;
    static constexpr std::int32_t High = 3;

    static bool Fits(const Triangle& counted)
    {
        for (std::size_t i = 2; i < 6; ++i) {
            const std::int32_t offset = counted[i] - counted[i % 2];
            if (offset < Low || offset > High)
                return false;
        }
        return true;
    }

    static Key Packed(const Triangle& counted)
    {
        const auto offset = [&](std::size_t i) { return Key(counted[i] - counted[i % 2] - Low); };
        return Key(counted[0]) | Key(counted[1]) << 10 | offset(2) << 20 | offset(3) << 23 | offset(4) << 26
            | offset(5) << 29;
    }

    static Triangle Counted(Key key)
    {
        const auto x = std::int32_t(key & 1023), y = std::int32_t((key >> 10) & 1023);
        const auto offset = [&](int shift) { return std::int32_t((key >> shift) & 7) + Low; };
        return {x, y, x + offset(20), y + offset(23), x + offset(26), y + offset(29)};
    }

    static Key Hash(Key key) { return Mixed<Key>(key, 0x7FEB352Du, 0x846CA68Bu); }
};

// The distinct triangles of one level in the order first seen, with an open-addressing table that
// holds the keys themselves, searched four slots at a time: the first free or equal slot of an aligned
// group is found without a branch on each, and a group is seldom full.
template <typename Keys>
class TriangleSet {
public:
    using Key = typename Keys::Key;

    // Empties the set, keeping its memory, for about this many triangles.
    void Reset(std::size_t expected)
    {
        m_keys.clear();
        m_keys.reserve(expected);
        m_slots.assign(std::bit_ceil(expected + expected / 3 + 16), Empty);
    }

    [[nodiscard]] const std::vector<Key>& Members() const { return m_keys; }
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
    // No key has all bits set: a wide key's top two bits of each half are clear, and a narrow key's
    // first vertex and offsets cannot all be at their largest.
    static constexpr Key Empty = ~Key(0);
    static constexpr std::size_t Group = 4;

    [[nodiscard]] std::size_t Find(Key key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t group = std::size_t(Keys::Hash(key)) & mask & ~(Group - 1);
        for (;;) {
            const Key* slots = &m_slots[group];
            unsigned stops = 0;
            for (std::size_t i = 0; i < Group; ++i)
                stops |= unsigned(slots[i] == key || slots[i] == Empty) << i;
            if (stops != 0)
                return group + std::size_t(std::countr_zero(stops));
            group = (group + Group) & mask;
        }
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

// A walk down the levels from the outer triangle, a level at a time, coinciding triangles merged: in
// wide keys while some triangle of the level is too large for a narrow one, in narrow keys from the
// first level whose triangles all fit, which the levels of most triangles are.
class LevelWalk {
public:
    explicit LevelWalk(const Triangle& outer)
        : m_origin(outer)
    {
        m_wide.Reset(1);
        m_wide.Add(WideKeys::Packed(m_origin.Counted(outer)));
        NarrowIfAllFit();
    }

    void FindNext()
    {
        if (m_narrow)
            FindNextIn(m_narrowCurrent, m_narrowNext);
        else
            FindNextIn(m_wide, m_wideNext);
    }

    [[nodiscard]] bool NextCoincides() const
    {
        return m_narrow ? m_narrowNext.Size() != m_narrowCurrent.Size() * 3 : m_wideNext.Size() != m_wide.Size() * 3;
    }
    [[nodiscard]] bool NextIsTheSame() const
    {
        return m_narrow ? m_narrowNext == m_narrowCurrent : m_wideNext == m_wide;
    }

    void Descend()
    {
        if (m_narrow) {
            std::swap(m_narrowCurrent, m_narrowNext);
            return;
        }
        std::swap(m_wide, m_wideNext);
        NarrowIfAllFit();
    }

    [[nodiscard]] std::vector<Triangle> Triangles() const
    {
        return m_narrow ? TrianglesOf(m_narrowCurrent) : TrianglesOf(m_wide);
    }

    // The level's triangles in wide keys, a third of their memory as triangles.
    [[nodiscard]] std::vector<WideKeys::Key> WideMembers() const
    {
        if (!m_narrow)
            return m_wide.Members();
        std::vector<WideKeys::Key> keys;
        keys.reserve(m_narrowCurrent.Size());
        for (NarrowKeys::Key key : m_narrowCurrent.Members())
            keys.push_back(WideKeys::Packed(NarrowKeys::Counted(key)));
        return keys;
    }

private:
    // Finds the next level's triangles: each corner kept where it is first seen, which, where nothing
    // coincides, is the recursion's own order.
    template <typename Keys>
    static void FindNextIn(const TriangleSet<Keys>& current, TriangleSet<Keys>& next)
    {
        next.Reset(current.Size() * 3);
        for (typename Keys::Key key : current.Members()) {
            const std::array<Triangle, 3> corners = SubdivisionLevels::Corners(Keys::Counted(key));
            const typename Keys::Key first = Keys::Packed(corners[0]);
            const typename Keys::Key second = Keys::Packed(corners[1]);
            const typename Keys::Key third = Keys::Packed(corners[2]);
            next.Add(first);
            if (second != first)
                next.Add(second);
            if (third != first && third != second)
                next.Add(third);
        }
    }

    template <typename Keys>
    [[nodiscard]] std::vector<Triangle> TrianglesOf(const TriangleSet<Keys>& set) const
    {
        std::vector<Triangle> triangles;
        triangles.reserve(set.Size());
        for (typename Keys::Key key : set.Members())
            triangles.push_back(m_origin.Placed(Keys::Counted(key)));
        return triangles;
    }

    void NarrowIfAllFit()
    {
        const std::vector<WideKeys::Key>& keys = m_wide.Members();
        if (!std::all_of(
                keys.begin(), keys.end(), [](WideKeys::Key key) { return NarrowKeys::Fits(WideKeys::Counted(key)); }))
            return;
        m_narrowCurrent.Reset(keys.size());
        for (WideKeys::Key key : keys)
            m_narrowCurrent.Add(NarrowKeys::Packed(WideKeys::Counted(key)));
        m_narrow = true;
    }

    Origin m_origin;
    bool m_narrow = false;
    TriangleSet<WideKeys> m_wide;
    TriangleSet<WideKeys> m_wideNext;
    TriangleSet<NarrowKeys> m_narrowCurrent;
    TriangleSet<NarrowKeys> m_narrowNext;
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
            const Origin origin(m_outer);
            for (WideKeys::Key key : m_lastDistinct)
                AddTriangle(picture, origin.Placed(WideKeys::Counted(key)));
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
            m_lastDistinct = walk.WideMembers();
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
    // A subtree's picture at a level is its settled one from there on, so each is put in as it is
    // found; the level at which all have settled is known only at the end.
    ShapesPicture result {Picture(m_width, m_height), 0};
    std::int64_t settled = 0;
    const Origin origin(m_outer);
    for (WideKeys::Key key : m_lastDistinct) {
        const Triangle t = origin.Placed(WideKeys::Counted(key));
        const std::int32_t dx = t[0] - (t[0] & 1);
        const std::int32_t dy = t[1] - (t[1] & 1);
        const Subtree& subtree = SubtreeOf({t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy});
        if (!subtree.settled)
            return std::nullopt;
        settled = std::max(settled, *subtree.settled);
        // The spans lie within a shape's box, under 2^10 from the shape's origin, and a triangle's
        // coordinates are under 2^29: every sum fits.
        const std::int64_t below = std::min(level - *m_lastDistinctLevel, *subtree.settled);
        for (const Span& span : subtree.pictures[std::size_t(below)])
            result.picture.AddSpan(span.y + dy, span.x0 + dx, span.x1 + dx);
    }
    // Every subtree has settled by this level, so every deeper one draws its picture.
    result.settled = *m_lastDistinctLevel + settled;
    return result;
}
