// SPDX-License-Identifier: MIT
#pragma once

#include "Triangle.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace subdivision {

// The subtrees of the last distinct level's shapes, each found once: the spans its triangles light at
// each level below it, with the shape's first vertex at 0 or 1, down to the level from which its set of
// triangles stays the same, if that comes within a bound of levels.
class ShapeSubtrees {
public:
    // A row's lit pixels from x0 to x1, both included.
    struct Span {
        std::int32_t y, x0, x1;
    };

    struct Subtree {
        std::vector<std::vector<Span>> pictures;
        std::optional<std::int64_t> settled;
    };

    explicit ShapeSubtrees(std::int64_t shapeLevels)
        : m_shapeLevels(shapeLevels)
    {
    }

    [[nodiscard]] const Subtree& Of(const Triangle& shape);

private:
    std::int64_t m_shapeLevels;
    std::map<Triangle, Subtree> m_subtrees;
};

}
