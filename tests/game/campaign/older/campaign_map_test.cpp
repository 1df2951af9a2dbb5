// An older campaign map played through its controller on a small stand-in scene: the first visit's hero choice, the
// shop's offers and buying, the merge of three equal cards, chests and the launch into the fight.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/view/sprite_renderer.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/fight_end_man.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/older/map_card.h"
#include "game/campaign/older/panel_boss_drop_manage.h"
#include "game/campaign/older/zhan_yi_click_handler.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/shop/card/card.h"
#include "game/shop/card/info_panel.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

constexpr std::string_view kCardTemplate = "Prefabs/Test/地图卡牌";
constexpr int kHeroRows = 5;

// Gives each card object its two images before the Card component is added. The order of the
// children matters: the merge test reads the level frame as child(1), so the frame has to stay
// second.
const TemplateRegistration kCard{std::string(kCardTemplate), [](GameObject& root) {
                                     world().createObject("icon", &root).add<Image>();
                                     world().createObject("frame", &root).add<Image>();
                                     root.add<Card>();
                                 }};

// Describes one marker of a test map. next holds the ids that clearing the marker opens, separated
// by bars, and chestText the chest's possible contents. The text fields default to empty strings
// rather than null, because openMap assigns them to the handler as they are.
struct MarkerSpec {
    const char* objectName;
    const char* id;
    const char* next = "";
    const char* chestText = "";
    bool fightable = false;
    glm::vec2 position{0, 0};
};

