/*
 * Presses every listed coin shop button three times: one coin short, with the exact price, and
 * with the unlock already owned. A table pairs each button with the flag it sets, so one loop
 * covers them all. The shop works on the record in GameMan and reports through ShowTip, and the
 * collected tips must show the three outcomes in that order.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/menu/coin_shop/cion_shop_manage.h"
#include "platform/json_record.h"

#include <string>
#include <vector>

namespace zorvak {
namespace {

class FixedPriceTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        shop = &world().createObject("coin shop").add<CionShopManage>();
        // The text is copied into a string, since the view need only last for the call.
        shop->ShowTip = [this](std::string_view text) { tips.emplace_back(text); };
    }

    CionShopManage* shop = nullptr;
    std::vector<std::string> tips;
};

// Each button checks ownership before gold, and a purchase is whole: the price, the flag and the saved record.
TEST_F(FixedPriceTest, EachButtonSellsItsUnlockOnceAtItsPrice)
{
    struct Case {
        void (CionShopManage::*button)();
        // Answers a reference, so the same accessor can clear the flag, read it, and later read it
        // from the saved copy.
        bool& (*flag)(PlayerData&);
        int price;
    };
    const Case cases[] = {
        {&CionShopManage::Btn_Buy_BaiMao, [](PlayerData& p) -> bool& { return p.hasHeros.hasBaiMao; }, 30},
        {&CionShopManage::Btn_Buy_XiaoHongMao, [](PlayerData& p) -> bool& { return p.hasHeros.hasXiaoHongMao; }, 45},
        {&CionShopManage::Btn_Buy_YuMao, [](PlayerData& p) -> bool& { return p.hasHeros.has_YuMaoYinDiAn; }, 30},
        {&CionShopManage::Btn_Buy_BaiMaoSkill, [](PlayerData& p) -> bool& { return p.hasSkills.has_AnYeZhiRen; }, 30},
        {&CionShopManage::Btn_Buy_Super_AnYeZhiRen,
         [](PlayerData& p) -> bool& { return p.superSkills.has_Super_AnYeZhiRen; }, 120},
        {&CionShopManage::Btn_Buy_YuMaoSkill, [](PlayerData& p) -> bool& { return p.hasSkills.has_XianJin; }, 30},
    };
    for (const Case& c : cases) {
        PlayerData& record = GameMan::Instance().record();
        // All cases share one record, so the flag is cleared in case the unlock is already owned.
        c.flag(record) = false;
        // One below the price tests the boundary: 29 gold must not buy something that costs 30.
        record.gold = c.price - 1;
        tips.clear();
        (shop->*c.button)();
        EXPECT_EQ(record.gold, c.price - 1) << c.price;
        EXPECT_FALSE(c.flag(record));
        record.gold = c.price;
        (shop->*c.button)();
        EXPECT_EQ(record.gold, 0) << c.price;
        EXPECT_TRUE(c.flag(record));
        // Read from the store before the third press, so the purchase itself must have saved the
        // flag.
        PlayerData saved;
        ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), saved).ok());
        EXPECT_TRUE(c.flag(saved)) << "saved at once";
        // 500 is more than any price in the table, the highest being 120, so only ownership can
        // explain the refusal.
        record.gold = 500;
        (shop->*c.button)();
        EXPECT_EQ(record.gold, 500) << "an owned unlock is not sold again";
        EXPECT_EQ(tips, (std::vector<std::string>{"金币不足", "购买成功", "已经拥有,不用再买啦;"}));
    }
}

} // namespace
} // namespace zorvak
