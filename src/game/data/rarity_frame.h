#pragma once

// The frame drawn behind an item or gear cell, by rarity. An empty gear slot (`Common`) has a frame of its own; an item
// of `Common` rarity, and any rarity without a colour, has none (the empty path).

#include "game/data/gear.h"
#include "game/data/item.h"

#include <string>

namespace zorvak {

/// The frame of an empty cell, also used for entries that name no known item.
inline constexpr std::string_view emptyFramePath = "0UI/Fight/#通用弹窗/item_empty";

std::string framePathOf(const Gear& gear);
std::string framePathOf(const Item& item);

/// The frame of a rarity from `Uncommon` to `Red`; empty for any other.
std::string colouredFramePath(ItemRarity rarity);

} // namespace zorvak
