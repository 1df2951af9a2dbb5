#pragma once

// Draws of a new unlockable hero or squad: one of those whose owned flag is not yet set, chosen at random and marked
// owned. Nothing in the game draws them yet; the caller saves the player record after a draw.

#include "game/core/records/player_data.h"

#include <string>

namespace zorvak {

/// What a draw gives when everything is already owned.
inline constexpr std::string_view nothingLeft = "None";

/// One of 月骑, 白牛, 猛犸, 骷髅王, 木乃伊, 白忍者 and 美杜莎 not yet owned, now marked owned; "None" when all are.
std::string drawNewHero(PlayerHasHeros& owned);

/// One of the squads FM红恶魔, FM小法师, FM冰棘兽, FM骷髅 and FM白虎 not yet owned, now marked owned; "None" when all
/// are.
std::string drawNewGroup(PlayerHasHeros& owned);

} // namespace zorvak
