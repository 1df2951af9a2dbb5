/*
 * Turns the outcome passed to Setup into panels, pay and saved progress, and lets the buttons pick
 * the scene that follows. Setup hides the panels and restores normal speed first; a type other
 * than the three known ones does nothing more. Pay, replay and next stage all read the static
 * fields of CampStageMan, so these must still describe the finished stage when Setup or a button
 * runs.
 */
#include "game/campaign/fight_end_man.h"

#include "engine/scene/world.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/result_panels.h"
#include "game/campaign/stage_launcher.h"
#include "game/campaign/stage_result.h"
#include "game/core/services/tag_manager.h"
#include "game/core/state/game_man.h"

namespace zorvak {

void FightEndMan::onCreate()
{
    instance_ = this;
}

void FightEndMan::onDestroy()
{
    // An instance that is no longer the registered one must not clear the pointer of its
    // successor.
    if (instance_.get() == this)
        instance_ = nullptr;
}

void FightEndMan::Setup(std::string_view type, std::vector<BossDropItem> otherDropShows)
{
    if (panels)
        panels->hideAll();
    world().setTimeScale(1);
    if (type == kLoss) {
        campaignStageData().lastFightResult = CampaignStageData::kFightLost;
        shown_.clear();
        if (panels)
            panels->showLost(GameMan::Instance().HeroList);
        return;
    }
    if (type == kNextRound) {
        if (panels)
            panels->showNextRound();
        return;
    }
    if (type == kWin)
        win(std::move(otherDropShows));
}

void FightEndMan::win(std::vector<BossDropItem> shown)
{
    GameMan& game = GameMan::Instance();
    PlayerData& record = game.record();
    TagManager* tags = TagManager::Instance();
    const int stageNo = CampStageMan::CampStageNo;
    payStageWin(record, tags, stageNo, CampStageMan::StageGold, CampStageMan::StageEnergy, shown);
    game.UpdatePlayer();
    // Granted drops are appended after the display rows, and UpdatePlayer runs again below because
    // the grant comes after the first call.
    for (BossDropItem& drop : grantStageDrops(record, tags, stageNo))
        shown.push_back(std::move(drop));
    game.UpdatePlayer();
    shown_ = std::move(shown);
    if (panels) {
        panels->showWin(game.HeroList, shown_);
        panels->showNextStage(nextStageOf(CampStageMan::CampName, stageNo) != 0);
    }
}

void FightEndMan::Btn_Back()
{
    world().setTimeScale(1);
    world().loadScene(kHubScene);
}

void FightEndMan::Btn_PlayAgain()
{
    world().setTimeScale(1);
    launchStage(CampStageMan::CampName, CampStageMan::CampStageNo);
}

void FightEndMan::Btn_NextStage()
{
    const int next = nextStageOf(CampStageMan::CampName, CampStageMan::CampStageNo);
    if (next == 0)
        return;
    world().setTimeScale(1);
    launchStage(CampStageMan::CampName, next);
}

void FightEndMan::Btn_NextRound()
{
    // The index is static, so the raised value is still there when the reloaded scene reads it.
    ++CampStageMan::curRoundIndex;
    world().loadScene(kCampaignScene);
}

} // namespace zorvak
