#pragma once

// The local stand-in for rewarded videos: always ready once its placement is registered, it shows a short modal
// panel that says it is no real ad (on whatever screen is open), and after a few seconds of real time it reports the
// end, the reward and the close. The panel's close button ends it early, with no reward. Tests make it close early or
// fail to play.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "services/ads/rewarded_ad_service.h"

#include <set>

namespace zorvak {

enum class LocalAdMode { Watch, CloseEarly, FailToPlay };

class Label;
class LocalRewardedAd;

/// The running local ad: a behaviour on a kept object named "LocalAdPanel", made from the panel template, whose look
/// lives with the widget recipes: the notice, the seconds left and the close button over every screen.
class LocalAdPlayback final : public Behaviour {
public:
    static constexpr const char* kObjectName = "LocalAdPanel";
    static constexpr const char* kPanelTemplate = "Prefabs/Other/LocalAdPanel";
    static constexpr const char* kNotice = "本地广告演示：这不是真实广告，看完即可领取奖励";

    /// Set on the template: says the seconds left.
    Ref<Label> countdown;
    LocalRewardedAd* service = nullptr;
    std::string placementId;
    float watchSeconds = 2;

    /// Seconds of real time left.
    float remainingSeconds() const { return remaining_; }
    /// The close button: ends the ad without a reward.
    void closeEarly();

    std::string_view typeName() const override { return "LocalAdPlayback"; }

protected:
    void onStart() override;
    void onFrame() override;

private:
    void finish(bool rewarded);
    void showCountdown();

    float remaining_ = 0;
    bool finished_ = false;
};

class LocalRewardedAd final : public RewardedAdService {
public:
    void initialise(const std::string& appId, const std::string& appKey, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailure) override;
    void setListener(RewardedAdListener* listener) override { listener_ = listener; }
    void addAutoLoadPlacement(const std::string& placementId) override;
    bool isReady(const std::string& placementId) const override;
    void show(const std::string& placementId) override;
    std::string name() const override { return "LocalAds"; }

    void setMode(LocalAdMode mode) { mode_ = mode; }
    void setInitialiseFails(bool fails) { initialiseFails_ = fails; }
    void setWatchSeconds(float seconds) { watchSeconds_ = seconds; }
    /// The ad on screen, if any.
    LocalAdPlayback* playing() const { return playing_.get(); }

    RewardedAdListener* listener() const { return listener_; }

private:
    friend class LocalAdPlayback;

    RewardedAdListener* listener_ = nullptr;
    std::set<std::string> placements_;
    LocalAdMode mode_ = LocalAdMode::Watch;
    bool initialiseFails_ = false;
    float watchSeconds_ = 2;
    Ref<LocalAdPlayback> playing_;
};

} // namespace zorvak
