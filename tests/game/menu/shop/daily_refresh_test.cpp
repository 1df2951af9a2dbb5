/*
 * Drives the daily shop on a virtual clock, from the hub's manager through the stored offers to
 * the shop tab and its buy dialog. Advancing the clock makes a refresh due, and stepped frames let
 * a running manager act on it, so the tests move the two separately. Results are mostly read back
 * from the stored offers and refresh time rather than from the objects that wrote them.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/menu/shop/daily_offer_store.h"
#include "game/menu/shop/daily_shop_manager.h"
#include "game/menu/shop/panel_buy_info.h"
#include "game/menu/shop/tab_shop_ui_manage.h"
#include "platform/clock.h"

namespace zorvak {
namespace {

using namespace std::chrono;

class DailyRefreshTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        useClock(&clock);
        GameMan::Instance().playData = std::make_shared<PlayerData>();
    }

    void TearDown() override
    {
        // The base teardown still runs on the virtual clock; the pointer is dropped afterwards,
        // before `clock` dies with the fixture.
        CoreTest::TearDown();
        useClock(nullptr);
    }

    DailyShopManager& startHub()
    {
        auto& manager = world().createObject("DailyShopManager").add<DailyShopManager>();
        auto& line = world().createObject("countdown").add<Label>();
        manager.countdownText = &line;
        return manager;
    }

    /// Game time passes in whole frames.
    static void runFor(float seconds)
    {
        // Sixty steps make a second and the cast drops any fraction, so 1.1 seconds is 66 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            world().step();
    }

    // sys_days counts in UTC, so the tests compare with localNow() or toLocal() instead of a fixed
    // hour.
    VirtualClock clock{sys_days{year{2026} / January / 1} + hours{9}};
};

TEST_F(DailyRefreshTest, AFirstStartWaitsSixHoursForItsFirstOffers)
{
    DailyShopManager& manager = startHub();
    EXPECT_TRUE(loadDailyOffers().offers.empty());
    EXPECT_EQ(loadLastRefresh(), localNow());
    clock.advance(minutes{1});
    const Countdown left = manager.GetCountdown();
    EXPECT_EQ(left.hours, 5);
    EXPECT_EQ(left.minutes, 59);

    manager.OnShopTabOpened();
    EXPECT_EQ(manager.countdownText->text, "刷新倒计时 05小时59分");
    // With the minute already gone this makes 6 h 1 min since the start, and the frames that
    // follow let the manager notice it.
    clock.advance(hours{6});
    runFor(1.1f);
    EXPECT_EQ(loadDailyOffers().offers.size(), 6u);
    EXPECT_EQ(loadLastRefresh(), localNow());
}

TEST_F(DailyRefreshTest, ADueRefreshHappensWhenTheHubStartsAndAClosedTabKeepsItWaiting)
{
    // Seven hours exceed the six-hour wait, so starting the hub refreshes without any frame being
    // stepped.
    saveLastRefresh(toLocal(clock.now() - hours{7}));
    startHub();
    EXPECT_EQ(loadDailyOffers().offers.size(), 6u);
    EXPECT_EQ(loadLastRefresh(), localNow());

    DailyShopManager& manager = *DailyShopManager::instance();
    const auto offers = loadDailyOffers().offers;
    manager.OnShopTabClosed();
    clock.advance(hours{7});
    runFor(2);
    EXPECT_EQ(loadDailyOffers().offers, offers);
}

TEST_F(DailyRefreshTest, UnreadableStoredOffersAreReplacedBySixNewOnes)
{
    // The text is well-formed JSON, but its count is a word where a number belongs.
    preferences().setString(daily_shop_key::kOffers, "{\"sellItemInfos\":[{\"count\":\"many\"}]}");
    auto& shop = world().createObject("shop").add<TabShopUIManage>();
    EXPECT_EQ(shop.sellItemInfos.size(), 6u);
    EXPECT_EQ(loadDailyOffers().offers, shop.sellItemInfos);
}

TEST_F(DailyRefreshTest, ADialogLeftOpenOverARefreshBuysNothing)
{
    saveDailyOffers({SellItemInfo{.itemTypeEnum = SellItemTypeEnum::道具,
                                  .sellunitEnum = SellunitEnum::金币,
                                  .itemCode = "升级卷轴",
                                  .count = 5,
                                  .price = 1200}});
    auto& shop = world().createObject("shop").add<TabShopUIManage>();
    auto& dialog = world().createObject("dialog").add<Panel_BuyInfo>();
    dialog.Setup(shop.sellItemInfos[0], 0);
    PlayerData& record = *GameMan::Instance().playData;
    record.gold = 5000;
    // Changing the count from 5 to 20 stands for a refresh under the open dialog: the slot no
    // longer holds the offer that was shown.
    shop.sellItemInfos[0].count = 20;
    dialog.Btn_BuySure();
    EXPECT_EQ(record.gold, 5000);

    // Confirming twice pays once.
    dialog.Setup(shop.sellItemInfos[0], 0);
    dialog.Btn_BuySure();
    dialog.Btn_BuySure();
    EXPECT_EQ(record.gold, 5000 - 1200);
    // The sold mark must reach the stored offers, not only the list in memory.
    EXPECT_TRUE(loadDailyOffers().offers.at(0).isSoldOut);
}

} // namespace
} // namespace zorvak
