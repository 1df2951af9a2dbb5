#pragma once

// How often each kind of rewarded ad may be watched: a daily cap and a cool-down per ad type, counted in the
// preference store so that they hold across restarts. A watch is counted when it is allowed, before the ad shows.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/ad_type.h"
#include "platform/calendar.h"

#include <map>
#include <string>
#include <vector>

namespace zorvak {

class AdLimitManager final : public MonoBase {
public:
    struct AdLimitConfig {
        AdType adType = AdType::CionShopAd;
        int maxDailyCount = 5;
        float cooldownMinutes = 3.0f;
    };

    /// The limits the game ships with: every type 5 a day, 3 minutes apart, the menu dice 10 a day with no wait.
    static std::vector<AdLimitConfig> defaultConfigs();

    /// The live limiter, or null.
    static AdLimitManager* Instance() { return instance_.get(); }

    /// Set by the scene before creation.
    std::vector<AdLimitConfig> adConfigs;

    /// Whether one more watch of the type is allowed now; when it is, it is counted at once. `reason` says why not.
    bool TryWatchAd(AdType adType, std::string& reason);
    int GetRemainingCount(AdType adType);
    int GetRemainingCooldownSeconds(AdType adType);

    /// Forgets the counts in memory, as after a first start, and writes nothing: for a wiped store.
    void forgetAll();

    static std::string countKey(AdType type);
    static std::string lastResetKey(AdType type);
    static std::string lastWatchKey(AdType type);

    std::string_view typeName() const override { return "AdLimitManager"; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    const AdLimitConfig* configOf(AdType type) const;
    void load(AdType type);
    void resetFresh(AdType type);
    void checkDailyReset(AdType type);
    void save(AdType type);
    /// Minutes since the last counted watch.
    double minutesSinceWatch(AdType type) const;

    static inline Ref<AdLimitManager> instance_;

    std::map<AdType, int> currentCounts_;
    std::map<AdType, LocalDateTime> lastResetDates_;
    std::map<AdType, LocalDateTime> lastWatchTimes_;
};

} // namespace zorvak
