#pragma once

// The advanced card forms the player has bought, as the skills of the player's side read them when they are set up:
// the player record's own flags while a game runs, else a record of their own that tests set.

#include "game/core/records/player_data.h"

namespace zorvak {

SuperSkill& playerSuperSkills();

} // namespace zorvak