// Builds a small map scene per test and keeps plain pointers to its controller, drop panel and
// info panel. State that the map reads when it starts, such as coins, the last fight's result or
// the shop's offers, has to be set before openMap; button presses and hooks come after it.
class CampaignMapTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        // The record is replaced before the run is started, because the heroes a run can offer
        // come from the record; the last test clears its names and starts the run again for that
        // reason.
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.InitNewFight();
    }

    void TearDown() override
    {
        // The launch test fills this static stage data, which would otherwise still be there for
        // the next test.
        CampStageMan::reset();
        CoreTest::TearDown();
    }

    /// The map's objects as a scene would make them, with the given markers; the controller starts at once.
    void openMap(const std::vector<MarkerSpec>& markers = {})
    {
        world().buildThenCreate([&] {
            GameObject& canvas = world().createObject("canvas_main");
            map = &canvas.add<CampaignMap>();
            map->baseCard = std::string(kCardTemplate);
            map->btn_Shop = &world().createObject("btn_Shop", &canvas);
            map->panel_Shop = &world().createObject("panel_Shop", &canvas);
            map->panel_BossDrop = &world().createObject("panel_BossDrop", &canvas);
            drops = &map->panel_BossDrop->add<panel_BossDropManage>();
            // Each call replaces the stored rows, so shownDrops holds what the latest chest
            // showed, and a chest with no drops leaves it empty.
            drops->showRows = [this](const std::vector<PlayerItemInfo>& rows) { shownDrops = rows; };
            map->panel_HeroList = &world().createObject("panel_HeroList", &canvas);
            map->panel_ChooseHero = &world().createObject("panel_ChooseHero", &canvas);
            map->panel_hint = &world().createObject("panel_hint", &canvas);
            map->text_hintText = &world().createObject("hint", map->panel_hint.get()).add<Label>();
            map->shopcion = &world().createObject("coins", &canvas).add<Label>();
            map->Hero_玩家英雄 = &world().createObject("Hero_玩家英雄");
            map->Hero_玩家英雄->add<SpriteRenderer>();
            map->Hero_Boss = &world().createObject("Hero_Boss");
            // The boss stands at x = 9, so a marker at -2 puts the figure on his left and one at
            // 12 on his right.
            map->Hero_Boss->transform().setPosition({9, 0, 0});
            map->Hero_Boss->add<SpriteRenderer>();
            map->mySkillBG = &world().createObject("mySkillBG", &canvas);
            // There are more rows than the three heroes picked on a first visit. The merge test
            // uses the spare row 3, where the only card is the one it adds.
            for (int i = 0; i < kHeroRows; ++i) {
                GameObject& hero = world().createObject("hero", map->panel_HeroList.get());
                GameObject& cards = world().createObject("cards", &hero);
                map->heroSkillBGList.emplace_back(&world().createObject("HeroSkillPanel", &cards));
                map->HeroIcomList.emplace_back(&world().createObject("icon", &hero).add<Image>());
            }
            for (int i = 0; i < CampaignMap::kHeroChoices; ++i) {
                GameObject& card = world().createObject("choice", map->panel_ChooseHero.get());
                map->英雄选择Panels.push_back({.card = &card,
                                               .icon = &world().createObject("icon", &card).add<Image>(),
                                               .name = &world().createObject("name", &card).add<Label>(),
                                               .description = &world().createObject("text", &card).add<Label>()});
            }
            // The price label is made as a child of its buy button. Tests find the button through
            // the label's parent, and that is the object hidden when a slot is sold.
            for (int i = 0; i < CampaignMap::kOffers; ++i) {
                map->sellImageList.emplace_back(&world().createObject("image", map->panel_Shop.get()).add<Image>());
                GameObject& buy = world().createObject("buy", map->panel_Shop.get());
                map->sellPriceTextList.emplace_back(&world().createObject("price", &buy).add<Label>());
            }
            GameObject& infoRoot = world().createObject("panel_Info", &canvas);
            info = &infoRoot.add<InfoPanel>();
            info->curPanel = &infoRoot;
            for (Ref<GameObject>* button :
                 {&info->btn_up, &info->btn_ronghe, &info->btn_del, &info->btn_showRHTable, &info->btn_showSkillInfo})
                *button = &world().createObject("button", &infoRoot);
            // The markers enter stageObjList in the order given. Tests address them by that index,
            // and the figure's place depends on the order when several markers are cleared.
            for (const MarkerSpec& row : markers) {
                GameObject& marker = world().createObject(row.objectName);
                marker.transform().setPosition({row.position, 0});
                marker.add<SpriteRenderer>();
                auto& handler = marker.add<ZhanYiClickHandler>();
                handler.curStageName = row.id;
                handler.nextStageName = row.next;
                handler.stageDataStr = row.chestText;
                handler.isFighting = row.fightable;
                map->stageObjList.emplace_back(&marker);
            }
        });
        world().step();
    }

    // Uses up the three choices of a first visit, after which the panel closes and the shop gets
    // its five offers. The picks fill hero rows 0 to 2.
    void pickThreeHeroes()
    {
        map->Btn_ChooseHero1();
        map->Btn_ChooseHero2();
        map->Btn_ChooseHero3();
    }

    /// A card object of a level-1 card of the catalogue's first card, under the row.
    SkillCard& addCard(GameObject& row, int level = 1)
    {
        // The model is the same on every call, so cards made here with equal levels count as equal
        // for a merge. The returned reference is valid only as long as the card object keeps the
        // card, since the local pointer ends with this method.
        const auto model = GameMan::Instance().cardModel_dic.at(0);
        auto card = model->ToSkillCard(level);
        GameObject* made = map->CreateCardObj(card);
        made->setParent(&row, false);
        return *card;
    }

    // A destroyed child stays in its row, marked as pending, until it is really removed. A plain
    // child count would still include it, so pending ones are left out.
    static int liveCards(const GameObject& row)
    {
        int count = 0;
        for (const auto& child : row.children())
            count += child->isDestroyPending() ? 0 : 1;
        return count;
    }

    CampaignMap* map = nullptr;
    panel_BossDropManage* drops = nullptr;
    InfoPanel* info = nullptr;
    std::vector<PlayerItemInfo> shownDrops;
};

