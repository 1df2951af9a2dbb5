#pragma once

// Where the skills read the player's unlocked super forms. The game state connects its saved record when it
// starts; until then, and in a fight with no player, there is none and each skill keeps its card's flag.
// shared helper: merge with the game core's player record at integration

#include "game/core/records/player_data.h"

#include <functional>

namespace zorvak {

using SuperSkillsSource = std::function<const SuperSkill*()>;

void setPlayerSuperSkills(SuperSkillsSource source);
/// The player's super forms, or nullptr when no game state is connected.
const SuperSkill* playerSuperSkills();

} // namespace zorvak
