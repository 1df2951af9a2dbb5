#pragma once

// One offer of the hub's shop tab: a stack of items or of hero shards, its price and the currency it is paid in, and
// whether it was bought. The six daily offers are kept in the preference store; the ad offers are made anew each time
// their list is drawn, and whether they were claimed is kept in the player record by their id.

#include "game/core/records/record_fields.h"
#include "game/data/item.h"

#include <string>
#include <vector>

namespace zorvak {

enum class SellItemTypeEnum { 道具 = 0, 英雄碎片 = 1 };

/// What a price is paid in. Ads watched are only counted, never spent.
enum class SellunitEnum { 钻石 = 0, 金币 = 1, 免费 = 2, 广告次数 = 3 };

struct SellItemInfo {
    std::string ID;
    SellItemTypeEnum itemTypeEnum = SellItemTypeEnum::道具;
    SellunitEnum sellunitEnum = SellunitEnum::钻石;
    ItemRarity itemRarity = ItemRarity::Common;
    /// A shard offer's title: the hero's nickname and "碎片"; empty for items.
    std::string title;
    /// The item id, or the hero code of a shard offer.
    std::string itemCode;
    int count = 0;
    int price = 0;
    bool isSoldOut = false;

    static constexpr auto fields()
    {
        return std::tuple{RECORD_FIELD(SellItemInfo, ID),           RECORD_FIELD(SellItemInfo, itemTypeEnum),
                          RECORD_FIELD(SellItemInfo, sellunitEnum), RECORD_FIELD(SellItemInfo, itemRarity),
                          RECORD_FIELD(SellItemInfo, title),        RECORD_FIELD(SellItemInfo, itemCode),
                          RECORD_FIELD(SellItemInfo, count),        RECORD_FIELD(SellItemInfo, price),
                          RECORD_FIELD(SellItemInfo, isSoldOut)};
    }
    bool operator==(const SellItemInfo&) const = default;
};

/// How the daily offers are stored: an object with the one key "sellItemInfos".
struct SellItemInfoWrapper {
    std::vector<SellItemInfo> sellItemInfos;

    static constexpr auto fields() { return std::tuple{RECORD_FIELD(SellItemInfoWrapper, sellItemInfos)}; }
};

} // namespace zorvak
