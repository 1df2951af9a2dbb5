#pragma once

// One possible drop of a stage, a chest or a chapter: an item or a gear template, a count and a percent chance, rolled
// by whoever grants it. An entry whose id names nothing keeps both templates null; display lists show it as an empty
// cell, and granting code skips it.

#include "game/data/gear.h"
#include "game/data/item.h"

#include <memory>
#include <string_view>

namespace zorvak {

struct BossDropItem {
    std::shared_ptr<const Gear> gear;
    std::shared_ptr<const Item> item;
    int dropCount = 1;
    int dropPer = 5;

    /// An item drop by item id; the id's template is looked up in the item catalogue.
    static BossDropItem Create(std::string_view itemId, int dropCount, int dropPer);

    /// A gear drop by gear id.
    static BossDropItem CreateGear(std::string_view gearId, int dropCount, int dropPer);

    /// Neither an item nor a gear: an entry that granting skips.
    bool isEmpty() const { return !item && !gear; }
};

} // namespace zorvak
