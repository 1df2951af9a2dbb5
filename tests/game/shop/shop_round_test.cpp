// The ladder shop's round: income, buying and its limits, slot locks, refresh prices, the hand-over at the fight
// button, the match bar, the tip strip and the info panel's timer.

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/shop/card/info_panel.h"
#include "game/shop/common/panel_image_list.h"
#include "game/shop/common/shop_tip.h"
#include "game/shop/ladder/cancas_up_bar.h"
#include "game/shop/offer/shop_item.h"
#include "game/shop/shop_fixture.h"

namespace zorvak {
namespace {

// Counts time in frames of a sixtieth of a second, so the waits in the tests below assume that one
// world step advances the timers by that much.
void stepSeconds(float seconds)
{
    // Adding a half before the cut to int picks the nearest frame: 1.1f seconds comes to 66 frames
    // even if the float product falls just short of 66.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int frame = 0; frame < frames; ++frame)
        world().step();
}

TEST_F(ShopTest, TheShowsOfCoinsAndPricesKeepOneDecimalRoundingHalvesAway)
{
    // 12.25f is exact in binary and so a true tie: 12.3 shows the half going away from zero, where
    // rounding to even would give 12.2. Whole amounts lose their decimal.
    const std::pair<float, const char*> coinCases[] = {{14, "14"}, {12.2f, "12.2"}, {12.25f, "12.3"}, {0, "0"}};
    for (const auto& [value, shown] : coinCases)
        EXPECT_EQ(coinText(value), shown);
    // The price is halved first and rounded after: 2.5 becomes 1.25 and shows 1.3, 3.5 becomes
    // 1.75 and shows 1.8.
    const std::pair<float, const char*> halfCases[] = {{3.5f, "1.8"}, {4, "2"}, {2.5f, "1.3"}, {3, "1.5"}};
    for (const auto& [price, shown] : halfCases)
        EXPECT_EQ(halfPriceText(price), shown);
}

TEST_F(ShopTest, ARoundPaysTenAndTheGreedOfTheHeroesButNotOfTheStorage)
{
    // The level 3 card pays 8 and the level 1 card pays 1, so 2.5 grows to 21.5 with the round's
    // ten. The storage holds a level 3 card as well; if it counted, the sum would be 29.5.
    openRound(4, {"贪婪:3", "贪婪:1,刚毅:1"}, "贪婪:3", 2.5f);
    EXPECT_FLOAT_EQ(coins(), 2.5f + 8 + 1 + 10);
}

TEST_F(ShopTest, RoundOneResetsTheRunCostsThreePointsAndForgetsTheLastMatchsWinner)
{
    // What an earlier run would leave behind is put in place before the scene loads, because the
    // reset happens while the shop opens. The hero, the stored card and the 7 coins passed to
    // openRound are leftovers of the same kind.
    GameMan& game = GameMan::Instance();
    game.playData->score = 1000;
    game.lastFightRoundWinPos = "右";
    game.cardsLock[2] = true;
    openRound(1, {"刚毅:1"}, "雷击:1", 7);
    EXPECT_EQ(game.playData->score, 997);
    EXPECT_TRUE(game.HeroList.empty());
    EXPECT_TRUE(game.skillBoxCards.empty());
    EXPECT_FALSE(game.cardsLock[2]);
    EXPECT_TRUE(game.lastFightRoundWinPos.empty());
    EXPECT_TRUE(game.curBattleAddState.empty());
    ShopManageV0& shop = *ShopManageV0::instance();
    ASSERT_EQ(shop.chooseHeroList.size(), 3u);
    EXPECT_TRUE(shop.Canvas_英雄选择->activeSelf());
    shop.Btn_ChooseHero(0);
    EXPECT_EQ(game.HeroList.size(), 1u);
    // Compares addresses, not contents: a run that held the catalogue's own object would carry its
    // card changes into later picks of that hero.
    EXPECT_NE(game.HeroList.front().get(), game.heroModel_dic.find(game.HeroList.front()->HeroName).get())
        << "the run takes a copy of the catalogue hero";
    // The 7 coins are wiped before the round pays its ten; paying on top of them would give 17.
    EXPECT_FLOAT_EQ(coins(), 10);
}

TEST_F(ShopTest, BuyingNeedsTheCoinsAndThenARoomInStorage)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, "雷击:1,雷击:1");
    const SkillCardModel model = *GameMan::Instance().cardModel_dic.find("火焰冲击");
    // The purse is set after the opening, since the opening itself pays ten. 2.9 lies just under
    // the price of 3, and the next try has exactly 3, which is enough and leaves zero.
    GameMan::Instance().setShopCoin(2.9f);
    EXPECT_FALSE(shop.Pub_Buy(model, "3"));
    EXPECT_FLOAT_EQ(coins(), 2.9f);
    GameMan::Instance().setShopCoin(3);
    EXPECT_TRUE(shop.Pub_Buy(model, "3"));
    EXPECT_FLOAT_EQ(coins(), 0);
    EXPECT_EQ(storage(), "雷击:1,雷击:1,火焰冲击:1") << "bought at level 1, whatever a hero pick did to the template";

