#pragma once

// One offer of the coin shop as its rows show it: a hero or a card to buy, its price and whether the player already
// owns it. Made fresh each time the shop opens; never saved.

#include <string>

namespace zorvak {

struct ShopItemInfo {
    std::string Code;
    std::string Title;
    std::string Content;
    std::string ImagePath;
    int Price = 0;
    bool isHave = false;
};

/// A hero offered in the coin shop.
struct Pref_Shop_HeroItemInfo : ShopItemInfo {};

/// A card offered in the coin shop.
struct Pref_Shop_SkillItemInfo : ShopItemInfo {};

} // namespace zorvak
