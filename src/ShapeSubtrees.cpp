// SPDX-License-Identifier: MIT
#include "ShapeSubtrees.h"

#include "gdi/PixelSet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace subdivision {

namespace {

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

// The spans of a level's pixels, drawn in the box of its triangles.
std::vector<ShapeSubtrees::Span> SpansOf(const std::vector<Triangle>& triangles)
{
    const std::array<std::int32_t, 4> box = BoundsOf(triangles);
    gdi::PixelSet pixels(box[2], box[3]);
    for (const Triangle& t : triangles)
        AddTriangle(pixels, t, box[0], box[1]);
    std::vector<ShapeSubtrees::Span> spans;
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
}

}

const ShapeSubtrees::Subtree& ShapeSubtrees::Of(const Triangle& shape)
{
    if (auto known = m_subtrees.find(shape); known != m_subtrees.end())
        return known->second;
    Subtree subtree;
    std::vector<Triangle> current {shape};
    subtree.pictures.push_back(SpansOf(current));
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
        subtree.pictures.push_back(SpansOf(current));
    }
    return m_subtrees.emplace(shape, std::move(subtree)).first->second;
}

}
