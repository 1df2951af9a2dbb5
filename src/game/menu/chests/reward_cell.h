#pragma once

// How one possession shows in a small cell of the menus: its picture on the frame of its rarity, a count, and its
// name. A hero shard shows the hero's portrait; gear shows no count.

#include "game/data/gear.h"
#include "game/data/item.h"

#include <string>

namespace zorvak {

struct RewardCellView {
    std::string iconPath;
    std::string framePath;
    /// Empty when no count is shown.
    std::string countText;
    std::string name;
};

RewardCellView rewardCellOf(const Item& item, int count);
RewardCellView rewardCellOf(const Gear& gear);

} // namespace zorvak