TEST_F(CampaignMapTest, AFirstVisitPicksThreeHeroesThenOpensTheShop)
{
    // Starts in another mode on purpose, so that the check below shows the map itself switching to
    // the campaign mode.
    GameMan::Instance().playType = PlayType::对战模式;
    openMap();
    GameMan& game = GameMan::Instance();
    // Cards act on the map only in the campaign mode, whichever way led here.
    EXPECT_EQ(game.playType, PlayType::战役模式);
    EXPECT_EQ(game.shopCoin(), 20);
    EXPECT_EQ(map->shopcion->text, "20");
    EXPECT_EQ(map->text_hintText->text, "选择第一个英雄");
    EXPECT_TRUE(map->panel_ChooseHero->activeSelf());
    const std::vector<std::string> hints{"选择第2个英雄", "选择第3个英雄"};
    // The first two picks only change the hint. The shop list has to stay empty until the third
    // pick, which closes the panel and fills it.
    for (const std::string& hint : hints) {
        map->Btn_ChooseHero1();
        EXPECT_EQ(map->text_hintText->text, hint);
        EXPECT_TRUE(map->panel_ChooseHero->activeSelf());
        EXPECT_TRUE(game.camp_shopselllist.empty());
    }
    map->Btn_ChooseHero1();
    EXPECT_FALSE(map->panel_ChooseHero->activeSelf());
    EXPECT_TRUE(map->btn_Shop->activeSelf());
    EXPECT_EQ(game.HeroList.size(), 3U);
    EXPECT_EQ(game.camp_shopselllist.size(), 5U);
    // Each hero is the run's own, not the catalogue's entry.
    for (const auto& hero : game.HeroList)
        EXPECT_NE(hero.get(), game.heroModel_dic.find(hero->HeroName).get());
    // The heroes' rows show their own cards.
    for (std::size_t i = 0; i < game.HeroList.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(liveCards(*map->heroSkillBGList[i])),
                  game.HeroList[i]->HeroSkillList.size());
}

TEST_F(CampaignMapTest, BuyingPaysTheShownPriceAndEmptiesTheSlotForGood)
{
    openMap();
    pickThreeHeroes();
    GameMan& game = GameMan::Instance();
    // Read before buying, because the slot is null afterwards. With half a coin less than the
    // price the purchase is refused and the offer stays in its slot.
    const float price = game.camp_shopselllist[2]->CardPrice;
    game.setShopCoin(price - 0.5f);
    EXPECT_EQ(map->BuyCard(2), nullptr);
    EXPECT_TRUE(game.camp_shopselllist[2]);

    game.setShopCoin(20);
    // The button passes the slot as text counted from 1, so "3" buys index 2.
    map->Btn_BuyCard("3");
    EXPECT_FLOAT_EQ(game.shopCoin(), 20 - price);
    EXPECT_EQ(map->shopcion->text, CampaignMap::coinText(20 - price));
    EXPECT_FALSE(game.camp_shopselllist[2]);
    ASSERT_EQ(map->mySkillBG->childCount(), 1);
    const SkillCard* bought = cardOf(map->mySkillBG->child(0));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->CardLv, 1);
    EXPECT_EQ(bought->CardID.size(), 36U);
    // A bought slot sells nothing more, whatever its price text still shows.
    EXPECT_EQ(map->BuyCard(2), nullptr);
    EXPECT_EQ(map->mySkillBG->childCount(), 1);

    // Coming back to the map shows the slot empty again.
    map->sellPriceTextList[2]->object().parent()->setActive(true);
    // The buy button was switched on just before, so finding it off again shows that BackShopCards
    // hides the slot. The picture is made transparent by an alpha of 0.
    map->BackShopCards();
    EXPECT_FALSE(map->sellPriceTextList[2]->object().parent()->activeSelf());
    EXPECT_EQ(map->sellImageList[2]->color.a, 0);
}

TEST_F(CampaignMapTest, ARefreshCostsACoinAndNeedsOne)
{
    openMap();
    pickThreeHeroes();
    GameMan& game = GameMan::Instance();
    game.setShopCoin(0.5f);
    // A copy of the offers. Its entries compare as pointers, so equality after the refused refresh
    // means that no slot was drawn again.
    const auto before = game.camp_shopselllist;
    map->Btn_RefreshCards();
    EXPECT_EQ(game.camp_shopselllist, before);
    game.setShopCoin(20);
    map->Btn_RefreshCards();
    EXPECT_EQ(map->shopcion->text, "19");
}

