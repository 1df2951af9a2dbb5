#pragma once

// What the player-level list shows: one row per level of the unlock table, green when the player has passed it, and
// for each of its first three unlocks a cell with the unlock's icon on the frame of its kind, which opens a short
// info. An upgrade that names no item shows its frame and its id, with no icon and no info.

#include "game/data/pick_pools.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvak {

namespace level_unlock_type {
inline constexpr const char* kSkill = "肉鸽技能";
inline constexpr const char* kUpgrade = "肉鸽进阶";
inline constexpr const char* kSuperSkill = "肉鸽大招技能";
} // namespace level_unlock_type

struct LevelUnlockCell {
    std::string iconPath;
    std::string framePath;
    /// The name under the cell.
    std::string name;
    std::string title;
    std::string memo;
};

/// The cell of an unlock; nothing for an unlock of another kind, whose cell is left as it was.
std::optional<LevelUnlockCell> levelUnlockCell(const LVUnlockItem& unlock);

/// One flag per table row: passed and not the last row passed, unless every row is passed.
std::vector<bool> passedRowFlags(const std::vector<LVUPInfo>& table, int playerLv);

} // namespace zorvak
