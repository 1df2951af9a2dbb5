#include "game/campaign/stage_launcher.h"

#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/core/state/game_man.h"
#include "game/data/fixed_stage.h"
#include "game/data/map_catalogue.h"
#include "game/data/wave_generator.h"

namespace zorvak {

namespace {

int lastStageOf(std::string_view campaign)
{
    return campaign == forestCampaign ? forestStageCount : campaignStageCount;
}

} // namespace

int nextStageOf(std::string_view campaign, int stageNo)
{
    return stageNo < lastStageOf(campaign) ? stageNo + 1 : 0;
}

bool prepareStage(std::string_view campaign, int stageNo)
{
    if (stageNo < 1 || stageNo > lastStageOf(campaign))
        return false;
    GameMan& game = GameMan::Instance();
    game.InitNewFight();
    if (campaign == forestCampaign) {
        const auto stage = forestStage(stageNo);
        if (!stage)
            return false;
        CampStageMan::Init(*stage);
        // The stage tables name no ground of their own: each stage takes its chapter's map, so that "next stage"
        // into a new chapter changes the ground and the title with it.
        CampStageMan::mapInfo = mapOfStage(stageNo);
        return true;
    }
    CampStageMan::InitGenerated(stageNo, generateStage(stageNo));
    return true;
}

bool launchStage(std::string_view campaign, int stageNo)
{
    if (!prepareStage(campaign, stageNo))
        return false;
    GameMan& game = GameMan::Instance();
    if (game.playData) {
        // Only the hub's stages cost action points; the forest tables replay for free.
        if (campaign != forestCampaign)
            game.playData->actionCount -= kStageActionCost;
        game.UpdatePlayer();
    }
    world().loadScene(kCampaignScene);
    return true;
}

} // namespace zorvak
