// The tower shop: the side and map a stored floor gives the coming fight, the two candidates of a floor and the
// master of the fifth, what the choice writes into the game state, and where the floor's shop differs from the
// ladder's.

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shop/shop_fixture.h"
#include "game/versus/tower/scene_tower_shop.h"
#include "game/versus/tower/tower_state.h"
#include "platform/json_record.h"

namespace zorvak {
namespace {

// One stored floor with a single level 1 hero. The hero's x matters where the side is empty,
// because the side is then read off the first unit.
SamllTowerPlayerData floorOf(std::string map, std::string side, float firstX, const char* hero = "Hero_004")
{
    return {.mapName = std::move(map),
            .playerPos = std::move(side),
            .curHeroList = {StageHero{.heroName = hero, .heroLv = 1, .pos_x = firstX}}};
}

// The floors go in as JSON text, the form the tower data holds them in, so the shop has to read
// them back before it can use them.
X3Tower climbOf(std::string name, std::vector<SamllTowerPlayerData> floors)
{
    return {.UserName = std::move(name), .Json = writeRecord(floors)};
}

TEST(TowerSide, ThePlayerStandsOppositeTheStoredFloorAndAnUnnamedSideIsWrittenIn)
{
    struct Case {
        const char* stored;
        float firstX;
        const char* before;
        const char* player;
        const char* storedAfter;
    };
    // A stored side puts the player on the other one. An empty side is taken from the first unit's
    // x: -3 is left, so 左 is written into the floor and the player goes right, while 0 already
    // counts as right. A side that is neither 左 nor 右 is not rewritten.
    const Case cases[] = {
        {"左", 5, "左", "右", "左"}, {"右", -5, "右", "左", "右"}, {"", -3, "左", "右", "左"},
        {"", 0, "右", "左", "右"},   {"P1", -3, "右", "右", "P1"},
    };
    for (const Case& c : cases) {
        SamllTowerPlayerData floor = floorOf("海岛", c.stored, c.firstX);
        EXPECT_EQ(Scene_TowerShop::playerSideAgainst(floor, c.before), c.player) << c.stored << " " << c.firstX;
        EXPECT_EQ(floor.playerPos, c.storedAfter) << c.stored << " " << c.firstX;
    }
    // With no unit to read a side from, the player stays where they are and the floor gets the
    // opposite side.
    SamllTowerPlayerData empty{.playerPos = ""};
    EXPECT_EQ(Scene_TowerShop::playerSideAgainst(empty, "右"), "右");
    EXPECT_EQ(empty.playerPos, "左") << "a floor without units still stands opposite the player";
}

TEST(TowerMap, RandomPicksCoverBothEndsOfEachRange)
{
    // The pairs are the borders of the ranges: 0 to 19, 20 to 39, 40 to 59, and the shorter 60 to
    // 69. The picks from 70 to 79 lead back to the first map.
    const std::pair<int, const char*> picks[] = {{0, "石头广场"},  {19, "石头广场"}, {20, "海岛"},     {39, "海岛"},
                                                 {40, "密林"},     {59, "密林"},     {60, "巨神遗迹"}, {69, "巨神遗迹"},
                                                 {70, "石头广场"}, {75, "石头广场"}, {79, "石头广场"}};
    for (const auto& [pick, map] : picks)
        EXPECT_EQ(Scene_TowerShop::mapOfPick(pick), map) << pick;
}

class TowerShopTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playType = PlayType::天梯加赛模式;
        TowerData& tower = TowerState::towerData;
        // The tower data is static and outlives a test. Without this the candidates pushed below
        // would pile up from one test to the next.
        tower = {};
        // The second floors are the interesting ones: 甲 has neither a map nor a side there, and 乙
        // has a map name that is not one of the four drawn maps.
        std::vector<SamllTowerPlayerData> first = {floorOf("密林", "左", -4), floorOf("", "", -3, "Hero_005")};
        std::vector<SamllTowerPlayerData> second = {floorOf("海岛", "右", 4), floorOf("新地图", "左", 2)};
        // The first four floors have a list of two candidates each. The fifth has no list and
        // takes the master, whose climb holds five equal floors.
        for (auto* list : {&tower.list11, &tower.list12, &tower.list13, &tower.list14}) {
            list->push_back(climbOf("甲", first));
            list->push_back(climbOf("乙", second));
        }
        std::vector<SamllTowerPlayerData> master(5, floorOf("巨神遗迹", "右", 3, "Hero_006"));
        tower.TowerMaster = climbOf("塔主", master);
    }

