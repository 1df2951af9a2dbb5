/*
 * Plays a pretend rewarded video: `show` puts a panel into the world, the panel counts down frame
 * by frame, and `finish` reports the outcome to the listener that the service holds. Service and
 * panel point at each other; `playing_` marks the ad as running until `finish` clears it. A
 * placement must be registered before `show` does anything for it.
 */
#include "services/ads/local_rewarded_ad.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <memory>

namespace zorvak {

namespace {

// Returns the slot itself, so that one function serves both to read the installed service and to
// replace it.
RewardedAdService*& installed()
{
    static RewardedAdService* service = nullptr;
    return service;
}

} // namespace

RewardedAdService& rewardedAdService()
{
    static LocalRewardedAd standIn;
    // Chosen anew on each call; a reference taken before an install still names the former
    // service.
    return installed() != nullptr ? *installed() : standIn;
}

void installRewardedAdService(RewardedAdService* service)
{
    installed() = service;
}

// Answers before it returns, through one of the two callbacks; either may be empty.
void LocalRewardedAd::initialise(const std::string&, const std::string&, std::function<void()> onSuccess,
                                 std::function<void(const std::string&)> onFailure)
{
    if (initialiseFails_) {
        if (onFailure)
            onFailure("本地广告被设为初始化失败");
        return;
    }
    if (onSuccess)
        onSuccess();
}

void LocalRewardedAd::addAutoLoadPlacement(const std::string& placementId)
{
    placements_.insert(placementId);
    // The load is reported at once, so a listener set after this call does not hear of it.
    if (listener_)
        listener_->onAdLoad({.placementId = placementId, .errorCode = {}, .message = {}});
}

bool LocalRewardedAd::isReady(const std::string& placementId) const
{
    // One running ad makes every placement unready, not just its own.
    return placements_.contains(placementId) && !playing_;
}

void LocalRewardedAd::show(const std::string& placementId)
{
    if (!isReady(placementId))
        return;
    const AdInfo info{.placementId = placementId, .errorCode = {}, .message = {}};
    // A failed play makes no panel, and no start or close event goes with it.
    if (mode_ == LocalAdMode::FailToPlay) {
        if (listener_)
            listener_->onAdVideoPlayFail(
                {.placementId = placementId, .errorCode = "local", .message = "本地广告被设为播放失败"});
        return;
    }
    Ref<GameObject> made = world().instantiate(LocalAdPlayback::kPanelTemplate);
    // Without the template a bare object carries the playback; its `countdown` is then unset and
    // no seconds are shown.
    GameObject& panel = made ? *made : world().createObject(LocalAdPlayback::kObjectName);
    panel.setName(LocalAdPlayback::kObjectName);
    world().keepAcrossScenes(panel);
    auto* shown = panel.get<LocalAdPlayback>();
    auto& playback = shown ? *shown : panel.add<LocalAdPlayback>();
    playback.service = this;
    playback.placementId = placementId;
    playback.watchSeconds = watchSeconds_;
    playing_ = Ref<LocalAdPlayback>(playback);
    if (listener_)
        listener_->onAdVideoStartEvent(info);
    // Closed only after the start event, so that the listener sees a start before the close.
    if (mode_ == LocalAdMode::CloseEarly)
        playback.closeEarly();
}

void LocalAdPlayback::onStart()
{
    remaining_ = watchSeconds;
    showCountdown();
}

void LocalAdPlayback::onFrame()
{
    if (finished_)
        return;
    remaining_ -= world().time().realDeltaTime;
    showCountdown();
    if (remaining_ <= 0)
        finish(true);
}

void LocalAdPlayback::showCountdown()
{
    // Rounded up, so 1.3 seconds left reads as 2; the clamp keeps a long last frame from showing a
    // negative number.
    if (countdown)
        countdown->text = fmt::format("{} 秒后领取奖励", static_cast<int>(std::ceil(std::max(remaining_, 0.0f))));
}

void LocalAdPlayback::closeEarly()
{
    finish(false);
}

void LocalAdPlayback::finish(bool rewarded)
{
    // The close button and the countdown both end here; the first one wins, so an ad pays at most
    // one reward.
    if (finished_)
        return;
    finished_ = true;
    object().destroy();
    RewardedAdListener* listener = service ? service->listener() : nullptr;
    // Cleared before the events go out, so a listener that asks for another ad from its callback
    // is not refused because of this one.
    if (service)
        service->playing_.reset();
    if (!listener)
        return;
    const AdInfo info{.placementId = placementId, .errorCode = {}, .message = {}};
    if (rewarded) {
        listener->onAdVideoEndEvent(info);
        listener->onReward(info);
    }
    listener->onAdVideoClosedEvent(info);
}

} // namespace zorvak
