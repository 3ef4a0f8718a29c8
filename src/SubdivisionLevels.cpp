#include "SubdivisionLevels.h"

#include "vcl/TBitmap.h"
#include "vcl/TCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <utility>

namespace {

using Triangle = SubdivisionLevels::Triangle;

// A 128-bit key as two 64-bit halves, with the little arithmetic that packing needs; not every
// target's compiler has a 128-bit integer.
struct Key128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr Key128() = default;
    constexpr Key128(std::uint64_t value)
        : low(value)
    {
    }
    constexpr Key128(std::uint64_t high, std::uint64_t low)
        : high(high)
        , low(low)
    {
    }
    explicit constexpr operator std::int64_t() const { return std::int64_t(low); }
    explicit constexpr operator std::int32_t() const { return std::int32_t(low); }

    // Shifts by 0 < bits < 64, the only ones packing uses.
    friend constexpr Key128 operator<<(Key128 key, int bits) { return {(key.high << bits) | (key.low >> (64 - bits)), key.low << bits}; }
    friend constexpr Key128 operator>>(Key128 key, int bits) { return {key.high >> bits, (key.low >> bits) | (key.high << (64 - bits))}; }
    friend constexpr Key128 operator|(Key128 a, Key128 b) { return {a.high | b.high, a.low | b.low}; }
    friend constexpr Key128 operator&(Key128 a, Key128 b) { return {a.high & b.high, a.low & b.low}; }
    friend constexpr Key128 operator~(Key128 key) { return {~key.high, ~key.low}; }
    friend constexpr bool operator==(Key128 a, Key128 b) = default;
    Key128& operator>>=(int bits) { return *this = *this >> bits; }
};

std::uint64_t Mix(std::uint64_t value)
{
    value ^= value >> 31;
    value *= 0x9E3779B97F4A7C15ull;
    value ^= value >> 29;
    value *= 0xBF58476D1CE4E5B9ull;
    return value ^ (value >> 32);
}

std::uint64_t Hash(std::uint64_t key)
{
    return Mix(key);
}

std::uint64_t Hash(Key128 key)
{
    return Mix(key.low ^ Mix(key.high));
}

// Round((u + v) / 2) in whole numbers: the half-sum, halves going to the even neighbour.
std::int64_t Midpoint(std::int64_t u, std::int64_t v)
{
    const std::int64_t sum = u + v;
    const std::int64_t half = sum >> 1;
    if ((sum & 1) == 0)
        return half;
    return (half & 1) == 0 ? half : half + 1;
}

// The corner triangles in the order the recursion visits them: at P1, at P2, at P3.
std::array<Triangle, 3> Corners(const Triangle& t)
{
    const auto mid = [](std::int32_t u, std::int32_t v) { return std::int32_t(Midpoint(u, v)); };
    const std::int32_t ax = mid(t[0], t[2]), ay = mid(t[1], t[3]);
    const std::int32_t bx = mid(t[2], t[4]), by = mid(t[3], t[5]);
    const std::int32_t cx = mid(t[0], t[4]), cy = mid(t[1], t[5]);
    return {{{t[0], t[1], ax, ay, cx, cy}, {ax, ay, t[2], t[3], bx, by}, {cx, cy, bx, by, t[4], t[5]}}};
}

// A triangle as one integer: its six coordinates, counted from an even origin at or below the
// outer triangle's smallest ones, Bits bits each. Every triangle of the subdivision lies within
// the outer one's box, and an even origin keeps each coordinate's parity, which the rounding of
// midpoints depends on.
template <typename Key, int Bits>
struct Packing {
    std::int64_t originX;
    std::int64_t originY;

    static constexpr Key Mask = Key((std::uint64_t(1) << Bits) - 1);

    static bool Fits(const Triangle& outer, std::int64_t originX, std::int64_t originY)
    {
        for (std::size_t i = 0; i < 6; ++i) {
            if (outer[i] - (i % 2 == 0 ? originX : originY) > std::int64_t(Mask))
                return false;
        }
        return true;
    }

