#pragma once

// Where the daily offers and the time of their last refresh are kept between starts: two preferences, written and
// flushed at once. Offers that cannot be read are reported as such, so that the shop can replace them.

#include "game/menu/shop/sell_item_info.h"
#include "platform/calendar.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvak {

namespace daily_shop_key {
inline constexpr const char* kOffers = "DailyShop_SellItemInfos";
inline constexpr const char* kLastRefresh = "DailyShop_LastRefreshTime";
} // namespace daily_shop_key

struct StoredOffers {
    std::vector<SellItemInfo> offers;
    /// The stored text is there but is not a list of offers.
    bool unreadable = false;
};

/// The stored offers; none when nothing is stored.
StoredOffers loadDailyOffers();
void saveDailyOffers(const std::vector<SellItemInfo>& offers);

/// The last refresh; nothing when it is missing or does not read as a date and time.
std::optional<LocalDateTime> loadLastRefresh();
void saveLastRefresh(const LocalDateTime& moment);

} // namespace zorvak
