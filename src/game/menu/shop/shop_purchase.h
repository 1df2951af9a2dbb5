#pragma once

// Buying one offer of the shop tab, whole or not at all: a sold-out offer or a balance below the price changes
// nothing; otherwise the offer is marked sold out, paid for and delivered in one step. Items go into the item bag;
// shards go into the hero's record, which is made at level 0 for a hero met for the first time, and ten shards of a
// hero the player does not own make it owned at level 1. The caller saves the record.

#include "game/core/records/player_data.h"
#include "game/menu/shop/sell_item_info.h"

#include <string>

namespace zorvak {

struct PurchaseOutcome {
    bool bought = false;
    /// Why nothing was bought ("金币不足" ...); empty for a sold-out offer, whose cell already says so.
    std::string refusal;
    /// A hero whose record the purchase made, to be announced.
    std::string metHero;
    /// A hero that became owned.
    std::string unlockedHero;
};

namespace shop_text {
inline constexpr const char* kNoGold = "金币不足";
inline constexpr const char* kNoDiamonds = "钻石不足";
inline constexpr const char* kNoAds = "广告次数不足";
inline constexpr const char* kUnknownItem = "商品已下架";
} // namespace shop_text

/// Shards that turn into a hero the player does not own yet.
inline constexpr int kShardsPerHero = 10;

/// What the player holds of an offer's currency: diamonds, gold, ads watched, or nothing for a free offer.
int balanceFor(SellunitEnum unit, const PlayerData& record);

PurchaseOutcome buyOffer(SellItemInfo& offer, PlayerData& record);

} // namespace zorvak
