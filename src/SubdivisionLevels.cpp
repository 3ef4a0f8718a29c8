#include "SubdivisionLevels.h"

#include "vcl/TBitmap.h"
#include "vcl/TCanvas.h"

#include <bit>
#include <cmath>
#include <utility>

namespace {

using Triangle = SubdivisionLevels::Triangle;

std::uint64_t Hash(const Triangle& t)
{
    const auto pair = [](std::int32_t a, std::int32_t b) {
        return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
    };
    std::uint64_t h = pair(t[0], t[1]) * 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 29) ^ pair(t[2], t[3])) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 32) ^ pair(t[4], t[5])) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

bool Same(const Triangle& a, const Triangle& b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3] && a[4] == b[4] && a[5] == b[5];
}

// The distinct triangles of one level in the order first seen, indexed by an open-addressing table
// of their positions, kept small so that it stays in the cache.
class Level {
public:
    // Empties the level, keeping its memory, for about this many triangles.
    void Reset(std::size_t expected)
    {
        m_triangles.clear();
        m_triangles.reserve(expected);
        m_slots.assign(std::bit_ceil(expected * 2 + 16), Empty);
    }

    const std::vector<Triangle>& Triangles() const { return m_triangles; }
    std::vector<Triangle> Take() && { return std::move(m_triangles); }
    std::size_t Size() const { return m_triangles.size(); }

    bool Contains(const Triangle& t) const { return m_slots[Find(t)] != Empty; }

    // Adds the triangle unless an equal one is there.
    void Add(const Triangle& t)
    {
        const std::size_t slot = Find(t);
        if (m_slots[slot] != Empty)
            return;
        m_slots[slot] = std::uint32_t(m_triangles.size());
        m_triangles.push_back(t);
        if (m_triangles.size() * 2 > m_slots.size())
            Grow();
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;

    std::size_t Find(const Triangle& t) const
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = Hash(t) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t entry = m_slots[slot];
            if (entry == Empty || Same(m_triangles[entry], t))
                return slot;
        }
    }

    void Grow()
    {
        m_slots.assign(m_slots.size() * 2, Empty);
        for (std::uint32_t i = 0; i < m_triangles.size(); ++i)
            m_slots[Find(m_triangles[i])] = i;
    }

    std::vector<Triangle> m_triangles;
    std::vector<std::uint32_t> m_slots;
};

// Round((u + v) / 2) in whole numbers: the half-sum, halves going to the even neighbour.
std::int32_t Midpoint(std::int32_t u, std::int32_t v)
{
    const std::int64_t sum = std::int64_t(u) + v;
    const std::int64_t half = sum >> 1;
    if ((sum & 1) == 0)
        return std::int32_t(half);
    return std::int32_t((half & 1) == 0 ? half : half + 1);
}

// The corner triangles in the order the recursion visits them: at P1, at P2, at P3.
std::array<Triangle, 3> Corners(const Triangle& t)
{
    const std::int32_t ax = Midpoint(t[0], t[2]), ay = Midpoint(t[1], t[3]);
    const std::int32_t bx = Midpoint(t[2], t[4]), by = Midpoint(t[3], t[5]);
    const std::int32_t cx = Midpoint(t[0], t[4]), cy = Midpoint(t[1], t[5]);
    return {{
        {t[0], t[1], ax, ay, cx, cy},
        {ax, ay, t[2], t[3], bx, by},
        {cx, cy, bx, by, t[4], t[5]},
    }};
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
    return whole;
}

SubdivisionLevels::SubdivisionLevels(const Triangle& outer, int width, int height, DrawTriangle draw)
    : m_outer(outer)
    , m_width(width)
    , m_height(height)
    , m_draw(std::move(draw))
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

    Level current;
    Level next;
    current.Reset(1);
    current.Add(m_outer);
    std::int64_t currentLevel = 1;
    bool literal = true;
    while (currentLevel < level) {
        // Each corner is kept where it is first seen: where nothing coincides this is the
        // recursion's own order.
        next.Reset(literal ? current.Size() * 3 : current.Size() + current.Size() / 4);
        for (const Triangle& t : current.Triangles()) {
            const std::array<Triangle, 3> corners = Corners(t);
            next.Add(corners[0]);
            if (!Same(corners[1], corners[0]))
                next.Add(corners[1]);
            if (!Same(corners[2], corners[0]) && !Same(corners[2], corners[1]))
                next.Add(corners[2]);
        }

        literal = literal && next.Size() == current.Size() * 3;
        if (literal)
            m_literalLevels = currentLevel + 1;
        if (!literal && next.Size() == current.Size()) {
            bool same = true;
            for (const Triangle& t : next.Triangles())
                same = same && current.Contains(t);
            if (same) {
                m_stableLevel = currentLevel;
                break;
            }
        }
        std::swap(current, next);
        currentLevel += 1;
    }

    Drawing drawing;
    if (literal)
        drawing.triangles = std::move(current).Take();
    else
        drawing.runs = Runs(current.Triangles());
    return m_drawings.emplace(currentLevel, std::move(drawing)).first->second;
}

std::vector<SubdivisionLevels::Run> SubdivisionLevels::Runs(const std::vector<Triangle>& triangles) const
{
    vcl::TBitmap scratch(m_width, m_height);
    vcl::TCanvas* canvas = scratch.Canvas();
    for (const Triangle& t : triangles)
        m_draw(canvas, t);

    std::vector<Run> runs;
    for (int y = 0; y < m_height; ++y) {
        int x = 0;
        while (x < m_width) {
            if (canvas->Pixels(x, y) == vcl::clWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < m_width && canvas->Pixels(x, y) != vcl::clWhite)
                ++x;
            runs.push_back({y, start, x - 1});
        }
    }
    return runs;
}
