// The older chapter launch of the chapter list and the small pieces beside it: the chapter's table kept for the run,
// the map or fight it opens, the order of a stage table, the chapter's event log, the button relay, the boss-drop
// form of the drop panel and the map's info panel.

#include "engine/scene/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/campaign/camp_stage_man.h"
#include "game/campaign/older/camp_data_man.h"
#include "game/campaign/older/camp_list_manage.h"
#include "game/campaign/older/campaign_map.h"
#include "game/campaign/older/campaign_stage_data.h"
#include "game/campaign/older/panel_boss_drop_manage.h"
#include "game/campaign/older/zhan_yi_battle_button.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/core/widgets/panel_hint_text.h"
#include "game/data/chapter_record.h"
#include "game/data/fixed_stage.h"
#include "platform/http_client.h"

namespace zorvak {
namespace {

// Registered at namespace scope, so the template is known before the tests run. Its root carries
// nothing but Panel_HintText, the component the hint test below looks for under the list's object.
const TemplateRegistration kTopHint{std::string(Panel_HintText::kTopHint),
                                    [](GameObject& root) { root.add<Panel_HintText>(); }};

// Builds a chapter list in a test world with a fresh start record. The tests call the list's click
// methods directly and read the outcome from the shared state: Constant, GameMan, CampStageMan and
// campaignStageData().
class ChapterLaunchTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The record goes in before the world builds the list, so the list's creation and its
        // first step both run with a record present.
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        world().buildThenCreate([this] { list = &world().createObject("canvas_mian").add<CampListManage>(); });
        world().step();
    }

    // A launch writes into state that outlives the fixture. The stage state, the chapter and its
    // stage table are cleared here, or the next test would start with the last chapter opened.
    void TearDown() override
    {
        CampStageMan::reset();
        GameMan::Instance().curZhanYiData.reset();
        GameMan::Instance().dic_stageName_stageMonsters.clear();
        CoreTest::TearDown();
    }

    // Every chapter used here is the shrine's data with only the Code changed, so where two
    // launches differ, the cause is the code or the button index and not some other field.
    static ZhanYiData chapter(std::string_view code)
    {
        ZhanYiData data = shrineChapter();
        data.Code = std::string(code);
        return data;
    }

    CampListManage* list = nullptr;
};

TEST_F(ChapterLaunchTest, AMapChapterKeepsItsChoiceAndTableAndNamesItsMap)
{
    struct Case {
        const char* code;
        const char* scene;
    };
    for (const Case& c : {Case{"地牢", "3ZhanYi3"}, Case{"枯木小亭", "3ZhanYi2"}, Case{"鬼怪森林", "3ZhanYi1"}}) {
        SCOPED_TRACE(c.code);
        // Set again on each pass to a value other than the expected one, so the kFirstVisit check
        // below shows that this click wrote it.
        campaignStageData().lastFightResult = CampaignStageData::kFightLost;
        list->Pub_ZhanYiClick(chapter(c.code), 2);
        EXPECT_EQ(Constant::ZhanYi_CurMapName, c.code);
        EXPECT_EQ(Constant::ZhanYi_CurDifficulty, CampListManage::kDefaultDifficulty);
        EXPECT_EQ(Constant::ZhanYi_CurBtnLvIndex, 2);
        ASSERT_TRUE(GameMan::Instance().curZhanYiData);
        EXPECT_EQ(GameMan::Instance().curZhanYiData->Code, c.code);
        // Looked up with the same three values the click used: the code, the default difficulty
        // and button index 2. Only the sizes are compared. The three cases share one run, so waves
        // left over from an earlier chapter under other keys would make the kept table too large.
        const auto table = chapterTable(c.code, CampListManage::kDefaultDifficulty, 2);
        ASSERT_TRUE(table);
        EXPECT_EQ(GameMan::Instance().dic_stageName_stageMonsters.size(), table->size());
        // A fresh run whose record names the map.
        EXPECT_EQ(campaignStageData().lastFightResult, CampaignStageData::kFirstVisit);
        EXPECT_EQ(campaignStageData().curScenesName, c.scene);
    }
}

TEST_F(ChapterLaunchTest, TheShrineBecomesTheFightsWavesAndOtherCodesOpenNothing)
{
    // Starts away from zero, so the later check shows that launching the shrine resets the round.
    CampStageMan::curRoundIndex = 3;
    list->Pub_ZhanYiClick(chapter("林中神社"), 1);
    const auto table = chapterTable("林中神社", CampListManage::kDefaultDifficulty, 1);
    ASSERT_TRUE(table);
    // The sizes are asserted rather than expected, so a mismatch ends the test before the last
    // waves are compared.
    ASSERT_EQ(CampStageMan::list_curStageMonsterData.size(), table->size());
    // The boss wave, whose key is no number, comes last.
    EXPECT_EQ(CampStageMan::list_curStageMonsterData.back().stageName, table->back().second.stageName);
    EXPECT_EQ(CampStageMan::curRoundIndex, 0);
    EXPECT_EQ(campaignStageData().curScenesName, "3ZhanYi4");

    // A marker no chapter uses. A code without a table still leaves the stage table empty, but it
    // must not touch the scene name, so the marker has to survive the click.
    campaignStageData().curScenesName = "kept";
    list->Pub_ZhanYiClick(chapter("无名之地"), 1);
    EXPECT_TRUE(GameMan::Instance().dic_stageName_stageMonsters.empty());
    EXPECT_EQ(campaignStageData().curScenesName, "kept");
}

