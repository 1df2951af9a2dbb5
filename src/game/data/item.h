#pragma once

// An item: anything the player can own, be shown or be offered that is not gear: hero talents, in-run relics,
// currencies, upgrade books and stones, hero shards and crafting materials. The item catalogue holds one shared
// template per id; a holder that needs a variant (another id, the hero-shard flag) changes a copy.

#include <string>

namespace zorvak {

/// The frame colour of an item or gear cell; `NULL` stands for no rarity at all.
enum class ItemRarity { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Red = 5, NULL_ = 100 };

struct Item {
    std::string id;
    std::string name;
    std::string bigType;
    std::string type;
    std::string iconPath;
    std::string info;
    std::string memo;
    float basePrice = 0;
    ItemRarity itemRarity = ItemRarity::Common;
    bool isHero碎片 = false;
    bool isCanUse = false;
};

} // namespace zorvak
