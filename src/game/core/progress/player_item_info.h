#pragma once

// The view of one food stack as the hero list and the campaign box show it: its icon and the experience it feeds.

#include <string>

namespace zorvak {

struct PlayerItemInfo {
    std::string itemName;
    int itemCount = 0;
    std::string itemType;
    std::string iconImagePath;
    std::string Information;
    int foodExp = 0;
};

} // namespace zorvak
