#pragma once

// The per-level values of a skill: a table of rows for levels 1 to 3 (some skills also have a level 0 row), read by
// one look-up. A level outside the table keeps the constructor's values, so the look-up answers nothing for it.
// shared helper: merge with common/level rows of the skill frame at integration

#include <array>
#include <cstddef>

namespace zorvak {

/// The row of `level` in a table that starts at `firstLevel`, or nullptr outside it.
template <class Row, std::size_t N>
const Row* levelRow(const std::array<Row, N>& rows, int level, int firstLevel = 1)
{
    const int index = level - firstLevel;
    if (index < 0 || index >= static_cast<int>(N))
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

} // namespace zorvak
