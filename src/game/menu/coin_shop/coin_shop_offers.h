#pragma once

// What the coin shop sells for gold: seven heroes, three extra hero talents and fourteen advanced skill forms, each
// a permanent unlock kept as a flag of the player record. The offers are made afresh from the record whenever a page
// is filled; only the flags are saved.

#include "game/core/records/player_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

/// One offer as a row shows it.
struct ShopOffer {
    std::string Code;
    std::string Title;
    std::string Content;
    std::string ImagePath;
    int Price = 0;
    bool isHave = false;
};

enum class CoinShopPage { Heroes, Skills };

/// The offers of a page, in table order, owned ones marked from the record.
std::vector<ShopOffer> coinShopOffers(CoinShopPage page, PlayerData& record);

/// The heroes whose first extra talent the hero page sells; they get a record when the page is filled.
const std::vector<std::string_view>& talentOfferHeroes();

enum class PurchaseAnswer { Bought, ShortOfGold, AlreadyOwned, Unknown };

/// Buys the offer of `code` on `page`: takes the price and sets its flag, or changes nothing. Does not save.
PurchaseAnswer buyCoinShopOffer(CoinShopPage page, std::string_view code, PlayerData& record);

} // namespace zorvak
