// SPDX-License-Identifier: MIT
#include "Origin.h"

#include <algorithm>

namespace subdivision {

namespace {

std::int32_t Even(std::int32_t a, std::int32_t b, std::int32_t c)
{
    const std::int32_t smallest = std::min({a, b, c});
    return smallest - (smallest & 1);
}

}

Origin::Origin(const Triangle& outer)
    : m_x(Even(outer[0], outer[2], outer[4]))
    , m_y(Even(outer[1], outer[3], outer[5]))
{
}

}
