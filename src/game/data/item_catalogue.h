#pragma once

// The item catalogue: the 68 item templates by id, in entry order: 26 game items (talents, relics, currencies,
// books, stones, shards), then 42 crafting materials. Ids are the names of the item enumerations.

#include "game/core/catalogue/keyed_table.h"
#include "game/data/item.h"

#include <memory>
#include <string_view>

namespace zorvak {

const KeyedTable<Item>& itemCatalogue();

/// The shared template of an id, or null after the logged line "获取Item失败=> " and the id.
std::shared_ptr<const Item> findItem(std::string_view id);

} // namespace zorvak