TEST_F(CampaignMapTest, ThreeEqualCardsMergeIntoOneOfTheNextLevel)
{
    openMap();
    pickThreeHeroes();
    GameObject& storage = *map->mySkillBG;
    GameObject& hero = *map->heroSkillBGList[3];
    SkillCard& first = addCard(storage);
    SkillCard& second = addCard(storage);
    // Two equal cards are not enough. The third one lies on a hero's row, so the count has to run
    // over the storage and the hero rows together, and then each of the three can be raised.
    EXPECT_FALSE(map->IsCanCardLvUp(first));
    SkillCard& onHero = addCard(hero);
    for (SkillCard* card : {&first, &second, &onHero})
        EXPECT_TRUE(map->IsCanCardLvUp(*card));
    const SkillCard& fourth = addCard(storage);

    // The named card is raised in place and keeps its row, while two equal ones are used up. No
    // step follows, so the used cards are still children and the indices 0 to 2 below still point
    // at the same cards.
    map->Pub_CardUp(onHero.CardID);
    EXPECT_EQ(onHero.CardLv, 2);
    EXPECT_EQ(onHero.CardDescription, onHero.lv2Info);
    EXPECT_EQ(hero.child(0).child(1).get<Image>()->picture, Card::levelFrame(2));
    // Exactly two others go, the first ones found; the fourth stays.
    EXPECT_TRUE(storage.child(0).isDestroyPending());
    EXPECT_TRUE(storage.child(1).isDestroyPending());
    EXPECT_FALSE(storage.child(2).isDestroyPending());
    EXPECT_EQ(cardOf(storage.child(2))->CardID, fourth.CardID);
    EXPECT_EQ(liveCards(storage), 1);

    // A card at its highest level never merges, however many equal ones lie about.
    SkillCard& top = addCard(storage, 3);
    addCard(storage, 3);
    addCard(storage, 3);
    EXPECT_FALSE(map->IsCanCardLvUp(top));
    // A card no longer in a row cannot be raised.
    map->Pub_CardUp("no such card");
}

TEST_F(CampaignMapTest, ACardTappedOnTheMapOffersTheLevelUpAlone)
{
    openMap();
    pickThreeHeroes();
    GameObject& storage = *map->mySkillBG;
    // Three equal cards are needed here, since the level-up button is offered only for a card that
    // can merge.
    for (int i = 0; i < 3; ++i)
        addCard(storage);
    storage.child(0).get<Card>()->onPointerClick({});
    ASSERT_TRUE(info->isShown());
    EXPECT_TRUE(info->btn_up->activeSelf());
    // Deleting, fusing, recipes and the skill's detail belong to the versus shops; on the map they would do nothing.
    for (const Ref<GameObject>* button :
         {&info->btn_del, &info->btn_ronghe, &info->btn_showRHTable, &info->btn_showSkillInfo})
        EXPECT_FALSE((*button)->activeSelf());
}

TEST_F(CampaignMapTest, AChestPaysOpensTheMarkersItNamesAndMovesTheFigure)
{
    // The chances of 100 and 0 make the result certain: two apples drop and the cola does not. The
    // empty part before the first bar of the chest text adds no row. The marker s2 is named by no
    // other one and so has to stay closed.
    openMap({{.objectName = "宝箱_一",
              .id = "c1",
              .next = "s1|c2",
              .chestText = "|苹果X2=100几率|可乐X1=0几率",
              .fightable = true,
              .position = {-4, 1}},
             {.objectName = "关卡_一", .id = "s1"},
             {.objectName = "宝箱_二", .id = "c2", .next = "", .position = {-6, 2}},
             {.objectName = "关卡_二", .id = "s2"}});
    GameObject& chest = *map->stageObjList[0];
    EXPECT_EQ(chest.get<SpriteRenderer>()->picture(), CampaignMap::kFightSprite);
    // Opening a chest settles it at once, without a fight: it is recorded as cleared, its next ids
    // are opened, the marker is hidden, the figure moves to its place and the drops go to both the
    // panel and the player's record.
    map->Pub_ShowBoxInfo(*chest.get<ZhanYiClickHandler>());

    const CampaignStageData& record = campaignStageData();
    EXPECT_EQ(record.lastFightResult, CampaignStageData::kChestOpened);
    EXPECT_THAT(record.fightWinStageIds, ::testing::ElementsAre("c1"));
    EXPECT_THAT(record.canFightStageIds, ::testing::ElementsAre("s1", "c2"));
    EXPECT_FALSE(chest.activeSelf());
    EXPECT_EQ(map->Hero_玩家英雄->transform().position(), glm::vec3(-4, 1, 0));
    EXPECT_TRUE(map->stageObjList[1]->get<ZhanYiClickHandler>()->isFighting);
    EXPECT_TRUE(map->stageObjList[2]->get<ZhanYiClickHandler>()->isFighting);
    EXPECT_FALSE(map->stageObjList[3]->get<ZhanYiClickHandler>()->isFighting);
    ASSERT_EQ(shownDrops.size(), 1U);
    EXPECT_EQ(panel_BossDropManage::rowText(shownDrops[0]), "苹果 X 2");
    EXPECT_EQ(GameMan::Instance().record().foodList.at(0).itemCount, 2);

    // An empty list of next markers adds an empty id, which opens nothing.
    map->Pub_ShowBoxInfo(*map->stageObjList[2]->get<ZhanYiClickHandler>());
    EXPECT_THAT(record.canFightStageIds, ::testing::ElementsAre("s1", "c2", ""));
    EXPECT_TRUE(shownDrops.empty());
    // The figure stands on the cleared marker that comes later in the map's list, not on the one opened last.
    EXPECT_EQ(map->Hero_玩家英雄->transform().position(), glm::vec3(-6, 2, 0));
    // The boss looks towards the figure on his left.
    EXPECT_TRUE(map->Hero_Boss->get<SpriteRenderer>()->flipX);
}

