/*
 * Reaches into the game state for a match's records and leads on to its next scene.
 */
#include "game/versus/fight/match_state.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/fight/versus_fight_scene.h"

namespace zorvak {

BattlePlayerData& sideRecord(std::shared_ptr<BattlePlayerData>& side)
{
    if (!side)
        side = std::make_shared<BattlePlayerData>();
    return *side;
}

SamllStagePlayerData* opponentRound()
{
    return GameMan::Instance().GetCurStageplayData();
}

bool loadIfPresent(std::string_view scene, VersusFightScene& fight)
{
    // Set before the scene is looked up, so a player who has to stay is back at normal speed as
    // well.
    world().setTimeScale(1);
    if (!findSceneRecipe(scene)) {
        fight.Pub_ShowHint("这里还没有开放");
        return false;
    }
    world().loadScene(scene);
    return true;
}

} // namespace zorvak
