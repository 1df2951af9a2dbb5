#pragma once

// The player's super forms of skills, as the skills of the player's side read them when they are set up. Outside a
// running game (tests, the tools) there is no player record and every super form is off.

#include "game/skills/frame/player_super_skills.h"

#include <string_view>

namespace zorvak {

struct SuperSkill;
class GameObject;

/// The flag `member` of the player's record for a skill on `holder`'s side "P1"; `fallback` on any other side.
bool superOnPlayerSide(const GameObject* holder, bool SuperSkill::*member, bool fallback);

} // namespace zorvak
