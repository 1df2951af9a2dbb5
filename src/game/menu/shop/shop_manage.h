#pragma once

// What the shop tab offers. Six daily offers, each an even draw between upgrade scrolls for gold and shards of one of
// the player's own heroes for diamonds; and six fixed ad offers of hero shards, unlocked by the number of rewarded
// ads the player has watched in all, each claimable once.

#include "game/menu/shop/sell_item_info.h"
#include "platform/random.h"

#include <string>
#include <vector>

namespace zorvak {

namespace shop_rules {
inline constexpr int kDailyOffers = 6;
inline constexpr int kPaidRefreshGold = 600;
inline constexpr float kRefreshIntervalHours = 6;
} // namespace shop_rules

struct ShopManage {
    /// The offers keep no state of their own, so there is nothing to prepare.
    static void Init() {}
    /// Six new daily offers for a player who owns `heroNames`.
    static std::vector<SellItemInfo> Get每日商店List(const std::vector<std::string>& heroNames, Random& source = rng());
    /// A shard offer of one of the owned heroes. With no hero owned there is nothing to sell shards of, and the
    /// offer is one of scrolls instead.
    static SellItemInfo Random英雄碎片(const std::vector<std::string>& heroNames, Random& source = rng());
    static SellItemInfo Random职业道具(Random& source = rng());
    static std::vector<SellItemInfo> Get广告商店List();
};

/// The title of a shard offer: the hero's nickname (its code when the catalogue lacks it) and "碎片".
std::string shardTitle(const std::string& heroCode);

} // namespace zorvak