TEST_F(CampaignMapTest, TheFigureWearsTheRunsFirstHeroAndTurnsToABossOnItsLeft)
{
    openMap({{.objectName = "宝箱_一", .id = "c1", .next = "", .fightable = true, .position = {-2, 0}},
             {.objectName = "宝箱_二", .id = "c2", .next = "", .fightable = true, .position = {12, 0}}});
    std::vector<std::string> worn;
    int turns = 0;
    // The hooks are set after openMap, so they record only what the two chests below cause.
    map->showPlayerLook = [&worn](const HeroModel& hero) { worn.push_back(hero.HeroName); };
    map->turnPlayerLeft = [&turns] { ++turns; };
    GameMan& game = GameMan::Instance();
    // Removes any hero of the run, so that the first chest covers the case with nobody to wear.
    game.HeroList.clear();
    map->Pub_ShowBoxInfo(*map->stageObjList[0]->get<ZhanYiClickHandler>());
    EXPECT_TRUE(worn.empty()) << "with no hero in the run the figure only moves";
    EXPECT_EQ(map->Hero_玩家英雄->transform().position().x, -2);
    EXPECT_EQ(turns, 0);

    // The order differs from the catalogue's on purpose: Hero_003 is first in the run and is the
    // one that has to be worn. Clone gives the run its own heroes instead of the shared entries.
    for (const char* name : {"Hero_003", "Hero_001"})
        game.HeroList.push_back(game.heroModel_dic.find(name)->Clone());
    map->Pub_ShowBoxInfo(*map->stageObjList[1]->get<ZhanYiClickHandler>());
    EXPECT_THAT(worn, ::testing::ElementsAre("Hero_003"));
    EXPECT_EQ(map->Hero_玩家英雄->transform().position().x, 12);
    EXPECT_EQ(turns, 1) << "the figure stands right of the boss and faces him";
}

TEST_F(CampaignMapTest, AfterAChestTheNextVisitAddsAHeroAndFiveCoins)
{
    CampaignStageData& record = campaignStageData();
    // The result and the 3 coins are set before the map opens, because it acts on them at its
    // start: 3 + 5 = 8 coins. A visit after a chest allows one more hero, so a single pick is
    // enough to open the shop.
    record.lastFightResult = CampaignStageData::kChestOpened;
    GameMan& game = GameMan::Instance();
    game.setShopCoin(3);
    openMap();
    EXPECT_EQ(game.shopCoin(), 8);
    EXPECT_EQ(map->text_hintText->text, "让更多英雄加入吧");
    EXPECT_EQ(game.camp_shopselllist.size(), 5U);
    map->Btn_ChooseHero2();
    EXPECT_EQ(game.HeroList.size(), 1U);
    EXPECT_TRUE(map->btn_Shop->activeSelf());
}

