#pragma once

// The chapter chests of the camp home: which state a chest's cell shows, and what opening one grants. A chest is
// locked ("正常") until the campaign progress reaches its stage, then claimable ("未领取"), and once opened it stays
// claimed ("已领取") for good: its id is written into the record before anything is granted.

#include "game/core/records/player_data.h"
#include "game/data/chest_catalogue.h"
#include "platform/random.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// One thing a chest gives or shows: an item stack, or a piece of gear.
struct ChestReward {
    std::shared_ptr<const Item> item;
    int count = 0;
    std::optional<Gear> gear;
};

namespace chest_state {
inline constexpr const char* kLocked = "正常";
inline constexpr const char* kClaimable = "未领取";
inline constexpr const char* kClaimed = "已领取";
} // namespace chest_state

/// The progress at which the cell of a map's row becomes claimable; cells beyond the third never do.
int chestThreshold(int mapNumber, int cellIndex);

/// The state of cell `cellIndex` of the row of map `mapNumber`, showing `chest`.
std::string chestCellState(const Chest& chest, int mapNumber, int cellIndex, const PlayerData& record);

/// Opens the chest: records it as claimed, rolls every drop and grants what hits (diamonds and gold to the purse,
/// other items to the bag, gear as new rolled pieces). Answers what it gave, in drop order. The caller saves.
std::vector<ChestReward> openChest(const Chest& chest, PlayerData& record, Random& source = rng());

/// What the tip of a locked chest shows: its first three drops that the roll lets through (every table drop is
/// certain), gear as a common piece made only for the picture. A drop whose roll fails leaves its cell as it was.
std::vector<std::optional<ChestReward>> chestTip(const Chest& chest, Random& source = rng());

} // namespace zorvak
