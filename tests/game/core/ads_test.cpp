/*
 * Checks the daily limits on watching ads and the queue that pays for watched ones. For each ad
 * type AdLimitManager keeps a count, a reset date and a last watch in the store, and compares them
 * with a clock that the tests move by hand. In the reward tests TKSDK plays ads through a local
 * service, queues a reward when one finishes, and runs the callback bound to it when asked to hand
 * out rewards. Playback advances with the world's steps, so those tests step it before they look
 * at the queue.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "game/core/services/ad_limit_manager.h"
#include "game/core/services/ad_reward_poll.h"
#include "game/core/services/tk_sdk.h"
#include "platform/calendar.h"
#include "platform/clock.h"
#include "services/ads/local_rewarded_ad.h"

#include <chrono>

namespace zorvak {
namespace {

using namespace std::chrono_literals;

// An empty behaviour that stands for a screen: bindReward needs an owner, and a reward is dropped
// once its owner is gone.
class Screen : public Behaviour {};

class AdsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        useClock(&clock);
    }
    void TearDown() override
    {
        // The clock and the ad service are members of the fixtures, so the global pointers to them
        // must be cleared before they are destroyed.
        useClock(nullptr);
        installRewardedAdService(nullptr);
        CoreTest::TearDown();
    }

    AdLimitManager& makeLimiter(std::vector<AdLimitManager::AdLimitConfig> configs = AdLimitManager::defaultConfigs())
    {
        AdLimitManager* made = nullptr;
        // The configs are assigned inside the build callback, so that the limiter starts up with
        // them and not with its own.
        world().buildThenCreate([&] {
            made = &world().createObject("AdLimitManager").add<AdLimitManager>();
            made->adConfigs = std::move(configs);
        });
        return *made;
    }

    /// Noon of 2026-12-28, local time two hours ahead of UTC.
    VirtualClock clock{TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}} + 10h, 2h};
};

TEST_F(AdsTest, AWatchIsCountedThenCooledDownThenCappedUntilTheNextDay)
{
    AdLimitManager& limits = makeLimiter();
    std::string reason;
    EXPECT_TRUE(limits.TryWatchAd(AdType::LadderAd, reason));
    EXPECT_EQ(reason, "");
    EXPECT_EQ(store->getInt("LadderAd_Count"), 1);
    // The reset date is the local day at midnight, while the last watch keeps the full local time:
    // 10:00 UTC plus two hours is 12:00.
    EXPECT_EQ(store->getString("LadderAd_LastReset"), "2026-12-28 00:00:00");
    EXPECT_EQ(store->getString("LadderAd_LastWatch"), "2026-12-28 12:00:00");

    clock.advance(90s);
    // The cool-down is three minutes, so 180 - 90 = 90 seconds are left. The message rounds these
    // 1.5 minutes up to 2, and a refused try does not restart the wait.
    EXPECT_FALSE(limits.TryWatchAd(AdType::LadderAd, reason));
    EXPECT_EQ(reason, "请等待2分钟后再试");
    EXPECT_EQ(limits.GetRemainingCooldownSeconds(AdType::LadderAd), 90);

    // Four more watches after the first reach the cap of five. Each wait is exactly the cool-down,
    // which is enough.
    for (int watch = 2; watch <= 5; ++watch) {
        clock.advance(3min);
        EXPECT_TRUE(limits.TryWatchAd(AdType::LadderAd, reason)) << watch;
    }
    // With the cool-down over, only the cap can refuse this watch.
    clock.advance(3min);
    EXPECT_FALSE(limits.TryWatchAd(AdType::LadderAd, reason));
    EXPECT_EQ(reason, "今日次数已达上限（5次）");
    EXPECT_EQ(limits.GetRemainingCount(AdType::LadderAd), 0);

    // The clock stands at 12:16:30, so twelve hours more lead to 00:16:30 on the next local day.
    clock.advance(12h);
    EXPECT_EQ(limits.GetRemainingCount(AdType::LadderAd), 5) << "a new local day starts again";
    EXPECT_TRUE(limits.TryWatchAd(AdType::LadderAd, reason));
}

TEST_F(AdsTest, CountsSurviveARestartAndTheMenuDiceHasNoCoolDown)
{
    std::string reason;
    {
        AdLimitManager& limits = makeLimiter();
        ASSERT_TRUE(limits.TryWatchAd(AdType::MenuAD, reason));
        // A second watch at the same instant succeeds only because this type has no cool-down.
        ASSERT_TRUE(limits.TryWatchAd(AdType::MenuAD, reason));
        limits.object().destroy();
        // The step completes the destruction, so that the instance is gone before a new limiter is
        // made.
        world().step();
    }
    EXPECT_EQ(AdLimitManager::Instance(), nullptr);
    AdLimitManager& again = makeLimiter();
    // Two of the ten daily watches are used up. The new limiter can know that only from the store.
    EXPECT_EQ(again.GetRemainingCount(AdType::MenuAD), 8);
    EXPECT_EQ(again.GetRemainingCount(AdType::CionShopAd), 5);
}

TEST_F(AdsTest, AnUnconfiguredTypeIsAlwaysRefused)
{
    AdLimitManager& limits = makeLimiter({{.adType = AdType::JBSAd}});
    std::string reason;
    EXPECT_FALSE(limits.TryWatchAd(AdType::肉鸽Ad, reason));
    EXPECT_EQ(reason, "未配置该广告类型");
    EXPECT_EQ(limits.GetRemainingCount(AdType::肉鸽Ad), 0);
    EXPECT_EQ(limits.GetRemainingCooldownSeconds(AdType::肉鸽Ad), 0);
    // A refused type must leave no trace in the store either.
    EXPECT_FALSE(store->hasKey("肉鸽Ad_Count"));
}

TEST_F(AdsTest, AnUnreadableDateCountsAsMissing)
{
    // The count is at the cap and neither date is in the form the limiter writes. Taking the
    // unreadable reset date as today keeps the count of 5; taking it as an old day would hand out
    // five fresh watches.
    store->setInt("CionShopAd_Count", 5);
    store->setString("CionShopAd_LastReset", "28/12/2026");
    store->setString("CionShopAd_LastWatch", "gestern");
    AdLimitManager& limits = makeLimiter();
    std::string reason;
    EXPECT_FALSE(limits.TryWatchAd(AdType::CionShopAd, reason)) << "a missing reset date is today";
    EXPECT_EQ(reason, "今日次数已达上限（5次）");
    makeLimiter();
    world().step();
    EXPECT_EQ(AdLimitManager::Instance(), &limits) << "a second limiter gives way to the first";
    EXPECT_EQ(world().keptScene().roots().size(), 1u);
}

TEST_F(AdsTest, ForgettingClearsMemoryAndWritesNothing)
{
    AdLimitManager& limits = makeLimiter();
    std::string reason;
    ASSERT_TRUE(limits.TryWatchAd(AdType::JBSAd, reason));
    // The store is emptied first, so a key found afterwards could only have been written by
    // forgetAll.
    store->deleteAll();
    limits.forgetAll();
    EXPECT_FALSE(store->hasKey("JBSAd_Count"));
    // The clock has not moved since the first watch, so success means the last watch was forgotten
    // too.
    EXPECT_TRUE(limits.TryWatchAd(AdType::JBSAd, reason)) << "no cool-down is left from before";
}

class RewardTest : public AdsTest {
protected:
    void SetUp() override
    {
        AdsTest::SetUp();
        // The service is installed before InitializeSdk, and one second of watching keeps the
        // stepping short.
        installRewardedAdService(&ads);
        ads.setWatchSeconds(1);
        TKSDK::instance().InitializeSdk();
    }
    // Steps the world in fixed ticks until at least the given time has passed. The 1.2 seconds
    // used below leave some room after an ad of one second.
    void watchFor(float seconds)
    {
        for (float passed = 0; passed < seconds; passed += GameTime::kStep)
            world().step();
    }

    LocalRewardedAd ads;
};

TEST_F(RewardTest, AWatchedAdPaysTheScreenThatAskedOnItsNextPoll)
{
    auto& shop = world().createObject("shop").add<Screen>();
    int paid = 0;
    TKSDK& sdk = TKSDK::instance();
    sdk.bindReward(ad_reward::k商店加钻石, shop, [&] { ++paid; });
    ASSERT_TRUE(sdk.isReadyAD());
    sdk.ShowAD("商店加钻石");
    EXPECT_FALSE(sdk.isReadyAD()) << "one ad at a time";
    ASSERT_NE(world().find(LocalAdPlayback::kObjectName), nullptr);
    watchFor(1.2f);
    // The finished ad only queues the reward. The callback runs when the screen asks, so it never
    // runs in the middle of playback.
    EXPECT_EQ(sdk.pendingRewardCount(), 1u);
    EXPECT_EQ(paid, 0) << "paid only when the screen polls";
    sdk.CheckAndGiveRewards();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(sdk.pendingRewardCount(), 0u);
}

TEST_F(RewardTest, TheScreensPollHandsOutOnceASecondAndOnlyAfterItsOwnAd)
{
    auto& shop = world().createObject("shop").add<Screen>();
    int paid = 0;
    TKSDK& sdk = TKSDK::instance();
    sdk.bindReward(ad_reward::k商店加钻石, shop, [&] { ++paid; });
    sdk.ShowAD("商店加钻石");
    watchFor(1.2f);
    ASSERT_EQ(sdk.pendingRewardCount(), 1u);
    AdRewardPoll always;
    // The two steps add up to 1.2 seconds, so the poll takes a look and its clock restarts, but
    // the flag says this screen started no ad. The next 0.6 is too short again, and the one after
    // it pays.
    always.step(0.6f, false);
    always.step(0.6f, false);
    EXPECT_EQ(paid, 0) << "a screen that started no ad leaves the reward queued";
    always.step(0.6f, true);
    EXPECT_EQ(paid, 0) << "the second's clock restarted at the last look";
    always.step(0.6f, true);
    EXPECT_EQ(paid, 1);
    sdk.ShowAD("商店加钻石");
    watchFor(1.2f);
    AdRewardPoll onceStarted;
    // The five seconds before the ad do not count. The clock then runs 0.6 and 1.2, and only the
    // second step passes a full second.
    onceStarted.stepOnceStarted(5, false);
    onceStarted.stepOnceStarted(0.6f, true);
    EXPECT_EQ(paid, 1) << "its clock only starts with the ad";
    onceStarted.stepOnceStarted(0.6f, true);
    EXPECT_EQ(paid, 2);
}

TEST_F(RewardTest, ClosingEarlyOrAFailedPlayPaysNothing)
{
    auto& shop = world().createObject("shop").add<Screen>();
    int paid = 0;
    TKSDK& sdk = TKSDK::instance();
    sdk.bindReward(ad_reward::k刷新英雄, shop, [&] { ++paid; });
    sdk.ShowAD("刷新英雄");
    // Covers both ways to end without a reward: the player closes the ad, then the service fails
    // to play one. The payout is asked for after both, so a wrongly queued reward would show.
    ads.playing()->closeEarly();
    watchFor(1.5f);
    ads.setMode(LocalAdMode::FailToPlay);
    sdk.ShowAD("刷新英雄");
    watchFor(1.5f);
    sdk.CheckAndGiveRewards();
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardTest, RewardsGoOldestFirstAndThoseOfClosedScreensAreDropped)
{
    std::vector<std::string> paid;
    auto& ladder = world().createObject("ladder").add<Screen>();
    auto& dice = world().createObject("dice").add<Screen>();
    TKSDK& sdk = TKSDK::instance();
    sdk.bindReward(ad_reward::k天梯丢骰子, ladder, [&] { paid.push_back("ladder"); });
    sdk.bindReward(ad_reward::k菜单彩色骰子, dice, [&] { paid.push_back("dice"); });
    // The ads run in the order dice, ladder and a third reward for which this test binds no
    // callback.
    for (const char* reward : {"菜单彩色骰子", "天梯丢骰子", "锦标赛门票"}) {
        sdk.ShowAD(reward);
        watchFor(1.2f);
    }
    // The ladder screen goes away while its reward is still queued.
    ladder.object().destroy();
    world().step();
    sdk.CheckAndGiveRewards();
    EXPECT_EQ(paid, (std::vector<std::string>{"dice"}));
    // The rewards for the closed screen and for the unbound name are removed, not kept for a later
    // poll.
    EXPECT_EQ(sdk.pendingRewardCount(), 0u);
}

} // namespace
} // namespace zorvak
