// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <vector>

namespace subdivision {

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

}