    // Ten cards fill the storage. The 50 coins become 60 with the round's pay, so money can't be
    // the reason for the refusal, and the full 60 must still be there afterwards.
    ShopManageV0& full =
        openRound(4, {"刚毅:1"}, "雷击:1,治疗:1,护盾:1,嘲讽:1,传送:1,热烈:1,吹风:1,陷阱:1,火圈:1,地雷:1", 50);
    EXPECT_FALSE(full.Pub_Buy(model, "3"));
    EXPECT_FLOAT_EQ(coins(), 60);
    EXPECT_EQ(liveCardCount(*full.mySkillBG), 10);
}

TEST_F(ShopTest, ALockedSlotKeepsItsCardAndPriceAndIsTintedByThatCard)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, {}, 0);
    ShopItem& slot = *shop.shopItemList[0];
    // A long press locks an open slot. The lock is kept in the game state under the slot's index,
    // which is why it is read from there and not from the slot.
    slot.Btn_LongPress();
    GameMan& game = GameMan::Instance();
    ASSERT_TRUE(game.cardsLock[0]);
    const std::string kept = slot.skillCardModel->CardName;
    const std::string price = slot.priceText();
    // Naming the kept card as one the player has makes the tint depend on it: a tint worked out
    // from a newly drawn card would usually leave the green channel high.
    shop.hasCardNames = {kept};
    // Offers are drawn at random, so one refresh could bring the same card back by luck; six in a
    // row make that unlikely.
    for (int refresh = 0; refresh < 6; ++refresh) {
        shop.RefreshCards();
        EXPECT_EQ(slot.skillCardModel->CardName, kept);
        EXPECT_EQ(slot.priceText(), price);
        EXPECT_LT(slot.Bg->color.g, 0.8f) << "the kept card is one the player has";
    }
    slot.Btn_Buy();
    EXPECT_FALSE(game.cardsLock[0]) << "buying unlocks";
    slot.Btn_LongPress();
    EXPECT_FALSE(game.cardsLock[0]) << "a bought slot cannot be locked";
}

TEST_F(ShopTest, RefreshesCostOneThreeTimesThenTwo)
{
    // With the round's ten the purse starts at 20, and the five refreshes take 7 together, so none
    // of them fails for lack of coins.
    ShopManageV0& shop = openRound(4, {"刚毅:1"}, {}, 10);
    std::vector<float> paid;
    for (int refresh = 0; refresh < 5; ++refresh) {
        const float before = coins();
        shop.Btn_RefreshCards();
        paid.push_back(before - coins());
    }
    EXPECT_EQ(paid, (std::vector<float>{1, 1, 1, 2, 2}));
    // The price stands at two by now, so a single coin is too little and must stay in the purse.
    GameMan::Instance().setShopCoin(1);
    shop.Btn_RefreshCards();
    EXPECT_FLOAT_EQ(coins(), 1) << "too few coins: nothing";
}

TEST_F(ShopTest, TheFightButtonWritesTheLineUpInPanelOrderAndLoadsTheFight)
{
    ShopManageV0& shop = openRound(4, {"刚毅:2,反击:1", "嗜血:2"}, "雷击:1");
    // The second hero's card moves to the first hero's panel.
    GameObject& moved = cardIn(*shop.heroBG[1], "嗜血");
    // Only the card object changes its parent here. The heroes' own lists stay as they were until
    // the fight button reads the panels back into them.
    moved.setParent(shop.heroBG[0].get(), false);
    shop.Btn_GoFight();
    GameMan& game = GameMan::Instance();
    ASSERT_EQ(loads, (std::vector<std::string>{"4Map1V1Fight"}));
    std::string first;
    for (const auto& card : game.HeroList[0]->HeroSkillList)
        first += card->SkillName + ";";
    // The moved card comes last because it joined the panel after the two that were there, and it
    // must be gone from the second hero, not held by both.
    EXPECT_EQ(first, "刚毅;反击;嗜血;");
    EXPECT_TRUE(game.HeroList[1]->HeroSkillList.empty());
    ASSERT_EQ(game.skillBoxCards.size(), 1u);
    EXPECT_EQ(game.skillBoxCards.front()->SkillName, "雷击");
}

