#pragma once

// Buying a hero's or a squad's next level in the collection. A hero pays upgrade scrolls and hero shards, by the
// level it leaves, up to level 15; leaving level 0 makes it owned. A squad pays energy and has no cap. A purchase is
// whole or not at all: the record changes only when every cost is met.

#include "game/core/records/player_data.h"

#include <string>
#include <string_view>

namespace zorvak {

inline constexpr std::string_view kUpgradeScroll = "升级卷轴";
inline constexpr int kHeroLevelCap = 15;

/// What the next level of a hero costs and what the player holds of it.
struct HeroLevelCost {
    int scrollsHave = 0;
    int scrollsNeed = 0;
    int shardsHave = 0;
    int shardsNeed = 0;
};

HeroLevelCost heroLevelCost(const PlayerData& record, const HeroData& hd);

/// "held/need" with the held count green, or red when short, as the cost lines show it.
std::string costLine(int have, int need);

enum class LevelUpAnswer { Raised, ShortOfScrolls, ShortOfShards, AtCap };

/// The toast for a refusal; empty for a raise.
std::string_view levelUpMessage(LevelUpAnswer answer);

/// Raises the hero by one level when the record holds what it costs, checking scrolls, shards, then the cap. Does
/// not save.
LevelUpAnswer buyHeroLevel(PlayerData& record, HeroData& hd);

/// Raises a squad by one level when the energy suffices; false, changing nothing, otherwise. Does not save.
bool buySquadLevel(PlayerData& record, HeroData& hd);

} // namespace zorvak
