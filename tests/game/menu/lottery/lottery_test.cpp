/*
 * Plays the menu's betting fight and checks gold, pot, toasts and buttons. The first bet takes ten
 * gold, sets up six units and hides the button list; settle names the winning side and doubles or
 * empties the pot; Btn_Back pays the pot into the record. Most outcomes are forced by calling
 * settle directly, while one test lets the stepped world reach the verdict itself.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/services/toast_sink.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/menu/lottery/cai_piao.h"
#include "game/menu/older/scenes_start_menu.h"
#include "game/units/hero/hero_base.h"
#include "platform/json_record.h"

namespace zorvak {
namespace {

class LotteryTest : public CoreTest {
protected:
    CaiPiao& openLottery(int gold)
    {
        auto record = std::make_shared<PlayerData>();
        record->gold = gold;
        GameMan::Instance().playData = record;
        GameObject& holder = world().createObject("lottery");
        auto& lottery = holder.add<CaiPiao>();
        lottery.canvas_CaiPiao = world().createObject("panel");
        lottery.Btn_List = world().createObject("buttons");
        lottery.text_title = [this](std::string_view text) { title = std::string(text); };
        bindToast(holder.add<Behaviour>(), [this](std::string_view text) { toasts.emplace_back(text); });
        world().step();
        return lottery;
    }

    // Reads the gold from the stored text instead of from memory, so a change that was not saved
    // shows up. Unreadable text fails the test here but does not stop it.
    static int savedGold()
    {
        PlayerData saved;
        EXPECT_TRUE(readRecord(preferences().getString(Constant::PlayerRecordKey), saved).ok());
        return saved.gold;
    }

    std::string title;
    std::vector<std::string> toasts;
};

TEST_F(LotteryTest, ThreeRightGuessesFromTheStakeCashOutEightyAndTheHostOnce)
{
    CaiPiao& lottery = openLottery(10);
    lottery.Btn_BuyGreen();
    EXPECT_EQ(GameMan::Instance().record().gold, 0);
    EXPECT_EQ(savedGold(), 0);
    EXPECT_EQ(lottery.units().size(), 6U);
    EXPECT_FALSE(lottery.Btn_List->activeSelf());
    // The ten gold staked become 20, 40 and 80 over three wins. The later rounds bet with the pot
    // alone: the record is at 0 gold by then and stays there until Btn_Back.
    for (int round = 0; round < 3; ++round) {
        if (round > 0)
            lottery.Btn_BuyRed();
        lottery.settle(round == 0 ? CaiPiao::kGreen : CaiPiao::kRed);
    }
    EXPECT_EQ(lottery.当前奖池, 80);
    EXPECT_EQ(title, "当前奖池:80");
    EXPECT_EQ(GameMan::Instance().record().gold, 0);
    lottery.Btn_Back();
    EXPECT_EQ(GameMan::Instance().record().gold, 80);
    EXPECT_EQ(savedGold(), 80);
    EXPECT_TRUE(GameMan::Instance().record().hasHeros.hasGuiMianJu);
    EXPECT_EQ(toasts, std::vector<std::string>{"获得新英雄: 鬼面"});
    EXPECT_TRUE(lottery.Btn_List->activeSelf());
    world().step();
}

TEST_F(LotteryTest, ClosingTheSettingsDuringABetKeepsTheDestinationsAway)
{
    CaiPiao& lottery = openLottery(10);
    auto& menu = world().createObject("menu").add<Scenes_StartMenu>();
    // Both components now share one button list. CloseSettingPanel shows it again only when the
    // lottery has nothing open, or the player could leave in the middle of a bet.
    menu.btnList = lottery.Btn_List;
    menu.panel_setting = world().createObject("settings");
    lottery.Btn_BuyGreen();
    menu.Btn_Setting();
    menu.CloseSettingPanel();
    EXPECT_FALSE(lottery.Btn_List->activeSelf());
    lottery.settle(CaiPiao::kGreen);
    // The fight is settled here, but the pot of 20 has not been cashed out, so the list stays
    // hidden until Btn_Back.
    menu.Btn_Setting();
    menu.CloseSettingPanel();
    EXPECT_FALSE(lottery.Btn_List->activeSelf());
    lottery.Btn_Back();
    menu.Btn_Setting();
    menu.CloseSettingPanel();
    EXPECT_TRUE(lottery.Btn_List->activeSelf());
    world().step();
}

TEST_F(LotteryTest, AWrongGuessLosesThePotAndReturnsNothing)
{
    CaiPiao& lottery = openLottery(30);
    lottery.Btn_BuyGreen();
    lottery.settle(CaiPiao::kGreen);
    lottery.Btn_BuyGreen();
    lottery.settle(CaiPiao::kRed);
    EXPECT_EQ(lottery.当前奖池, 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"输了!!"});
    lottery.Btn_Back();
    // This is 30 less a single stake of 10: the second bet rode on the pot of 20 and took no
    // further gold.
    EXPECT_EQ(GameMan::Instance().record().gold, 20);
    EXPECT_FALSE(GameMan::Instance().record().hasHeros.hasGuiMianJu);
    world().step();
}

TEST_F(LotteryTest, NineGoldIsTooLittleAndChangesNothing)
{
    CaiPiao& lottery = openLottery(9);
    lottery.Pub_ShowPanel();
    lottery.Btn_BuyRed();
    // Nine is one short of the stake, and the two calls above give only one toast between them.
    EXPECT_EQ(toasts, std::vector<std::string>{"金币不足"});
    EXPECT_EQ(GameMan::Instance().record().gold, 9);
    EXPECT_FALSE(lottery.isFight);
    EXPECT_FALSE(lottery.canvas_CaiPiao->activeSelf());
    EXPECT_TRUE(lottery.units().empty());
}

TEST_F(LotteryTest, DuringABetFightTheHostAndAnotherBetDoNothing)
{
    CaiPiao& lottery = openLottery(50);
    lottery.Btn_BuyGreen();
    // A copy, so that the comparison by address below notices units replaced by others in equal
    // number.
    const std::vector<Ref<GameObject>> units = lottery.units();
    lottery.Pub_ShowPanel();
    lottery.Btn_BuyGreen();
    lottery.Pub_RandomFight();
    EXPECT_FALSE(lottery.canvas_CaiPiao->activeSelf());
    EXPECT_EQ(GameMan::Instance().record().gold, 40);
    EXPECT_EQ(lottery.units().size(), units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(lottery.units()[i].get(), units[i].get());
    world().step();
}

TEST_F(LotteryTest, BothSidesDownAtOneJudgementIsAWinForGreen)
{
    for (const int guess : {CaiPiao::kGreen, CaiPiao::kRed}) {
        CaiPiao& lottery = openLottery(10);
        guess == CaiPiao::kGreen ? lottery.Btn_BuyGreen() : lottery.Btn_BuyRed();
        world().step();
        // Both sides fall at once, by flag only, and the verdict has to come within 70 stepped
        // frames. A guess on green then leaves 20 in the pot, one on red leaves 0.
        for (const Ref<GameObject>& unit : lottery.units())
            if (unit)
                unit->get<HeroBase>()->isLive = false;
        for (int frame = 0; frame < 70 && lottery.isFight; ++frame)
            world().step();
        EXPECT_FALSE(lottery.isFight);
        EXPECT_EQ(lottery.当前奖池, guess == CaiPiao::kGreen ? 20 : 0) << guess;
        // The finished lottery is removed before the next guess opens another in the same world.
        lottery.object().destroy();
        world().step();
    }
}

TEST_F(LotteryTest, ABackgroundFightIsNotJudged)
{
    CaiPiao& lottery = openLottery(10);
    lottery.Pub_RandomFight();
    // Without a bet isFight stays false although six units are there, so the flag tells of a
    // running bet and not of units in the world.
    EXPECT_FALSE(lottery.isFight);
    EXPECT_EQ(lottery.units().size(), 6U);
    EXPECT_TRUE(lottery.Btn_List->activeSelf());
    EXPECT_EQ(GameMan::Instance().record().gold, 10);
    world().step();
}

} // namespace
} // namespace zorvak
