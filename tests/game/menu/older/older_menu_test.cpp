/*
 * Covers the rules behind the older start menu: repairing gold, reporting absent sub-records,
 * opening the tournament, granting talents and going on after unreadable stored text. Rules that
 * work on a bare PlayerData or a text are called directly. The other tests go through openMenu,
 * whose world step runs the menu's start: it reads the stored record, repairs it, saves it and
 * fills the name line. Whatever the start is meant to find must therefore be in place before
 * openMenu.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/data/talent_grants.h"
#include "game/menu/older/older_menu_rules.h"
#include "game/menu/older/scenes_start_menu.h"
#include "game/menu/scene_gate.h"
#include "platform/json_record.h"

#include <filesystem>

namespace zorvak {
namespace {

class OlderMenuTest : public CoreTest {
protected:
    Scenes_StartMenu& openMenu()
    {
        auto& menu = world().createObject("menu").add<Scenes_StartMenu>();
        // Bound before the step, because the start already writes the name line.
        menu.curUserName = [this](std::string_view text) { nameLine = std::string(text); };
        menu.showTopHint = [this](std::string_view text) { hints.emplace_back(text); };
        world().step();
        return menu;
    }

    std::string nameLine;
    std::vector<std::string> hints;
};

TEST_F(OlderMenuTest, TheGoldRepairRunsOncePerRecord)
{
    struct Case {
        int gold;
        bool checked;
        int goldAfter;
        bool saved;
    };
    // Only gold above 1,000,000 is replaced, by ten for each ladder match: 7 matches give 70. A
    // record already checked keeps its amount. The result tells whether the gold changed, not the
    // flag: the second row sets isCheck1 and still returns false.
    constexpr Case kCases[] = {
        {1'000'001, false, 70, true},
        {1'000'000, false, 1'000'000, false},
        {5'000'000, true, 5'000'000, false},
    };
    for (const Case& c : kCases) {
        PlayerData record;
        record.gold = c.gold;
        record.isCheck1 = c.checked;
        record.ladderCount = 7;
        EXPECT_EQ(repairImplausibleGold(record), c.saved) << c.gold;
        EXPECT_EQ(record.gold, c.goldAfter) << c.gold;
        EXPECT_TRUE(record.isCheck1);
    }
}

// The repair names each sub-record the stored text lacks (or holds as null), in its own order and words.
TEST(OlderMenuRepair, EachMissingSubRecordGetsItsLine)
{
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // The lines do not match the keys one to one: an absent superSkills also reads "hasSkills
    // null", and an absent foodList reads "itemList null". Text that cannot be parsed gives no
    // lines.
    const Case cases[] = {
        {.text = R"({"name":"a","guideInfo":{},"hasHeros":{},"hasSkills":{},"superSkills":{},"foodList":[]})",
         .lines = {}},
        {.text = R"({"name":"a"})",
         .lines = {"GuideInfo null", "hasHeros null", "hasSkills null", "hasSkills null", "itemList null"}},
        {.text = R"({"guideInfo":null,"hasHeros":{},"hasSkills":{},"foodList":[]})",
         .lines = {"GuideInfo null", "hasSkills null"}},
        {.text = "not a record", .lines = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(missingSubRecordLines(c.text), c.lines);
    }
}

TEST_F(OlderMenuTest, TheTournamentOpensAfterTwoMatchesOrForATester)
{
    struct Case {
        int matches;
        const char* name;
        bool open;
    };
    // Two matches are not enough and three are, while the tester's name already opens it at two.
    constexpr Case kCases[] = {{2, "玩家", false}, {2, "测试员", true}, {3, "玩家", true}};
    for (const Case& c : kCases) {
        PlayerData record;
        record.ladderCount = c.matches;
        record.name = c.name;
        EXPECT_EQ(tournamentOpen(record), c.open) << c.name << " " << c.matches;
    }
}

TEST_F(OlderMenuTest, EveryStartReadsTheStoredRecordAndSavesItWhole)
{
    // This text lacks all the sub-records and holds gold above the limit, so one start shows both
    // effects: 4 matches give 40 gold, and the saved text gains the five parts looked for below.
    preferences().setString(Constant::PlayerRecordKey, R"({"name":"甲","score":1200,"gold":1000001,"ladderCount":4})");
    GameMan::Instance().playData = std::make_shared<PlayerData>();
    openMenu();
    const PlayerData& record = GameMan::Instance().record();
    EXPECT_EQ(record.name, "甲");
    EXPECT_EQ(record.gold, 40);
    EXPECT_TRUE(record.isCheck1);
    EXPECT_EQ(nameLine, "甲 - 1200");
    const std::string saved = preferences().getString(Constant::PlayerRecordKey);
    for (const char* part : {"\"guideInfo\"", "\"hasHeros\"", "\"hasSkills\"", "\"superSkills\"", "\"foodList\""})
        EXPECT_NE(saved.find(part), std::string::npos) << part;
}

TEST_F(OlderMenuTest, ANewVisitorGetsANamedRecordWithFiftyGold)
{
    openMenu();
    const PlayerData& record = GameMan::Instance().record();
    EXPECT_EQ(record.name, "玩家");
    EXPECT_EQ(record.score, 1000);
    EXPECT_EQ(record.gold, 50);
}

TEST_F(OlderMenuTest, AnUnreadableHistoryIsKeptAsideAndTheMenuStartsWithAnEmptyOne)
{
    preferences().setString(Constant::PlayerLadderHisKey, "{not json");
    openMenu();
    ASSERT_TRUE(GameMan::Instance().ladderHis);
    EXPECT_TRUE(GameMan::Instance().ladderHis->list.empty());
    bool kept = false;
    // The copy is recognised by the start of its name alone, so the ending may vary.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        kept = kept || entry.path().filename().string().starts_with("LadderHis.txt.damaged");
    EXPECT_TRUE(kept);
    // Rewritten indented, as on every start.
    EXPECT_EQ(preferences().getString(Constant::PlayerLadderHisKey).substr(0, 2), "{\n");
}

TEST_F(OlderMenuTest, AnUnreadableRecordIsKeptAsideAndPlayGoesOnWithTheOneInMemory)
{
    auto live = std::make_shared<PlayerData>();
    live->name = "乙";
    GameMan::Instance().playData = live;
    preferences().setString(Constant::PlayerRecordKey, "{broken");
    openMenu();
    EXPECT_EQ(GameMan::Instance().record().name, "乙");
    // The unreadable text stays under its key: the start does not write the record in memory over
    // it, whereas the unreadable history above is replaced at once.
    EXPECT_EQ(preferences().getString(Constant::PlayerRecordKey), "{broken");
}

TEST_F(OlderMenuTest, TheTournamentGateHintsAndStays)
{
    Scenes_StartMenu& menu = openMenu();
    menu.GoScene_Scuffle();
    world().step();
    EXPECT_EQ(hints, std::vector<std::string>{"挑战3场天梯即可开锦标赛"});
    EXPECT_EQ(GameMan::Instance().playType, PlayType::战役模式);
}

TEST_F(OlderMenuTest, AButtonToAMissingSceneHintsAndChangesNothing)
{
    bool prepared = false;
    std::string hint;
    // The last callback prepares the game for the new scene. It may run only once the scene is
    // known to exist, or a refused button would leave changed state behind.
    EXPECT_FALSE(loadSceneIfBuilt(
        "no such scene", [&hint](std::string_view text) { hint = text; }, [&prepared] { prepared = true; }));
    EXPECT_EQ(hint, kSceneNotReadyHint);
    EXPECT_FALSE(prepared);
}

TEST_F(OlderMenuTest, TheTalentGrantGivesAMissingFirstTalentOrGoldWhenAllAreOwned)
{
    PlayerData record;
    record.gold = 0;
    record.heroDataList.clear();
    const std::string text = grantMenuTalent(record);
    ASSERT_EQ(record.heroDataList.size(), 1U);
    EXPECT_TRUE(record.heroDataList.front().HasEvolution1);
    EXPECT_EQ(text, "获取: " + record.heroDataList.front().HeroCode + "天赋 (图鉴查看天赋信息)");

    // Adds each talent the record still lacks and passes over the hero just granted, who would
    // otherwise be entered twice. The next grant then finds nothing to give and pays gold.
    for (const EvolutionInfo& grant : tournamentEvolutions())
        if (record.heroDataList.front().HeroCode != grant.heroNameEnum)
            record.heroDataList.push_back({.HeroCode = grant.heroNameEnum, .HasEvolution1 = true});
    const std::size_t owned = record.heroDataList.size();
    EXPECT_EQ(grantMenuTalent(record), "已收集全部天赋, 转为奖励金币100");
    EXPECT_EQ(record.gold, 100);
    EXPECT_EQ(record.heroDataList.size(), owned);
}

} // namespace
} // namespace zorvak
