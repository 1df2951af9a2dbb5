#pragma once

// The per-level values of a skill as a table of rows, one per level from `firstLevel` up (the innate level 0 or the
// first card level). A skill keeps its constructor values at a level its table lacks: levels -1 or 4 and above
// reach the classes through hero growth.

#include <cstddef>
#include <ranges>

namespace zorvak {

/// The row of `level` in a table whose first row is `firstLevel`, or nullptr outside it.
template <std::ranges::contiguous_range Rows>
auto levelRow(const Rows& rows, int level, int firstLevel = 1) -> const std::ranges::range_value_t<Rows>*
{
    const int index = level - firstLevel;
    if (index < 0 || index >= static_cast<int>(std::ranges::size(rows)))
        return nullptr;
    return std::ranges::data(rows) + index;
}

} // namespace zorvak
