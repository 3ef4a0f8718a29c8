// SPDX-License-Identifier: MIT
#pragma once

#include "Triangle.h"

namespace subdivision {

// A triangle's coordinates counted from an even origin at or below the outer triangle's smallest ones.
// Every triangle of the subdivision lies within the outer one's box, and an even origin keeps each
// coordinate's parity, which the rounding of midpoints depends on; so the corners can be found on the
// counted coordinates themselves, and a triangle packed into a key.
class Origin {
public:
    explicit Origin(const Triangle& outer);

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
    std::int32_t m_x;
    std::int32_t m_y;
};

}