TEST_F(ShopTest, ReinforcementGoesOnInPlaceAndLeavesForTheTowerOnlyWithItsData)
{
    GameMan& game = GameMan::Instance();
    ShopManageV0& shop = openRound(9, {"刚毅:2"}, {}, 0);
    // Set once the shop is open, so the opening runs as an ordinary round and only the button
    // press sees the flag.
    game.isNeedShopTo10 = true;
    shop.Btn_GoFight();
    // The stage index counts from zero and StageNO from one, so 9 and 10 both mean the tenth
    // round, reached without a scene load.
    EXPECT_EQ(game.curSmallStageIndex, 9);
    EXPECT_EQ(shop.StageNO, 10);
    EXPECT_TRUE(loads.empty());
    // No game server answers the tower data: the shop stays a ladder shop, ready for another press.
    shop.Btn_GoFight();
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(game.playType, PlayType::对战模式);
    EXPECT_EQ(CardHost::current(), &shop);
}

// One row of the match bar table: the winner, hearts and towers set before the shop opens, then
// the added state, round text, slider values and marker position expected after it.
struct BarCase {
    const char* what;
    int round;
    const char* lastWinner;
    int leftHearts, leftTowers, rightHearts, rightTowers;
    const char* state;
    const char* roundText;
    float leftSlider, rightSlider;
    // Measured from the middle of the bar: negative towards the left side, positive towards the
    // right.
    float marker;
};

TEST_F(ShopTest, TheMatchBarDecidesWhatTheComingFightAdds)
{
    // Hearts alone don't set a slider: 5 with both towers read 34, yet 4 with one tower and 3 with
    // none both read 2. The last row repeats the hearts of the left's towers row, and round ten
    // still replaces the state and centres the marker.
    const BarCase cases[] = {
        {"first round", 4, "", 15, 2, 15, 2, "", "第4轮", 100, 100, 0},
        {"right defends its towers", 4, "左", 15, 2, 5, 2, "P2守塔", "第4轮-铁巨人助阵", 100, 34, 211},
        {"left defends its base", 4, "右", 4, 1, 15, 2, "P1基地", "第4轮-基地保卫战", 2, 100, -280},
        {"right's base", 4, "左", 15, 2, 3, 0, "P2基地", "第4轮-基地进攻战", 100, 2, 280},
        {"left's towers", 4, "右", 5, 2, 15, 2, "P1守塔", "第4轮-石巨人助阵", 34, 100, -211},
        {"right lost three", 4, "左", 15, 2, 12, 2, "", "第4轮", 100, 80, 104},
        {"final round", 10, "右", 5, 2, 15, 2, "最终决战", "最终决战", 34, 100, 0},
    };
    for (const BarCase& bar : cases) {
        GameMan& game = GameMan::Instance();
        // These values go in before openRound, because the bar is worked out while the scene
        // loads.
        game.lastFightRoundWinPos = bar.lastWinner;
        game.battleLeftData->heartCount = bar.leftHearts;
        game.battleLeftData->towerCount = bar.leftTowers;
        game.battleRightData->heartCount = bar.rightHearts;
        game.battleRightData->towerCount = bar.rightTowers;
        openRound(bar.round, {"刚毅:1"});
        const Cancas_UpBar& shown = *Cancas_UpBar::instance();
        // The state carries over from row to row, so the empty one expected after the left's
        // towers row also shows that an old state is cleared.
        EXPECT_EQ(game.curBattleAddState, bar.state) << bar.what;
        EXPECT_EQ(shown.text_round->text, bar.roundText) << bar.what;
        EXPECT_FLOAT_EQ(shown.slider_p1->value(), bar.leftSlider) << bar.what;
        EXPECT_FLOAT_EQ(shown.slider_p2->value(), bar.rightSlider) << bar.what;
        EXPECT_NEAR(shown.markerX(), bar.marker, 0.01f) << bar.what;
    }
}

TEST_F(ShopTest, ReinforcementKeepsTheAddedStateAndHidesTheHearts)
{
    GameMan& game = GameMan::Instance();
    // Both are set before the scene loads. An ordinary opening works the state out afresh, as the
    // table above shows; with this flag the old value has to survive.
    game.isNeedShopTo10 = true;
    game.curBattleAddState = "P2守塔";
    openRound(6, {"刚毅:1"});
    const Cancas_UpBar& shown = *Cancas_UpBar::instance();
    EXPECT_EQ(shown.text_round->text, "第6轮 (阵容补强中)");
    EXPECT_FALSE(shown.fightBar->activeSelf());
    EXPECT_EQ(game.curBattleAddState, "P2守塔");
}

