#pragma once

// The chapter chests: three per campaign map, each with a fixed list of drops at 100 percent. Whether a chest is
// claimed lives in the player record, by chest id; the k-th chest of map m can be claimed once 3·m − 3 + k normal
// stages are cleared.

#include "game/data/boss_drop_item.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct Chest {
    std::string Id;
    std::string MapId;
    int ChestIndex = 0;
    std::string info;
    std::vector<BossDropItem> dropItems;
};

using MapChests = std::vector<std::shared_ptr<const Chest>>;

/// The shared chests of a map id ("1" … "14") in chest order, or null after the logged "获取宝箱失败=> " and the id.
const MapChests* findChests(std::string_view mapId);

/// A rich chest for testing the chest panel: a new one on every call.
Chest testChest();

/// The count of cleared normal stages at which a chest can be claimed.
int chestClaimStage(int mapNumber, int chestIndex);

} // namespace zorvak
