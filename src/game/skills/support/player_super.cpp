/*
 * Reads one super flag, chosen by member pointer, from the player's record; a null holder gets the
 * fallback, like any holder not tagged "P1".
 */
#include "game/skills/support/player_super.h"

#include "engine/scene/game_object.h"
#include "game/core/records/player_data.h"

namespace zorvak {

bool superOnPlayerSide(const GameObject* holder, bool SuperSkill::*member, bool fallback)
{
    if (!holder || holder->tag() != "P1")
        return fallback;
    return playerSuperSkills().*member;
}

} // namespace zorvak
