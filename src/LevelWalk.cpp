// SPDX-License-Identifier: MIT
#include "LevelWalk.h"

#include <algorithm>
#include <utility>

namespace subdivision {

namespace {

template <typename Keys>
void FindNextIn(const TriangleSet<Keys>& current, TriangleSet<Keys>& next)
{
    next.Reset(current.Size() * 3);
    for (typename Keys::Key key : current.Members()) {
        const std::array<Triangle, 3> corners = Corners(Keys::Counted(key));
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

}

LevelWalk::LevelWalk(const Triangle& outer)
    : m_origin(outer)
{
    m_wide.Reset(1);
    m_wide.Add(WideKeys::Packed(m_origin.Counted(outer)));
    NarrowIfAllFit();
}

void LevelWalk::FindNext()
{
    if (m_narrow)
        FindNextIn(m_narrowCurrent, m_narrowNext);
    else
        FindNextIn(m_wide, m_wideNext);
}

bool LevelWalk::NextCoincides() const
{
    return m_narrow ? m_narrowNext.Size() != m_narrowCurrent.Size() * 3 : m_wideNext.Size() != m_wide.Size() * 3;
}

bool LevelWalk::NextIsTheSame() const
{
    return m_narrow ? m_narrowNext == m_narrowCurrent : m_wideNext == m_wide;
}

void LevelWalk::Descend()
{
    if (m_narrow) {
        std::swap(m_narrowCurrent, m_narrowNext);
        return;
    }
    std::swap(m_wide, m_wideNext);
    NarrowIfAllFit();
}

std::vector<Triangle> LevelWalk::Triangles() const
{
    return m_narrow ? TrianglesOf(m_narrowCurrent) : TrianglesOf(m_wide);
}

std::vector<WideKeys::Key> LevelWalk::WideMembers() const
{
    if (!m_narrow)
        return m_wide.Members();
    std::vector<WideKeys::Key> keys;
    keys.reserve(m_narrowCurrent.Size());
    for (NarrowKeys::Key key : m_narrowCurrent.Members())
        keys.push_back(WideKeys::Packed(NarrowKeys::Counted(key)));
    return keys;
}

template <typename Keys>
std::vector<Triangle> LevelWalk::TrianglesOf(const TriangleSet<Keys>& set) const
{
    std::vector<Triangle> triangles;
    triangles.reserve(set.Size());
    for (typename Keys::Key key : set.Members())
        triangles.push_back(m_origin.Placed(Keys::Counted(key)));
    return triangles;
}

void LevelWalk::NarrowIfAllFit()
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

}