TEST_F(ShopTest, TheTipTypesInHoldsAndClosesOnTheFirstHoldsEnd)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    ShopTip& tip = *shop.shopTip;
    // Six characters: two are out after one second and all six by 2.1 seconds.
    tip.ShowTip("技能仓库已满");
    stepSeconds(1);
    EXPECT_EQ(tip.shownText(), "技能");
    stepSeconds(1.1f);
    EXPECT_EQ(tip.shownText(), "技能仓库已满");
    stepSeconds(3);
    // The second tip starts 5.1 seconds after the first and is looked at 2.1 seconds later. The
    // first tip's hold is still running when it starts, and closes the strip under it.
    tip.ShowTip("1级技能无法转移(2级可以)");
    stepSeconds(2.1f);
    EXPECT_FALSE(tip.tipPanel->activeSelf()) << "the first tip's hold ends the second tip too";
    // The cut tip leaves no hold behind: the next tip, well after, types in and stays.
    stepSeconds(8);
    tip.ShowTip("技能仓库已满");
    stepSeconds(1);
    EXPECT_TRUE(tip.tipPanel->activeSelf());
    EXPECT_EQ(tip.shownText(), "技能");
}

TEST_F(ShopTest, TheSharedTipStripIsMadeBareOnceAndNeverTheShopsOwn)
{
    ShopTip& bare = ShopTip::Instance();
    EXPECT_EQ(&ShopTip::Instance(), &bare);
    bare.ShowTip("技能仓库已满");
    stepSeconds(2.1f);
    EXPECT_EQ(bare.shownText(), "技能仓库已满") << "it types with no strip or text to show";
    const ShopManageV0& shop = openRound(4, {"刚毅:1"});
    ShopTip& after = ShopTip::Instance();
    EXPECT_NE(&after, shop.shopTip.get());
    // The address can't tell the old strip from a new one, as a new object may take the freed
    // place. The text can: the old one had typed its tip in full.
    EXPECT_TRUE(after.shownText().empty()) << "the scene load took the first one with it";
}

TEST_F(ShopTest, ACardTapKeepsTheInfoPanelFiveSecondsFromTheLastTap)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1,反击:2"});
    InfoPanel& info = *InfoPanel::instance();
    Card& first = *cardIn(*shop.heroBG[0], "刚毅").get<Card>();
    Card& second = *cardIn(*shop.heroBG[0], "反击").get<Card>();
    first.onPointerClick({});
    EXPECT_TRUE(info.isShown());
    EXPECT_FALSE(info.btn_up->activeSelf());
    EXPECT_TRUE(info.btn_del->activeSelf());
    EXPECT_EQ(info.text_title->text, "刚毅");
    // The second tap comes at 3 seconds. At 7 the panel is still up, though five seconds from the
    // first tap have passed; at 8.2 it is gone, 5.2 after the second.
    stepSeconds(3);
    second.onPointerClick({});
    EXPECT_EQ(info.text_title->text, "反击 <color=#628FAC>等级2</color>");
    stepSeconds(4);
    EXPECT_TRUE(info.isShown());
    stepSeconds(1.2f);
    EXPECT_FALSE(info.isShown());
    // An offer's info shows only the detail button.
    shop.shopItemList[0]->Btn_ShowItemInfo();
    EXPECT_TRUE(info.isShown());
    EXPECT_FALSE(info.btn_del->activeSelf());
    EXPECT_FALSE(info.btn_showRHTable->activeSelf());
    EXPECT_TRUE(info.btn_showSkillInfo->activeSelf());
}

TEST_F(ShopTest, TheHelpPagerWrapsRoundBothWays)
{
    ShopManageV0& shop = openRound(4, {"刚毅:1"});
    shop.Btn_ShopHelp();
    world().step();
    Panel_ImageList& pager = *shop.Panel_游戏说明->getInChildren<Panel_ImageList>();
    // Gives the index of the one active page, -1 when none is active and -2 when several are, so
    // two pages showing at once can't pass for a right answer.
    const auto shownPage = [&pager] {
        int shown = -1;
        for (std::size_t i = 0; i < pager.ImageList.size(); ++i)
            if (pager.ImageList[i]->activeSelf())
                shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    };
    EXPECT_EQ(shownPage(), 0);
    // Going back from the first page lands on index 2, the last of three, and going on from there
    // returns to 0.
    pager.Btn_Up();
    EXPECT_EQ(shownPage(), 2);
    pager.Btn_Next();
    EXPECT_EQ(shownPage(), 0);
}

} // namespace
} // namespace zorvak