TEST_F(CampaignMapTest, ALostFightIsMarkedAndTheNextVisitKeepsTheBoughtSlotsEmpty)
{
    // The result screen lives in a scene object of its own. It is built and stepped before
    // instance() is used, and its Setup writes the loss that the map reads afterwards.
    world().buildThenCreate([] { world().createObject("Canvas_FightEnd").add<FightEndMan>(); });
    world().step();
    FightEndMan::instance()->Setup(FightEndMan::kLoss, {});
    EXPECT_EQ(campaignStageData().lastFightResult, CampaignStageData::kFightLost);

    GameMan& game = GameMan::Instance();
    game.camp_shopselllist = game.RandomlySelectCards(CampaignMap::kOffers);
    // Stands for a slot bought before the fight. After a loss the offers are not drawn again, so
    // this null has to survive and keep its buy button hidden while slot 0 still sells.
    game.camp_shopselllist[1] = nullptr;
    // A loss brings no coins: the label shows 7.5 unchanged, with its fraction, where a chest
    // would have added five.
    game.setShopCoin(7.5f);
    openMap();
    EXPECT_EQ(map->text_hintText->text, "调整一下策略,再试试");
    EXPECT_TRUE(map->btn_Shop->activeSelf());
    EXPECT_EQ(map->shopcion->text, "7.5");
    EXPECT_TRUE(map->sellPriceTextList[0]->object().parent()->activeSelf());
    EXPECT_FALSE(map->sellPriceTextList[1]->object().parent()->activeSelf());
}

TEST_F(CampaignMapTest, TheLaunchHandsTheRowsToTheFight)
{
    // With the progress already at the last stage, progress + 1 would point past the end, so this
    // start value tests the upper limit.
    GameMan::Instance().record().playerCampStageData.普通关卡通关进度 = CampStageMan::kLastStage;
    openMap({{.objectName = "关卡_一", .id = "s1", .fightable = true}});
    pickThreeHeroes();
    GameMan& game = GameMan::Instance();
    GameObject& firstRow = *map->heroSkillBGList[0];
    // The first hero's cards move to the storage row, the storage gets a new one.
    std::vector<GameObject*> moved;
    for (const auto& child : firstRow.children())
        if (!child->isDestroyPending())
            moved.push_back(child.get());
    // The cards are collected first and moved in a second loop, because setParent takes them out
    // of the list that the first loop walks through.
    for (GameObject* card : moved)
        card->setParent(map->mySkillBG.get(), false);
    const SkillCard& bought = addCard(*map->mySkillBG);

    // The launch reads the cards from the rows as they lie now, not from the heroes' earlier
    // lists. The first hero therefore goes in without cards, and the storage holds the moved ones
    // followed by the new one, which is why back() is the bought card.
    map->ToFightScenes(*map->stageObjList[0]->get<ZhanYiClickHandler>());
    EXPECT_TRUE(game.HeroList[0]->HeroSkillList.empty());
    ASSERT_EQ(game.skillBoxCards.size(), moved.size() + 1);
    EXPECT_EQ(game.skillBoxCards.back()->CardID, bought.CardID);
    EXPECT_EQ(campaignStageData().curStageInfo, "s1");
    // The stage after the player's progress, never past the last one; the run goes on.
    EXPECT_EQ(CampStageMan::CampStageNo, CampStageMan::kLastStage);
    EXPECT_FALSE(CampStageMan::list_curStageMonsterData.empty());
    EXPECT_EQ(game.HeroList.size(), 3U);
}

TEST_F(CampaignMapTest, WithNoHeroToOfferTheChoiceCloses)
{
    GameMan& game = GameMan::Instance();
    game.record().HeroNames.clear();
    // Starting the run again makes the emptied list of names take effect; SetUp had already
    // started one with the full record. With nobody to choose, the map skips the picks and still
    // fills the shop.
    game.InitNewFight();
    openMap();
    EXPECT_FALSE(map->panel_ChooseHero->activeSelf());
    EXPECT_TRUE(map->btn_Shop->activeSelf());
    EXPECT_EQ(game.camp_shopselllist.size(), 5U);
}

} // namespace
} // namespace zorvak
