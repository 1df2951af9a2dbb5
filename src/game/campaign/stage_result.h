#pragma once

// What a won stage pays on its result screen: the stage's gold and energy, player experience, the first-clear
// unlocks of the early stages (two heroes, four free skills), and the rolled drops of the stage's table. A lost stage
// pays nothing. The caller saves the record.

#include "game/data/boss_drop_item.h"

#include <string_view>
#include <vector>

namespace zorvak {

struct PlayerData;
class TagManager;

/// The count an unlocked hero's display row shows; no shards come with it.
inline constexpr int kUnlockedHeroShowCount = 10;

/// One first-clear unlock of an early stage.
struct FirstClearUnlock {
    int stageNo = 0;
    std::string_view tag;
    /// A hero that becomes owned, or else a free skill announced as unlocked.
    std::string_view hero;
    std::string_view skill;
};

const std::vector<FirstClearUnlock>& firstClearUnlocks();

/// Gold, energy, experience and the first-clear unlock of the stage; the unlocked hero's display row is appended to
/// `shown`. Answers whether the player levelled up.
bool payStageWin(PlayerData& record, TagManager* tags, int stageNo, int gold, int energy,
                 std::vector<BossDropItem>& shown);

/// Rolls the stage's drop table and grants what the rolls give; answers the granted entries (a gear entry carries
/// the new owned piece).
std::vector<BossDropItem> grantStageDrops(PlayerData& record, TagManager* tags, int stageNo);

} // namespace zorvak
