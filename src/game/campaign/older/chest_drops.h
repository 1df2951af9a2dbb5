#pragma once

// What a chest on the older campaign map holds and pays. A chest's text lists its entries as
// "|苹果X2=100几率|可乐X1=40几率": before each entry a separator (a blank, "|" or "$"), then the food's name, "X", the
// count, "=", the percent chance and "几率". An entry without a separator before it is not read. Each entry is rolled
// on its own; what is won goes into the player's food stacks.

#include "game/core/progress/player_item_info.h"
#include "game/core/records/player_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct ChestEntry {
    std::string itemName;
    int count = 0;
    int percent = 0;
};

/// The entries of a chest text, in text order.
std::vector<ChestEntry> chestEntries(std::string_view text);

/// Rolls every entry of the text, adds the won ones to the record's food stacks (not saved) and returns their views,
/// in text order.
std::vector<PlayerItemInfo> openChest(std::string_view text, PlayerData& record);

} // namespace zorvak
