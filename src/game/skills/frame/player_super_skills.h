#pragma once

// The advanced card forms the player has bought, as the skills of the player's side read them when they are set up.
// The game state copies the player's record here when it loads and whenever a form is bought.

#include "game/core/records/player_data.h"

namespace zorvak {

SuperSkill& playerSuperSkills();

} // namespace zorvak