    Key Pack(const std::array<std::int64_t, 6>& c) const
    {
        Key key = 0;
        for (std::size_t i = 0; i < 6; ++i)
            key = (key << Bits) | Key(c[i] - (i % 2 == 0 ? originX : originY));
        return key;
    }

    std::array<std::int64_t, 6> Unpack(Key key) const
    {
        std::array<std::int64_t, 6> c {};
        for (std::size_t i = 6; i-- > 0;) {
            c[i] = std::int64_t(key & Mask) + (i % 2 == 0 ? originX : originY);
            key >>= Bits;
        }
        return c;
    }

    // The corner triangles in the order the recursion visits them: at P1, at P2, at P3. The
    // midpoints keep their parity when counted from the even origin, so they are found in place.
    std::array<Key, 3> Corners(Key key) const
    {
        Triangle t {};
        for (std::size_t i = 6; i-- > 0;) {
            t[i] = std::int32_t(key & Mask);
            key >>= Bits;
        }
        const std::array<Triangle, 3> corners = ::Corners(t);
        std::array<Key, 3> keys {};
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::int32_t coordinate : corners[c])
                keys[c] = (keys[c] << Bits) | Key(coordinate);
        }
        return keys;
    }
};

// The distinct triangles of one level in the order first seen, with an open-addressing table that
// holds the keys themselves.
template <typename Key>
class Level {
public:
    // Empties the level, keeping its memory, for about this many triangles.
    void Reset(std::size_t expected)
    {
        m_keys.clear();
        m_keys.reserve(expected);
        m_slots.assign(std::bit_ceil(expected + expected / 3 + 16), Empty);
    }

    const std::vector<Key>& Keys() const { return m_keys; }
    std::size_t Size() const { return m_keys.size(); }

    bool Contains(Key key) const { return m_slots[Find(key)] == key; }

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

private:
    // No key has all bits set: six coordinates leave the top bits clear.
    static constexpr Key Empty = ~Key(0);

    std::size_t Find(Key key) const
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

struct Computed {
    std::int64_t level;
    bool literal;
    std::optional<std::int64_t> stableLevel;
    std::int64_t literalLevels;
    std::vector<Triangle> triangles;
    // The level after this one has coinciding triangles; it was found, and left, on the way.
    bool coincidesNext = false;
};

enum class Stop { AtLevel, AtLastDistinctLevel };

// Finds the distinct triangles of the level, or of the first level whose set equals the next one's.
// Where they are distinct, they are returned in the recursion's order; otherwise each is handed to
// drawCoinciding, since only the picture they make matters.
template <typename Key, int Bits>
Computed Compute(const Packing<Key, Bits>& packing, const Triangle& outer, std::int64_t level, Stop stop,
    const std::function<void(const Triangle&)>& drawCoinciding)
{
    Level<Key> current;
    Level<Key> next;
    current.Reset(1);
    current.Add(packing.Pack({outer[0], outer[1], outer[2], outer[3], outer[4], outer[5]}));
    Computed computed {1, true, std::nullopt, 1, {}};
    while (computed.level < level) {
        // Each corner is kept where it is first seen: where nothing coincides this is the
        // recursion's own order.
        next.Reset(computed.literal ? current.Size() * 3 : current.Size() + current.Size() / 4);
        for (Key key : current.Keys()) {
            const std::array<Key, 3> corners = packing.Corners(key);
            next.Add(corners[0]);
            if (corners[1] != corners[0])
                next.Add(corners[1]);
            if (corners[2] != corners[0] && corners[2] != corners[1])
                next.Add(corners[2]);
        }

        const bool literal = computed.literal && next.Size() == current.Size() * 3;
        if (literal)
            computed.literalLevels = computed.level + 1;
        if (!literal && computed.literal && stop == Stop::AtLastDistinctLevel) {
            computed.coincidesNext = true;
            break;
        }
        if (!literal && next.Size() == current.Size()) {
            bool same = true;
            for (Key key : next.Keys())
                same = same && current.Contains(key);
            if (same) {
                computed.stableLevel = computed.level;
                break;
            }
        }
        std::swap(current, next);
        computed.level += 1;
        computed.literal = literal;
    }

    if (computed.literal)
        computed.triangles.reserve(current.Size());
    for (Key key : current.Keys()) {
        const std::array<std::int64_t, 6> c = packing.Unpack(key);
        const Triangle t {std::int32_t(c[0]), std::int32_t(c[1]), std::int32_t(c[2]), std::int32_t(c[3]),
            std::int32_t(c[4]), std::int32_t(c[5])};
        if (computed.literal)
            computed.triangles.push_back(t);
        else
            drawCoinciding(t);
    }
    return computed;
}

// The pixels the triangles' edges light, drawn on a bitmap just large enough for them.
std::vector<SubdivisionLevels::Pixel> PixelsOf(const std::vector<Triangle>& triangles, const SubdivisionLevels::DrawTriangle& draw)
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
    vcl::TBitmap bitmap(right - left + 1, bottom - top + 1);
    for (const Triangle& t : triangles)
        draw(bitmap.Canvas(), {t[0] - left, t[1] - top, t[2] - left, t[3] - top, t[4] - left, t[5] - top});
    const std::uint32_t white = vcl::ColorToRGB(vcl::clWhite);
    std::vector<SubdivisionLevels::Pixel> pixels;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.ScanLine(y)[x] != white)
                pixels.push_back({x + left, y + top});
        }
    }
    return pixels;
}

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

