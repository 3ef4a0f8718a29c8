// SPDX-License-Identifier: MIT
#pragma once

// A separate statement of how the spin box reads its text, to check it against: an optional sign
// and decimal digits that make a signed 32-bit integer, and 0 for anything else.

#include <cstdint>
#include <string>

namespace model {

inline long long SpinValue(const std::string& text)
{
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        start = 1;
    }
    if (start == text.size())
        return 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
    }
    std::string digits = text.substr(start);
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 10)
        return 0;
    const long long magnitude = digits.empty() ? 0 : std::stoll(digits);
    const long long value = negative ? -magnitude : magnitude;
    return (value < INT32_MIN || value > INT32_MAX) ? 0 : value;
}

}