    // Opens the shop of a floor counted from 1, while the game state counts from 0. The team is
    // one cloned hero with one card, so that changes made by a test stay out of the catalogue.
    Scene_TowerShop& openFloor(int floor, float coins = 0)
    {
        GameMan& game = GameMan::Instance();
        game.curTowerStageIndex = floor - 1;
        game.setShopCoin(coins);
        auto hero = game.heroModel_dic.find("Hero_001")->Clone();
        hero->HeroSkillList = cards("刚毅:1");
        game.HeroList = {hero};
        EXPECT_TRUE(world().loadSceneNow("3TowerShop"));
        world().step();
        Scene_TowerShop* shop = Scene_TowerShop::instance();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
};

TEST_F(TowerShopTest, AFloorWaitsForTheChoiceThenOpensTheShopOnTheChosenClimb)
{
    GameMan& game = GameMan::Instance();
    // Totals left from an earlier fight; opening the shop has to clear them.
    game.dictOppoTotal_HeroName_HeroBase["x"] = std::make_shared<FightTotals>();
    Scene_TowerShop& shop = openFloor(2, 3);
    EXPECT_TRUE(shop.Canvas_chooseOppo->activeSelf());
    EXPECT_FALSE(shop.Canvas_商店->activeSelf());
    EXPECT_EQ(shop.chooseOppoList.size(), 2u);
    EXPECT_TRUE(game.dictOppoTotal_HeroName_HeroBase.empty());
    EXPECT_FLOAT_EQ(coins(), 3) << "no income before the choice";

    // Candidate 1 is 乙. His second floor is stored on the left, so the player goes to the right.
    shop.Btn_ChooseOppo(1);
    EXPECT_FALSE(shop.Canvas_chooseOppo->activeSelf());
    EXPECT_TRUE(shop.Canvas_商店->activeSelf());
    EXPECT_EQ(TowerState::curTowerData.UserName, "乙");
    ASSERT_EQ(game.towerOppoDataList.size(), 2u);
    EXPECT_EQ(game.curPlayerPos, "右") << "the second floor of 乙 stood left";
    const std::string& map = game.towerOppoDataList[1].mapName;
    EXPECT_FALSE(map.empty());
    EXPECT_EQ(game.towerOppoDataList[0].mapName, "海岛") << "only the coming floor's map changes";
    // The map name may be one the shop has no picture for, so the background is compared just when
    // the map is known.
    if (const auto* known = Scene_TowerShop::findMap(map)) {
        EXPECT_EQ(shop.bg->picture, known->picture);
        EXPECT_FLOAT_EQ(shop.bgScale, known->scale);
    }
    // The floor's income of 10 comes with the choice and is added to the 3 coins brought along.
    EXPECT_FLOAT_EQ(coins(), 13);
    EXPECT_TRUE(shop.chooseHeroList.empty()) << "the tower never offers a hero";

    shop.Btn_GoFight();
    EXPECT_EQ(loads, (std::vector<std::string>{"4Tower1V1Fight"}));
    ASSERT_EQ(game.HeroList.size(), 1u);
    EXPECT_EQ(game.HeroList[0]->HeroSkillList.size(), 1u);
}

TEST_F(TowerShopTest, AnEmptyStoredSideIsReadOffTheFirstUnitAndWrittenIntoTheFloor)
{
    GameMan& game = GameMan::Instance();
    Scene_TowerShop& shop = openFloor(2);
    // The second floor of 甲 has no side and its first unit stands at x -3, which makes it a left
    // floor.
    shop.Btn_ChooseOppo(0);
    EXPECT_EQ(game.curPlayerPos, "右");
    EXPECT_EQ(game.towerOppoDataList[1].playerPos, "左") << "the fight must not put both teams on the right";
}

TEST_F(TowerShopTest, TheFifthFloorTakesTheMasterAtOnce)
{
    GameMan& game = GameMan::Instance();
    Scene_TowerShop& shop = openFloor(5);
    EXPECT_FALSE(shop.Canvas_chooseOppo->activeSelf());
    EXPECT_TRUE(shop.Canvas_商店->activeSelf());
    EXPECT_EQ(TowerState::curTowerData.UserName, "塔主");
    // The master's floors are stored on the right, so the player gets the left side without any
    // choice being made.
    EXPECT_EQ(game.curPlayerPos, "左");
    EXPECT_EQ(game.towerOppoDataList.size(), 5u);
    EXPECT_TRUE(game.curBattleAddState.empty());
}

TEST_F(TowerShopTest, AClimbWithoutThisFloorStillCarriesTheMapOfTheFight)
{
    // Floor 3 takes its candidates from list13. The first climb has one floor where three are
    // needed, and the second cannot be read at all.
    TowerState::towerData.list13[0] = climbOf("短", {floorOf("密林", "左", -4)});
    TowerState::towerData.list13[1].Json = "not a line-up";
    GameMan& game = GameMan::Instance();
    Scene_TowerShop& shop = openFloor(3);
    // The unreadable climb is chosen. The list is still filled up to the coming floor, and that
    // floor gets a map name, so the fight finds an entry to load.
    shop.Btn_ChooseOppo(1);
    ASSERT_EQ(game.towerOppoDataList.size(), 3u);
    EXPECT_FALSE(game.towerOppoDataList[2].mapName.empty());
}

TEST_F(TowerShopTest, RefreshesCostOneThreeTimesThenTwoAndADeleteShowsOneDecimal)
{
    Scene_TowerShop& shop = openFloor(1, 0);
    shop.Btn_ChooseOppo(0);
    // A marker text shows whether the price has been written at all, since the shop may leave the
    // scene's own text standing.
    std::string shownPrice = "(scene)";
    std::string shownCoins;
    shop.Text_刷新价格 = [&](std::string_view text) { shownPrice = std::string(text); };
    shop.Text_coin = [&](std::string_view text) { shownCoins = std::string(text); };
    for (int refresh = 0; refresh < 2; ++refresh)
        shop.Btn_RefreshCards();
    EXPECT_EQ(shownPrice, "(scene)") << "the price text keeps the scene's until the third refresh";
    shop.Btn_RefreshCards();
    EXPECT_EQ(shownPrice, "(2)");
    // The choice brought 10 coins. Three refreshes at 1 leave 7, and the fourth at 2 leaves 5.
    EXPECT_FLOAT_EQ(coins(), 7);
    shop.Btn_RefreshCards();
    EXPECT_FLOAT_EQ(coins(), 5);

    GameMan::Instance().setShopCoin(12);
    GameObject& card = cardIn(*shop.heroBG[0], "刚毅");
    shop.Pub_CardDel(card.get<Card>()->skillCard->CardID);
    EXPECT_EQ(shownCoins, "12.0");
}

TEST_F(TowerShopTest, TheOlderBuyButtonsReadADecimalPrice)
{
    Scene_TowerShop& shop = openFloor(1, 0);
    shop.Btn_ChooseOppo(0);
    const auto fire = GameMan::Instance().cardModel_dic.find("火焰冲击");
    // The same card is on offer three times, so the buttons differ in nothing but the price text.
    shop.cur_selllist = {fire, fire, fire};
    for (const char* price : {"2.5", "3", "免费"}) {
        GameObject& holder = world().createObject("PriceHolder");
        Label& text = world().createObject("Price", &holder).add<Label>();
        text.text = price;
        shop.sellPriceTextList.emplace_back(text);
    }
    struct Case {
        int button;
        float coins;
        bool bought;
        float left;
    };
    // The purse is set anew for each button. Exactly 2.5 coins pay a price of 2.5, while 2.9 do
    // not reach 3 and stay untouched. A price text that is no number refuses the purchase, even
    // with 9 coins at hand.
    for (const Case& c : {Case{0, 2.5f, true, 0}, Case{1, 2.9f, false, 2.9f}, Case{2, 9, false, 9}}) {
        GameMan::Instance().setShopCoin(c.coins);
        EXPECT_EQ(shop.BuyCard(c.button), c.bought) << "button " << c.button;
        EXPECT_FLOAT_EQ(coins(), c.left) << "button " << c.button;
    }
}

} // namespace
} // namespace zorvak
