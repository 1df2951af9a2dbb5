/*
 * Works out the time to the next refresh from the stored moment of the last one plus the interval,
 * not from a running counter, so time spent with the game closed counts too. onCreate loads that
 * moment before it checks whether a refresh is due. While the shop tab is open, countdown() asks
 * GetCountdown() about once a second, and that call also carries out a due refresh.
 */
#include "game/menu/shop/daily_shop_manager.h"

#include "engine/routine/routine.h"
#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/menu/shop/daily_offer_store.h"
#include "game/menu/shop/shop_manage.h"
#include "game/menu/shop/tab_shop_ui_manage.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace zorvak {

namespace {

constexpr float kTickSeconds = 1;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

} // namespace

void DailyShopManager::onCreate()
{
    instance_ = this;
    LoadLastRefreshTime();
    CheckAndRefreshShop();
}

void DailyShopManager::onDisable()
{
    OnShopTabClosed();
}

void DailyShopManager::onDestroy()
{
    if (instance_.get() == this)
        instance_ = nullptr;
}

void DailyShopManager::OnShopTabOpened()
{
    // Opening twice in a row must leave one countdown running, not two.
    stopAllRoutines();
    startRoutine(countdown());
}

void DailyShopManager::OnShopTabClosed()
{
    stopAllRoutines();
}

Routine DailyShopManager::countdown()
{
    for (;;) {
        // Without a label the loop just ticks: GetCountdown() is not called, so no refresh comes
        // from here.
        if (countdownText) {
            const Countdown left = GetCountdown();
            countdownText->text = fmt::format("刷新倒计时 {:02}小时{:02}分", left.hours, left.minutes);
        }
        co_await wait(kTickSeconds);
    }
}

double DailyShopManager::secondsLeft() const
{
    const auto due = fromLocal(lastRefreshTime_) +
                     std::chrono::seconds(static_cast<long long>(refreshIntervalHours * kSecondsPerHour));
    return std::chrono::duration<double>(due - gameClock().now()).count();
}

void DailyShopManager::CheckAndRefreshShop()
{
    if (secondsLeft() > 0)
        return;
    RefreshShopItems();
    // Counting restarts from now, not from the missed deadline: after 20 hours away with a 6-hour
    // interval there is one refresh, and the next is 6 hours off.
    lastRefreshTime_ = localNow();
    SaveRefreshTime();
    logInfo("商店已刷新");
}

void DailyShopManager::RefreshShopItems()
{
    const GameMan* game = GameMan::Existing();
    const auto owned = game && game->playData ? game->playData->HeroNames : std::vector<std::string>{};
    std::vector<SellItemInfo> offers = ShopManage::Get每日商店List(owned);
    // Must come before the move below, which gives the list away.
    saveDailyOffers(offers);
    if (TabShopUIManage* shop = TabShopUIManage::instance()) {
        shop->sellItemInfos = std::move(offers);
        shop->Pub_每日商店LoadSellItemInfos();
    }
}

Countdown DailyShopManager::GetCountdown()
{
    double left = secondsLeft();
    if (left <= 0) {
        // The tick that refreshes still shows 00:00, since left is not measured again; the next
        // tick shows the new interval.
        left = 0;
        CheckAndRefreshShop();
    }
    const auto whole = static_cast<long long>(std::floor(left));
    // With 16200 seconds left this gives 4 hours, 30 minutes (270 in all, less the 4 full hours)
    // and 0 seconds.
    return Countdown{.hours = static_cast<int>(whole / kSecondsPerHour % kHoursPerDay),
                     .minutes = static_cast<int>(whole / 60 % 60),
                     .seconds = static_cast<int>(whole % 60)};
}

void DailyShopManager::LoadLastRefreshTime()
{
    if (const auto stored = loadLastRefresh()) {
        lastRefreshTime_ = *stored;
        return;
    }
    lastRefreshTime_ = localNow();
    SaveRefreshTime();
}

void DailyShopManager::SaveRefreshTime()
{
    saveLastRefresh(lastRefreshTime_);
}

} // namespace zorvak
