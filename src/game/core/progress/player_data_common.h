#pragma once

// Stacks of food and other items that the record keeps by name.

#include "game/core/records/player_data.h"

#include <vector>

namespace zorvak {

struct PlayerDataCommon {
    /// Adds to the stack of the same name, or appends the item.
    static std::vector<PlayerItem>& AddItem(std::vector<PlayerItem>& list, const PlayerItem& item);
};

} // namespace zorvak
