// SPDX-License-Identifier: MIT
#pragma once

// Gives a variable a value for the rest of a scope and its old one back when the scope ends, also
// when a failed assertion leaves the test early: a global a test sets cannot leak into the next.

#include <utility>

template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : m_variable(variable)
        , m_saved(std::exchange(variable, std::move(value)))
    {
    }
    ~ScopedValue() { m_variable = std::move(m_saved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_variable;
    T m_saved;
};
