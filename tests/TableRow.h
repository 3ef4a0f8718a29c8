// SPDX-License-Identifier: MIT
#pragma once

// Tables of cases whose rows have a name. A test file takes them with `using table::PrintTo;` in the
// namespace of its rows, and names its tests with table::RowName.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace table {

template <typename Row>
concept Named = requires(const Row& row)
{
    std::string(row.name);
};

// A row prints as its name alone, so that a test's name stays the same from one run to the next.
template <Named Row>
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// Each test of a table is named by its row.
struct RowName {
    template <Named Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const
    {
        return std::string(info.param.name);
    }
};

}
