#pragma once

// The clock of the daily offers: every six hours the six offers are replaced for free, when the hub starts or, while
// the shop tab is open, at the next tick of its countdown. The time of the last refresh is kept between starts; a
// first start counts from that moment, so the first offers come six hours later.

#include "engine/scene/ref.h"
#include "game/core/log/mono_base.h"
#include "platform/calendar.h"

namespace zorvak {

class Label;
class Routine;

struct Countdown {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

class DailyShopManager final : public MonoBase {
public:
    static DailyShopManager* instance() { return instance_.get(); }

    float refreshIntervalHours = 6;
    Ref<Label> countdownText;

    void OnShopTabOpened();
    void OnShopTabClosed();
    void CheckAndRefreshShop();
    void RefreshShopItems();
    /// The time left until the next refresh; a refresh that is due happens first.
    Countdown GetCountdown();
    void LoadLastRefreshTime();
    void SaveRefreshTime();

    const LocalDateTime& lastRefreshTime() const { return lastRefreshTime_; }

    std::string_view typeName() const override { return "DailyShopManager"; }

protected:
    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Routine countdown();
    double secondsLeft() const;

    static inline Ref<DailyShopManager> instance_;
    LocalDateTime lastRefreshTime_;
};

} // namespace zorvak
