// The tournament shop and state: the short names of the map captions, the round count that the shop raises, the run
// reset of round 1, the closed offers after round 10, buying past ten stored cards, and the hand-over to the maps.

#include "game/shop/shop_fixture.h"
#include "game/versus/tournament/jbs_manager.h"
#include "game/versus/tournament/scene_jbs_shop.h"

namespace zorvak {
namespace {

// Length is counted in UTF-16 units, and an emoji takes two of them. "😀a" is three units and stays
// whole, while "😀ab" is four and is cut to "😀a". In "ab😀" a cut after three units would split the
// emoji, so its first half is dropped too and "ab" is left.
TEST(TournamentNames, AShortNameIsTheFirstThreeUtf16UnitsOfALongerName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"AB", "AB"}, {"三个字", "三个字"}, {"四个字啊", "四个字"},
        {"abcd", "abc"}, {"😀a", "😀a"}, {"😀ab", "😀a"},        {"ab😀", "ab"},
    };
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(JBSManager::GetShortName(name), shortName) << name;
}

class TournamentShopTest : public ShopTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that its set-up cannot undo the play type and the
        // tournament state chosen here.
        ShopTest::SetUp();
        GameMan::Instance().playType = PlayType::锦标赛模式;
        JBSManager::Instance().InitJBS();
    }

    // Opens the shop of the given round with one hero in the team. The round is stored one lower
    // because opening the shop raises it, and the hero is a clone so that the test's cards do not
    // end up in the catalogue. A further call loads the scene again, so a shop returned earlier is
    // not to be used after it.
    Scene_JBSShop& openRound(int round, std::string_view heroCards, std::string_view box = {}, float coins = 0)
    {
        GameMan& game = GameMan::Instance();
        JBSManager::Instance().curRoundNo = round - 1;
        game.setShopCoin(coins);
        auto hero = game.heroModel_dic.find("Hero_001")->Clone();
        hero->HeroSkillList = cards(heroCards);
        game.HeroList = {hero};
        game.skillBoxCards = cards(box);
        EXPECT_TRUE(world().loadSceneNow("3Shop_JBS"));
        world().step();
        Scene_JBSShop* shop = Scene_JBSShop::instance();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
};

TEST_F(TournamentShopTest, RoundOneResetsTheRunWithoutCostAndOffersAHero)
{
    GameMan& game = GameMan::Instance();
    game.playData->score = 1000;
    // The hero, the stored card and the 7 coins stand for an earlier run. The reset has to empty
    // the team and the storage while the score of 1000 stays as it was.
    Scene_JBSShop& shop = openRound(1, "刚毅:1", "雷击:1", 7);
    EXPECT_EQ(JBSManager::Instance().curRoundNo, 1);
    EXPECT_EQ(shop.StageNO, 1);
    EXPECT_EQ(game.playData->score, 1000);
    EXPECT_TRUE(game.HeroList.empty());
    EXPECT_TRUE(game.skillBoxCards.empty());
    ASSERT_EQ(shop.chooseHeroList.size(), 3u);
    // The third pick button joins a copy of the third hero offered, never the catalogue's own.
    const auto offered = shop.chooseHeroList[2];
    shop.Btn_ChooseHero3();
    ASSERT_EQ(game.HeroList.size(), 1u);
    EXPECT_EQ(game.HeroList[0]->HeroName, offered->HeroName);
    EXPECT_NE(game.HeroList[0].get(), offered.get());
    EXPECT_TRUE(shop.Panel_Shop->activeSelf());
}

TEST_F(TournamentShopTest, AfterRoundTenTheOffersCloseAndOnlyTheGreedOfTheHeroesIsPaid)
{
    // In round 4 below an empty purse gets 10 coins. Here 4 coins become 7, so the round's income
    // is gone and the 3 come from the level 2 贪婪 card.
    Scene_JBSShop& shop = openRound(11, "贪婪:2", "刚毅:1", 4);
    EXPECT_EQ(JBSManager::Instance().curRoundNo, 11);
    EXPECT_TRUE(shop.chooseHeroList.empty());
    EXPECT_TRUE(shop.Canvas_商店->activeSelf());
    EXPECT_FALSE(shop.Panel_Shop->activeSelf());
    EXPECT_TRUE(shop.shopClosedNote->activeSelf());
    EXPECT_FLOAT_EQ(coins(), 4 + 3);
    EXPECT_EQ(cardsOf(*shop.mySkillBG), "刚毅:1") << "the storage stays usable";
    shop.Btn_GoFight();
    EXPECT_EQ(loads, (std::vector<std::string>{"4Map_JBS"}));
}

TEST_F(TournamentShopTest, BuyingKnowsNoStorageLimitAndAHeroPanelDeleteShowsOneDecimal)
{
    Scene_JBSShop& shop =
        openRound(4, "刚毅:1", "雷击:1,治疗:1,护盾:1,嘲讽:1,传送:1,热烈:1,吹风:1,陷阱:1,火圈:1,召唤小熊:2", 0);
    EXPECT_FLOAT_EQ(coins(), 10);
    const SkillCardModel model = *GameMan::Instance().cardModel_dic.find("火焰冲击");
    EXPECT_TRUE(shop.Pub_Buy(model, "3"));
    EXPECT_EQ(liveCardCount(*shop.mySkillBG), 11);

    std::string shown;
    shop.Text_coin = [&](std::string_view text) { shown = std::string(text); };
    // A fixed sum makes the two text formats comparable, whatever the purchase above has cost.
    GameMan::Instance().setShopCoin(12);
    shop.Pub_CardDel(cardIn(*shop.heroBG[0], "刚毅").get<Card>()->skillCard->CardID);
    EXPECT_EQ(shown, "12.0");
    shop.Pub_CardDel(cardIn(*shop.mySkillBG, "召唤小熊").get<Card>()->skillCard->CardID);
    EXPECT_EQ(shown, "24") << "a storage delete writes the coins as the ladder does";
}

TEST_F(TournamentShopTest, EachRoundRaisesTheCountAndRefreshesStartAtOneAgain)
{
    // The 20 coins and the round's 10 make 30. Three refreshes at 1 and a fourth at 2 take off the
    // 5, and the shop of the next round starts at price 1.
    Scene_JBSShop& first = openRound(4, "刚毅:1", {}, 20);
    for (int refresh = 0; refresh < 4; ++refresh)
        first.Btn_RefreshCards();
    EXPECT_FLOAT_EQ(coins(), 30 - 5);
    EXPECT_EQ(first.refreshPrice, 2);
    Scene_JBSShop& second = openRound(5, "刚毅:1", {}, 0);
    EXPECT_EQ(second.StageNO, 5);
    EXPECT_EQ(second.refreshPrice, 1);
}

} // namespace
} // namespace zorvak