TEST_F(ChapterLaunchTest, AHintStaysSixSecondsOnTheListsCanvas)
{
    list->ShowHint("能量不足");
    auto* hint = list->object().getInChildren<Panel_HintText>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->hintText, "能量不足");
    EXPECT_EQ(hint->holdTime(), CampListManage::kHintHoldSeconds);
}

// Keys are compared as numbers, so 2 comes before 10, where text order would give 1, 10, 2. The
// keys go in unsorted, and each wave is named after its key so that the resulting names show the
// order. A null table gives an empty list.
TEST(StageTable, WavesFollowTheNumbersOfTheirKeysAndOthersComeLast)
{
    OrderedMap<std::string, StageMonsterData> table;
    for (const char* key : {"10", "boss", "2", "1"})
        table[key].stageName = key;
    std::vector<std::string> order;
    for (const StageMonsterData& wave : CampListManage::ConvertDictToList(&table))
        order.push_back(wave.stageName);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "10", "boss"}));
    EXPECT_TRUE(CampListManage::ConvertDictToList(nullptr).empty());
}

TEST(ChapterLog, NamesThePlayerWithItsLadderCountAndTheChapter)
{
    // The name and the count are joined with a dash before encoding, and the chapter gets its zy_
    // prefix the same way. Only the two values are encoded, so the & and = of the query stay
    // separators.
    EXPECT_EQ(campaignLogQuery("阿木", 7, "地牢"),
              "a=Addlog&playname=" + percentEncode("阿木-7") + "&eventname=" + percentEncode("zy_地牢"));
}

TEST(CampDataList, FourChaptersOfFiveStagesBuiltOnce)
{
    const auto& chapters = CampDataMan::GetCampDataList();
    ASSERT_EQ(chapters.size(), 4U);
    EXPECT_EQ(chapters.front().CampName, "第一章");
    EXPECT_EQ(chapters.back().CampStageCount, 5);
    // The same address means that callers share one list. The size is checked again because a
    // second build into that list would leave eight chapters.
    EXPECT_EQ(&CampDataMan::GetCampDataList(), &chapters);
    EXPECT_EQ(CampDataMan::GetCampDataList().size(), 4U);
}

// Adds nothing to CoreTest. These pieces need a world but not the chapter list that the fixture
// above builds.
class OlderPiecesTest : public CoreTest {};

TEST_F(OlderPiecesTest, TheRelayPassesItsButtonsClickOn)
{
    ZhanYiBattleButton* relay = nullptr;
    Button* button = nullptr;
    world().buildThenCreate([&] {
        GameObject& object = world().createObject("btn_战役");
        button = &object.add<Button>();
        relay = &object.add<ZhanYiBattleButton>();
    });
    world().step();
    // The test never hands the button over: after the first step the relay holds the Button of its
    // own object.
    ASSERT_EQ(relay->button.get(), button);
    button->press(); // no event set: only the console line
    int clicks = 0;
    relay->onClickEvent = [&] { ++clicks; };
    button->press();
    relay->Click();
    // The count covers both calls above: the press and the direct Click together run onClickEvent
    // once.
    EXPECT_EQ(clicks, 1);
}

// Btn_Ok has two outcomes. Before Setup it closes the panel; once Setup has marked the panel as
// boss drops, it tries to leave the map instead and does not close the panel itself.
TEST_F(OlderPiecesTest, BossDropsMakeTheOkButtonLeaveInsteadOfClosing)
{
    panel_BossDropManage* drops = nullptr;
    GameObject* rare = nullptr;
    world().buildThenCreate([&] {
        GameObject& panel = world().createObject("panel_BossDrop");
        rare = &world().createObject("稀有提示", &panel);
        drops = &panel.add<panel_BossDropManage>();
        drops->稀有提示 = rare;
    });
    world().step();
    drops->Btn_Ok();
    EXPECT_FALSE(drops->object().activeSelf());

    // The first Btn_Ok switched the panel off, so it is switched on again for the second half. The
    // rare hint is switched on too, so that finding it off afterwards shows Setup hid it.
    drops->object().setActive(true);
    rare->setActive(true);
    drops->Setup(shrineChapter().bossDropItems);
    EXPECT_TRUE(drops->isBoosDrop);
    EXPECT_FALSE(rare->activeSelf());
    drops->Btn_Ok(); // with no map to return through, the panel stays
    EXPECT_TRUE(drops->object().activeSelf());
}

TEST_F(OlderPiecesTest, TheMapShowsAndHidesItsInfoPanel)
{
    CampaignMap* map = nullptr;
    world().buildThenCreate([&] {
        map = &world().createObject("canvas_main").add<CampaignMap>();
        map->panel_Info = &world().createObject("panel_Info");
    });
    // Hidden first, so the next check shows that ClikeStage opens it. The number form and the name
    // form are both tried, with a close between them for the same reason.
    map->panel_Info->setActive(false);
    map->ClikeStage(3);
    EXPECT_TRUE(map->panel_Info->activeSelf());
    map->Btn_Close_PanelStageInfo();
    EXPECT_FALSE(map->panel_Info->activeSelf());
    map->ClikeStage(std::string_view{"林间小路"});
    EXPECT_TRUE(map->panel_Info->activeSelf());
    // These two calls have no expectation after them. They only have to run on a map that has
    // nothing but panel_Info set.
    map->InitShopCanvas();
    map->Btn_Click("2");
}

} // namespace
} // namespace zorvak
