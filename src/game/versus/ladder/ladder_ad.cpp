/*
 * Starts a rewarded video once readiness and the watch limit both let the press through, and
 * passes the click flag to the reward poll on every frame.
 */
#include "game/versus/ladder/ladder_ad.h"

#include "engine/scene/world.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/tk_sdk.h"
#include "game/versus/ladder/scene_1v1_fight.h"

namespace zorvak {

namespace {

// Without a live fight scene the text is dropped.
void hint(std::string_view text)
{
    if (Scene_1V1Fight* fight = Scene_1V1Fight::Instance())
        fight->Pub_ShowHint(text);
}

} // namespace

void LadderAD::Btn_ShowAD()
{
    P("Btn_ShowAD");
    // Readiness comes first, so a press with no video loaded never reaches TryWatchAd.
    if (!TKSDK::instance().isReadyAD()) {
        hint("广告还没准备好");
        return;
    }
    std::string reason;
    AdLimitManager* limits = AdLimitManager::Instance();
    if (!limits || !limits->TryWatchAd(AdType::LadderAd, reason)) {
        hint(reason);
        return;
    }
    isClickAD = true;
    TKSDK::instance().ShowAD(std::string(Scene_1V1Fight::kDiceReward));
    ServerLog(*this, "点击广告-天梯");
}

void LadderAD::onFrame()
{
    adRewardPoll.step(world().time().deltaTime, isClickAD);
}

} // namespace zorvak
