#pragma once

// The rewarded-video service that pays players for watching an ad: an outside service that the game only calls. It is
// initialised once, keeps an ad of each registered placement loaded by itself, shows one on request, and reports
// what happens to a listener: loaded, failed, started, ended, failed to play, clicked, rewarded, closed. A watch
// closed before its end brings no reward.

#include <functional>
#include <string>

namespace zorvak {

struct AdInfo {
    std::string placementId;
    std::string errorCode;
    std::string message;
};

class RewardedAdListener {
public:
    virtual ~RewardedAdListener() = default;
    virtual void onAdLoad(const AdInfo&) {}
    virtual void onAdLoadFail(const AdInfo&) {}
    virtual void onAdVideoStartEvent(const AdInfo&) {}
    virtual void onAdVideoEndEvent(const AdInfo&) {}
    virtual void onAdVideoPlayFail(const AdInfo&) {}
    virtual void onAdClick(const AdInfo&) {}
    /// May come from another thread with a real service.
    virtual void onReward(const AdInfo&) {}
    virtual void onAdVideoClosedEvent(const AdInfo&) {}
};

class RewardedAdService {
public:
    virtual ~RewardedAdService() = default;

    virtual void initialise(const std::string& appId, const std::string& appKey, std::function<void()> onSuccess,
                            std::function<void(const std::string&)> onFailure) = 0;
    virtual void setListener(RewardedAdListener* listener) = 0;
    virtual void addAutoLoadPlacement(const std::string& placementId) = 0;
    virtual bool isReady(const std::string& placementId) const = 0;
    virtual void show(const std::string& placementId) = 0;
    /// The service's name in event logs.
    virtual std::string name() const = 0;
};

/// The service in use: the local stand-in unless another was installed.
RewardedAdService& rewardedAdService();
/// Installs a service that outlives its use; null puts the local stand-in back.
void installRewardedAdService(RewardedAdService* service);

} // namespace zorvak
