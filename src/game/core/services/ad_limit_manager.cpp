/*
 * Decides whether a rewarded ad may be watched, from a daily count, the date of that count and the
 * last watch time, kept in maps by ad type. Creation loads each configured type from the
 * preference store, and the queries load a type that has no entry yet. TryWatchAd rolls the count
 * over on a new date, tests the cap, then the cool-down, and only then counts and saves. The two
 * remaining-value queries answer from the same maps and give 0 for a type with no config.
 */
#include "game/core/services/ad_limit_manager.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "platform/machine.h"
#include "platform/preference_store.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace zorvak {

namespace {
constexpr int kMenuDiceDailyCount = 10;
constexpr double kSecondsPerMinute = 60;
} // namespace

std::string_view adTypeName(AdType type)
{
    switch (type) {
    case AdType::CionShopAd:
        return "CionShopAd";
    case AdType::LadderAd:
        return "LadderAd";
    case AdType::肉鸽Ad:
        return "肉鸽Ad";
    case AdType::MenuAD:
        return "MenuAD";
    case AdType::JBSAd:
        return "JBSAd";
    }
    return "AdType";
}

std::vector<AdLimitManager::AdLimitConfig> AdLimitManager::defaultConfigs()
{
    std::vector<AdLimitConfig> configs;
    configs.reserve(std::size(kAllAdTypes));
    for (AdType type : kAllAdTypes)
        configs.push_back({.adType = type});
    // The enum value serves as the index here, so kAllAdTypes must list the types in enum order,
    // starting from zero.
    configs[static_cast<int>(AdType::MenuAD)].maxDailyCount = kMenuDiceDailyCount;
    configs[static_cast<int>(AdType::MenuAD)].cooldownMinutes = 0;
    return configs;
}

std::string AdLimitManager::countKey(AdType type)
{
    return fmt::format("{}_Count", adTypeName(type));
}

std::string AdLimitManager::lastResetKey(AdType type)
{
    return fmt::format("{}_LastReset", adTypeName(type));
}

std::string AdLimitManager::lastWatchKey(AdType type)
{
    return fmt::format("{}_LastWatch", adTypeName(type));
}

void AdLimitManager::onCreate()
{
    // A second limiter destroys its own object and returns before loading, so the first stays
    // registered with its counts.
    if (instance_ && instance_.get() != this) {
        object().destroy();
        return;
    }
    instance_ = Ref<AdLimitManager>(this);
    if (object().parent() == nullptr)
        world().keepAcrossScenes(object());
    for (const AdLimitConfig& config : adConfigs)
        load(config.adType);
}

void AdLimitManager::onDestroy()
{
    if (instance_.get() == this)
        instance_.reset();
}

const AdLimitManager::AdLimitConfig* AdLimitManager::configOf(AdType type) const
{
    for (const AdLimitConfig& config : adConfigs)
        if (config.adType == type)
            return &config;
    return nullptr;
}

void AdLimitManager::resetFresh(AdType type)
{
    currentCounts_[type] = 0;
    lastResetDates_[type] = localNow().date();
    // A last watch 24 hours back puts the default three-minute cool-down well in the past, so the
    // first try need not wait.
    lastWatchTimes_[type] = toLocal(gameClock().now() - std::chrono::hours{24});
}

void AdLimitManager::load(AdType type)
{
    // Defaults go in first, so a missing or unreadable stored date still leaves an entry for the
    // later lookups.
    resetFresh(type);
    PreferenceStore& store = preferences();
    currentCounts_[type] = store.getInt(countKey(type), 0);
    // An unreadable date (another locale's form, a hand edit) counts as missing.
    if (const auto reset = parseDateTime(store.getString(lastResetKey(type))))
        lastResetDates_[type] = reset->date();
    if (const auto watch = parseDateTime(store.getString(lastWatchKey(type))))
        lastWatchTimes_[type] = *watch;
    checkDailyReset(type);
}

void AdLimitManager::checkDailyReset(AdType type)
{
    const LocalDateTime today = localNow().date();
    if (lastResetDates_[type] == today)
        return;
    // Only the count restarts; the last watch time stays, so a cool-down runs on across midnight.
    currentCounts_[type] = 0;
    lastResetDates_[type] = today;
    save(type);
}

void AdLimitManager::save(AdType type)
{
    PreferenceStore& store = preferences();
    store.setInt(countKey(type), currentCounts_[type]);
    store.setString(lastResetKey(type), dateTimeText(lastResetDates_[type]));
    store.setString(lastWatchKey(type), dateTimeText(lastWatchTimes_[type]));
    store.commitIfChanged();
}

double AdLimitManager::minutesSinceWatch(AdType type) const
{
    // The lookup throws for a type without an entry, so callers load the type first.
    const auto watched = fromLocal(lastWatchTimes_.at(type));
    const std::chrono::duration<double> elapsed = gameClock().now() - watched;
    return elapsed.count() / kSecondsPerMinute;
}

bool AdLimitManager::TryWatchAd(AdType adType, std::string& reason)
{
    reason.clear();
    const AdLimitConfig* config = configOf(adType);
    if (config == nullptr) {
        reason = "未配置该广告类型";
        return false;
    }
    if (!currentCounts_.contains(adType))
        load(adType);
    checkDailyReset(adType);
    if (currentCounts_[adType] >= config->maxDailyCount) {
        reason = fmt::format("今日次数已达上限（{}次）", config->maxDailyCount);
        return false;
    }
    const double minutes = minutesSinceWatch(adType);
    if (minutes < static_cast<double>(config->cooldownMinutes)) {
        // Rounded up, so the message never says 0: a 3-minute cool-down with 1.25 minutes gone
        // leaves 1.75 and shows 2.
        const auto left = static_cast<int>(std::ceil(static_cast<double>(config->cooldownMinutes) - minutes));
        reason = fmt::format("请等待{}分钟后再试", left);
        return false;
    }
    // Both refusals return above, so a refused try uses up no count and does not restart the
    // cool-down.
    currentCounts_[adType] += 1;
    lastWatchTimes_[adType] = localNow();
    save(adType);
    return true;
}

int AdLimitManager::GetRemainingCount(AdType adType)
{
    const AdLimitConfig* config = configOf(adType);
    if (config == nullptr)
        return 0;
    if (!currentCounts_.contains(adType))
        load(adType);
    checkDailyReset(adType);
    return config->maxDailyCount - currentCounts_[adType];
}

int AdLimitManager::GetRemainingCooldownSeconds(AdType adType)
{
    const AdLimitConfig* config = configOf(adType);
    if (config == nullptr)
        return 0;
    if (!currentCounts_.contains(adType))
        load(adType);
    const double left = static_cast<double>(config->cooldownMinutes) * kSecondsPerMinute -
                        minutesSinceWatch(adType) * kSecondsPerMinute;
    // With a 3-minute cool-down, 1.25 minutes gone gives 180 - 75 = 105 seconds; after 5 minutes
    // the result is -120, clamped to 0.
    return std::max(0, static_cast<int>(std::ceil(left)));
}

void AdLimitManager::forgetAll()
{
    for (const AdLimitConfig& config : adConfigs)
        resetFresh(config.adType);
}

} // namespace zorvak
