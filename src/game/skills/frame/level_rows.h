#pragma once

// The per-level values of a skill as a table of rows, one per card level. A skill keeps its constructor values at a
// level its table lacks (levels -1 or 4 and above reach the classes through hero growth).

#include <span>

namespace zorvak {

/// The row of the level, or nullptr; a row type names its level in a field `level`.
template <class Row>
const Row* levelRow(std::span<const Row> rows, int level)
{
    for (const Row& row : rows)
        if (row.level == level)
            return &row;
    return nullptr;
}

} // namespace zorvak
