#include "game/skills/support/player_super.h"

#include "engine/scene/game_object.h"
#include "game/core/records/player_data.h"
#include "game/core/state/game_man.h"

namespace zorvak {

const SuperSkill* playerSuperSkills()
{
    GameMan* game = GameMan::Existing();
    return game ? &game->record().superSkills : nullptr;
}

bool superOnPlayerSide(const GameObject* holder, bool SuperSkill::*member, bool fallback)
{
    if (!holder || holder->tag() != "P1")
        return fallback;
    const SuperSkill* supers = playerSuperSkills();
    return supers ? supers->*member : false;
}

} // namespace zorvak