SubdivisionLevels::SubdivisionLevels(
    const Triangle& outer, int width, int height, DrawTriangle draw, std::int64_t shapeLevels)
    : m_outer(outer)
    , m_width(width)
    , m_height(height)
    , m_draw(std::move(draw))
    , m_shapeLevels(shapeLevels)
{
}

bool SubdivisionLevels::IsFor(const Triangle& outer, int width, int height) const
{
    return outer == m_outer && width == m_width && height == m_height;
}

const SubdivisionLevels::Drawing& SubdivisionLevels::DrawingOf(std::int64_t level)
{
    if (m_stableLevel && level > *m_stableLevel)
        level = *m_stableLevel;
    if (auto known = m_drawings.find(level); known != m_drawings.end())
        return known->second;

    // The packing's origin: even, at or below the smallest coordinates.
    const auto origin = [this](std::size_t first) {
        const std::int64_t smallest = std::min({m_outer[first], m_outer[first + 2], m_outer[first + 4]});
        return smallest - (smallest & 1);
    };
    const std::int64_t originX = origin(0);
    const std::int64_t originY = origin(1);
    const bool small = Packing<std::uint64_t, 10>::Fits(m_outer, originX, originY);
    // The picture of coinciding triangles is drawn off-screen as they come, then kept as runs.
    std::optional<vcl::TBitmap> scratch;
    const auto draw = [&](const Triangle& t) {
        if (!scratch)
            scratch.emplace(m_width, m_height);
        m_draw(scratch->Canvas(), t);
    };
    const auto compute = [&](Stop stop) {
        Computed computed = small ? Compute(Packing<std::uint64_t, 10> {originX, originY}, m_outer, level, stop, draw)
                                  : Compute(Packing<Key128, 21> {originX, originY}, m_outer, level, stop, draw);
        m_literalLevels = std::max(m_literalLevels, computed.literalLevels);
        if (computed.stableLevel)
            m_stableLevel = computed.stableLevel;
        return computed;
    };

    if (m_lastDistinctLevel == 0 || level <= m_lastDistinctLevel) {
        Computed computed = compute(Stop::AtLastDistinctLevel);
        if (computed.coincidesNext) {
            m_lastDistinctLevel = computed.level;
            m_lastDistinct = computed.triangles;
        }
        if (computed.literal && (computed.level == level || !computed.coincidesNext))
            return Remember(computed.level, {std::move(computed.triangles), {}});
    }
    if (std::optional<std::vector<Run>> runs = PictureFromShapes(level)) {
        // Settled at a level whose triangles are all distinct: that level is drawn as it is.
        if (*m_stableLevel <= m_lastDistinctLevel)
            return DrawingOf(*m_stableLevel);
        return Remember(std::min(level, *m_stableLevel), {{}, std::move(*runs)});
    }

    // A shape that does not settle soon: the levels are found all the way down instead.
    Computed computed = compute(Stop::AtLevel);
    Drawing drawing;
    if (computed.literal)
        drawing.triangles = std::move(computed.triangles);
    else if (scratch)
        drawing.runs = Runs(*scratch);
    return Remember(computed.level, std::move(drawing));
}

