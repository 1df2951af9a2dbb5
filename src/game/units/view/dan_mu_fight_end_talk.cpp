/*
 * Fills one scrolling comment and moves it by two clocks. `Setup` sets the portrait, words and
 * start place and may be called again to start over; `onFrame` then derives the position from game
 * time but decides when to stop from real time.
 */
#include "game/units/view/dan_mu_fight_end_talk.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/units/common/common.h"

#include <cmath>

namespace zorvak {

void DanMu_FightEndTalk::Setup(const DanMuTalkInfo& info)
{
    GameObject* holder = skelUI父节点.get();
    if (holder)
        Common::DeleteAllChildren(*holder);
    if (holder && !info.heroIconPath.empty()) {
        if (Ref<GameObject> portrait = world().instantiate(info.heroIconPath, holder)) {
            const float depth = portrait->transform().localPosition().z;
            // Centres the portrait on its holder but keeps the template's own depth.
            portrait->transform().setLocalPosition({0, 0, depth});
        }
    }
    if (Label* shown = text.get())
        shown->text = info.content;
    start_ = {info.posX, info.posY};
    rectTransformOf(object()).setAnchoredPosition(start_);
    gameSeconds_ = 0;
    stopsAt_ = world().time().realTime + static_cast<double>(kShownSeconds);
    moving_ = true;
}

void DanMu_FightEndTalk::onFrame()
{
    if (!moving_)
        return;
    if (world().time().realTime >= stopsAt_) {
        moving_ = false;
        return;
    }
    gameSeconds_ += world().time().deltaTime;
    // The remainder restarts the crossing: at 45 game seconds the share is 0.5, which puts the
    // comment 2500 left of its start.
    const float share = std::fmod(gameSeconds_, kCrossingSeconds) / kCrossingSeconds;
    rectTransformOf(object()).setAnchoredPosition({start_.x - kDistance * share, start_.y});
}

} // namespace zorvak
