#pragma once

// The game's side of rewarded videos: it starts the ad service once, keeps the one placement loaded, shows an ad for
// a named reward, and queues the reward when the service grants it. The screen that asked polls the queue and gets
// paid through the handler it bound for that reward name; a reward whose screen has gone is dropped.

#include "game/core/log/mono_base.h"
#include "game/core/services/bound_callback.h"
#include "services/ads/rewarded_ad_service.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace zorvak {

class TKSDK final : public MonoBase, public RewardedAdListener {
public:
    /// The single object, made on first use; it has no scene object.
    static TKSDK& instance();

    /// Starts the ad service with the ids of the settings. Once per process, from the login scene's first start.
    void InitializeSdk();
    void initSuccess();
    void initFail(const std::string& message);
    void AutoLoadAd();

    bool isReadyAD() const;
    /// Sends the waiting event "Zorvak2-ShowAD  " with the reward name, then shows an ad if one is ready.
    void ShowAD(const std::string& eventName);
    /// Hands every queued reward, oldest first, to its screen.
    void CheckAndGiveRewards();

    /// The screen that pays `rewardName` while `owner` lives.
    void bindReward(std::string_view rewardName, Behaviour& owner, std::function<void()> payOut);

    const std::string& eventName() const { return eventName_; }
    std::size_t pendingRewardCount() const;
    /// Forgets queued rewards, bound screens and the last reward name; for tests.
    void reset();

    void onAdLoad(const AdInfo& info) override;
    void onAdLoadFail(const AdInfo& info) override;
    void onAdVideoStartEvent(const AdInfo& info) override;
    void onAdVideoEndEvent(const AdInfo& info) override;
    void onAdVideoPlayFail(const AdInfo& info) override;
    void onAdClick(const AdInfo& info) override;
    void onReward(const AdInfo& info) override;
    void onAdVideoClosedEvent(const AdInfo& info) override;

    std::string_view typeName() const override { return "TKSDK"; }

private:
    void GiveReward(const std::string& rewardType);

    std::string eventName_;
    mutable std::mutex queueLock_;
    std::deque<std::string> pendingRewards_;
    std::map<std::string, BoundCallback<>, std::less<>> payOuts_;
};

} // namespace zorvak
