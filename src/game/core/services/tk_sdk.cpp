/*
 * Carries a rewarded ad from the button to the payment. InitializeSdk starts the service, whose
 * success callback registers this object as listener and asks for the placement to be loaded.
 * ShowAD stores the reward name, onReward queues that name, and CheckAndGiveRewards takes names
 * off the queue and runs the handler bound to each. The queue is read and changed under
 * queueLock_.
 */
#include "game/core/services/tk_sdk.h"

#include "engine/scene/world.h"
#include "game/core/game_settings.h"
#include "game/core/state/constant.h"

#include <fmt/format.h>

namespace zorvak {

TKSDK& TKSDK::instance()
{
    // Made after the world, so that it is gone before the world at exit: a behaviour leaves the world as it goes.
    world();
    static TKSDK sdk;
    return sdk;
}

void TKSDK::InitializeSdk()
{
    P2("SDK Start InitializeSdk");
    P2("engine: zorvak");
    rewardedAdService().initialise(
        gameSetting(setting_key::kAdAppId), gameSetting(setting_key::kAdAppKey), [this] { initSuccess(); },
        [this](const std::string& message) { initFail(message); });
}

void TKSDK::initSuccess()
{
    P2("ad service started");
    // Loading is asked for first because this form of ServerLog waits for the server, for up to a
    // second, before it returns.
    AutoLoadAd();
    ServerLog(rewardedAdService().name() + " SDK 初始化成功！ ");
}

void TKSDK::initFail(const std::string& message)
{
    ServerLog(fmt::format("{} SDK initFail！ {} ", rewardedAdService().name(), message));
    P2("ad service failed to start");
}

void TKSDK::AutoLoadAd()
{
    P2("addAutoLoadAdPlacementID");
    // The listener is set before the placement is added, so that events of the first load reach
    // it.
    rewardedAdService().setListener(this);
    rewardedAdService().addAutoLoadPlacement(Constant::mPlacementId_rewardvideo_all());
}

bool TKSDK::isReadyAD() const
{
    return rewardedAdService().isReady(Constant::mPlacementId_rewardvideo_all());
}

void TKSDK::ShowAD(const std::string& eventName)
{
    // Sent whether or not an ad is ready, so the event counts requests, not ads shown.
    ServerLog("Zorvak2-ShowAD  " + eventName);
    const bool ready = isReadyAD();
    if (!ready) {
        P2(fmt::format("广告Ready->{}", ready));
        return;
    }
    // Stored before the ad starts, since onReward takes the name from here and not from the
    // service. A request that finds no ad ready leaves the earlier name in place.
    eventName_ = eventName;
    rewardedAdService().show(Constant::mPlacementId_rewardvideo_all());
}

void TKSDK::CheckAndGiveRewards()
{
    while (true) {
        std::string reward;
        {
            // The lock covers just the removal. The handler runs without it, so it may call
            // pendingRewardCount or reset, which take the same non-recursive mutex. A reward
            // queued while a handler runs is still paid by this loop.
            const std::scoped_lock guard(queueLock_);
            if (pendingRewards_.empty())
                return;
            reward = std::move(pendingRewards_.front());
            pendingRewards_.pop_front();
        }
        GiveReward(reward);
    }
}

void TKSDK::bindReward(std::string_view rewardName, Behaviour& owner, std::function<void()> payOut)
{
    // One handler is held per reward name; binding the name again replaces the earlier screen.
    payOuts_[std::string(rewardName)] = BoundCallback<>{Ref<Behaviour>(owner), std::move(payOut)};
}

std::size_t TKSDK::pendingRewardCount() const
{
    const std::scoped_lock guard(queueLock_);
    return pendingRewards_.size();
}

void TKSDK::reset()
{
    const std::scoped_lock guard(queueLock_);
    pendingRewards_.clear();
    payOuts_.clear();
    eventName_.clear();
}

void TKSDK::GiveReward(const std::string& rewardType)
{
    const auto place = payOuts_.find(rewardType);
    // The second test is also the payment: calling the binding runs the handler and answers false
    // if its owner has gone. The name has already left the queue, so a dropped reward is not tried
    // again.
    if (place == payOuts_.end() || !place->second()) {
        P2("reward dropped, its screen is not open: " + rewardType);
    }
}

namespace {
std::string describe(const AdInfo& info)
{
    // The placement id is a secret setting and stays out of the log.
    return fmt::format("code {} {}", info.errorCode, info.message);
}
} // namespace

void TKSDK::onAdLoad(const AdInfo& info)
{
    P2("onAdLoad " + describe(info));
}

void TKSDK::onAdLoadFail(const AdInfo& info)
{
    P2("onAdLoadFail " + describe(info));
}

void TKSDK::onAdVideoStartEvent(const AdInfo& info)
{
    P2("onAdVideoStartEvent " + describe(info));
}

void TKSDK::onAdVideoEndEvent(const AdInfo& info)
{
    P2("onAdVideoEndEvent " + describe(info));
}

void TKSDK::onAdVideoPlayFail(const AdInfo& info)
{
    P2("onAdVideoPlayFail " + describe(info));
}

void TKSDK::onAdClick(const AdInfo& info)
{
    P2("onAdClick " + describe(info));
}

void TKSDK::onReward(const AdInfo& info)
{
    P2("Developer onReward------->" + describe(info));
    // The name is only queued here; the handler runs later, in whichever caller polls
    // CheckAndGiveRewards.
    const std::scoped_lock guard(queueLock_);
    pendingRewards_.push_back(eventName_);
}

void TKSDK::onAdVideoClosedEvent(const AdInfo& info)
{
    // Closing the video pays nothing by itself; a reward comes through onReward alone.
    P2("onAdVideoClosedEvent " + describe(info));
}

} // namespace zorvak
