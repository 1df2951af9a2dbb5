/*
 * Throws the menu's reward dice until both ends of their range have shown, checking the gold paid
 * and the extra for an 88. The panel is driven by direct calls on a default record, without a
 * world step.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/menu/lottery/menu_ad.h"

namespace zorvak {
namespace {

class MenuDiceTest : public CoreTest {
protected:
    MenuADPanel& openPanel()
    {
        GameMan::Instance().playData = std::make_shared<PlayerData>();
        GameObject& panel = world().createObject("panel_MenuAD");
        auto& dice = panel.add<MenuADPanel>();
        dice.btn_彩色筛子 = world().createObject("throw", &panel);
        dice.obj_投掷前 = world().createObject("before", &panel);
        dice.obj_投掷后 = world().createObject("after", &panel);
        dice.text_奖励 = [this](std::string_view text) { lucky = std::string(text); };
        return dice;
    }

    std::string lucky;
};

TEST_F(MenuDiceTest, ThrowsRunFrom36To88AndTheLucky88PaysAnother188)
{
    MenuADPanel& dice = openPanel();
    PlayerData& record = GameMan::Instance().record();
    bool sawLowest = false;
    bool sawLucky = false;
    // Were the 53 values from 36 to 88 equally likely, 2000 throws would miss a given one with a
    // chance of about e^-38.
    for (int i = 0; i < 2000 && !(sawLowest && sawLucky); ++i) {
        const int before = record.gold;
        dice.Pub_ADReward();
        const int thrown = dice.lastThrow();
        ASSERT_GE(thrown, MenuADPanel::kLowest);
        ASSERT_LE(thrown, MenuADPanel::kHighest);
        // An 88 pays 88 + 188 = 276; any other throw pays its own number.
        EXPECT_EQ(record.gold - before, thrown == 88 ? 276 : thrown);
        // The loop can run on after an 88, so the panel also has to empty the text on the next
        // ordinary throw.
        EXPECT_EQ(lucky.empty(), thrown != 88);
        sawLowest = sawLowest || thrown == 36;
        sawLucky = sawLucky || thrown == 88;
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawLucky);
}

TEST_F(MenuDiceTest, AfterAThrowThePanelOpensWithoutTheThrowButton)
{
    MenuADPanel& dice = openPanel();
    dice.Pub_ADReward();
    dice.Pub_ShowPanel();
    EXPECT_TRUE(dice.obj_投掷前->activeSelf());
    EXPECT_FALSE(dice.obj_投掷后->activeSelf());
    EXPECT_FALSE(dice.btn_彩色筛子->activeSelf());
}

} // namespace
} // namespace zorvak
