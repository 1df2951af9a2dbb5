#include "game/versus/fight/match_state.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/versus/fight/versus_fight_scene.h"

#include <algorithm>

namespace zorvak {

BattlePlayerData& sideRecord(std::shared_ptr<BattlePlayerData>& side)
{
    if (!side)
        side = std::make_shared<BattlePlayerData>();
    return *side;
}

SamllStagePlayerData* opponentRound()
{
    GameMan& state = GameMan::Instance();
    if (!state.battleRightData)
        return nullptr;
    auto& rounds = state.battleRightData->stagePlayerData.stageData;
    if (rounds.empty())
        return nullptr;
    const auto index =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(state.curSmallStageIndex, 0)), rounds.size() - 1);
    return &rounds[index];
}

bool loadIfPresent(std::string_view scene, VersusFightScene& fight)
{
    world().setTimeScale(1);
    if (!findSceneRecipe(scene)) {
        fight.Pub_ShowHint("这里还没有开放");
        return false;
    }
    world().loadScene(scene);
    return true;
}

} // namespace zorvak