const SubdivisionLevels::Drawing& SubdivisionLevels::Remember(std::int64_t level, Drawing drawing)
{
    return m_drawings.insert_or_assign(level, std::move(drawing)).first->second;
}

const SubdivisionLevels::Subtree& SubdivisionLevels::SubtreeOf(const Triangle& shape)
{
    if (auto known = m_subtrees.find(shape); known != m_subtrees.end())
        return known->second;
    Subtree subtree;
    std::vector<Triangle> current {shape};
    subtree.pixels.push_back(PixelsOf(current, m_draw));
    for (std::int64_t below = 0; below < m_shapeLevels; ++below) {
        std::vector<Triangle> next;
        for (const Triangle& t : current) {
            for (const Triangle& corner : Corners(t))
                next.push_back(corner);
        }
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        if (next == current) {
            subtree.stable = below;
            break;
        }
        current = std::move(next);
        subtree.pixels.push_back(PixelsOf(current, m_draw));
    }
    return m_subtrees.emplace(shape, std::move(subtree)).first->second;
}

std::optional<std::vector<SubdivisionLevels::Run>> SubdivisionLevels::PictureFromShapes(std::int64_t level)
{
    struct Placed {
        const Subtree* subtree;
        std::int32_t dx, dy;
    };
    std::vector<Placed> placed;
    placed.reserve(m_lastDistinct.size());
    std::int64_t settled = 0;
    for (const Triangle& t : m_lastDistinct) {
        // Moved by an even number of pixels, so that its first vertex lands on 0 or 1.
        const std::int32_t dx = t[0] - (t[0] & 1);
        const std::int32_t dy = t[1] - (t[1] & 1);
        const Subtree& subtree = SubtreeOf({t[0] - dx, t[1] - dy, t[2] - dx, t[3] - dy, t[4] - dx, t[5] - dy});
        if (!subtree.stable)
            return std::nullopt;
        settled = std::max(settled, *subtree.stable);
        placed.push_back({&subtree, dx, dy});
    }
    // Every subtree has settled by this level, so every deeper one draws its picture.
    m_stableLevel = m_lastDistinctLevel + settled;
    const std::int64_t below = std::min(level, *m_stableLevel) - m_lastDistinctLevel;

    vcl::TBitmap picture(m_width, m_height);
    const std::uint32_t black = vcl::ColorToRGB(vcl::clBlack);
    for (const Placed& p : placed) {
        const auto& pixels = p.subtree->pixels[std::size_t(std::min<std::int64_t>(below, *p.subtree->stable))];
        for (const Pixel& pixel : pixels) {
            const std::int64_t x = std::int64_t(pixel.x) + p.dx;
            const std::int64_t y = std::int64_t(pixel.y) + p.dy;
            if (x >= 0 && y >= 0 && x < m_width && y < m_height)
                picture.ScanLine(int(y))[x] = black;
        }
    }
    return Runs(picture);
}

std::vector<SubdivisionLevels::Run> SubdivisionLevels::Runs(const vcl::TBitmap& picture)
{
    const std::uint32_t white = vcl::ColorToRGB(vcl::clWhite);
    std::vector<Run> runs;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* row = picture.ScanLine(y);
        int x = 0;
        while (x < picture.Width()) {
            if (row[x] == white) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.Width() && row[x] != white)
                ++x;
            runs.push_back({y, start, x - 1});
        }
    }
    return runs;
}
