#pragma once

// How many cells a bag of the gear tab shows: a bag never looks short, so a few entries are padded with empty cells
// up to four full rows, and a longer bag is padded to its last full row.

namespace zorvak {

inline constexpr int kBagColumns = 5;
inline constexpr int kBagMinimumCells = 20;

inline int bagCellCount(int entries)
{
    if (entries < kBagMinimumCells)
        return kBagMinimumCells;
    return (entries + kBagColumns - 1) / kBagColumns * kBagColumns;
}

} // namespace zorvak
