#include "game/skills/frame/player_super_skills.h"

#include "game/core/state/game_man.h"

namespace zorvak {

SuperSkill& playerSuperSkills()
{
    if (GameMan* game = GameMan::Existing(); game && game->playData)
        return game->playData->superSkills;
    // Outside a running game (tests, tools) the forms live here, all off until set.
    static SuperSkill outsideAGame;
    return outsideAGame;
}

} // namespace zorvak
