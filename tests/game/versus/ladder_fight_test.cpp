/*
 * Runs the ladder fight scene over a prepared match and checks what it does to the units and to
 * the player's stored data. The fixture fills the GameMan singleton with a fresh record and an
 * opponent; a test then sets the side and picks heroes, and only after that opens the scene, which
 * places both teams from this state. Results are read back from the scene's team maps, from
 * GameMan and from the preference store. Because singletons, the time scale and the fight flag
 * outlive a test, set-up and tear-down put them back. One test needs no scene and checks the log
 * lines of the match totals alone.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/core/core_fixture.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/shop/fusion/recipe_widgets.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/fight/match_totals.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/preference_store.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

// Only the name and the place are set; the other fields of the stored hero keep their defaults.
StageHero stored(std::string name, float x, float y)
{
    return StageHero{.heroName = std::move(name), .pos_x = x, .pos_y = y};
}

/// The real ladder fight scene over a prepared match: the player's heroes from the catalogue, an opponent record
/// of ten rounds.
class LadderFightTest : public CoreTest {
protected:
    // The player's record is installed before GameMan initialises, and the match is filled in
    // afterwards. The opponent's record puts it on the left, with side P1 and negative x, so a
    // test with the player on the left shows whether the scene moves it across.
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
        game.playType = PlayType::对战模式;
        BattleOppoData::ladder = Ladder{.ID = 5, .UserName = "对手", .PlayPos = "P1", .MapName = "战场-密林"};
        StagePlayerData opponent{.playName = "对手"};
        // All ten rounds hold the same two heroes, so a test may start at any round index from 0
        // to 9 and meet the same team.
        for (int round = 0; round < 10; ++round)
            opponent.stageData.push_back({.curHeroList = {stored("Hero_002", -6, 1), stored("Hero_003", -7, -2)}});
        game.InitBattleData(opponent);
        game.play2Name = "对手";
        // One test sets this string to give a base, and GameMan is shared, so it starts out empty
        // here.
        game.curBattleAddState.clear();
    }

    // A test may end with the game paused or the fight running. Both values are global, so they
    // are reset here, before the base fixture tears down the rest.
    void TearDown() override
    {
        world().setTimeScale(1);
        Constant::isFightStart = false;
        CoreTest::TearDown();
    }

    // Call it before open(). Each name must be in the hero catalogue, because the found entry is
    // used without a check.
    void pick(std::initializer_list<const char*> names)
    {
        GameMan& game = GameMan::Instance();
        // Cards are the skills' business; these tests place and judge units without them.
        for (const char* name : names)
            game.ChooseHero(game.heroModel_dic.find(name)->Clone())->HeroSkillList.clear();
    }

    // Uses EXPECT because the ASSERT macros return without a value and so do not compile in a
    // function that returns a reference. The step lets the loaded scene run a frame before the
    // test looks at it.
    Scene_1V1Fight& open()
    {

        EXPECT_TRUE(world().loadSceneNow(Scene_1V1Fight::kSceneName));
        world().step();
        Scene_1V1Fight* fight = Scene_1V1Fight::Instance();
        EXPECT_NE(fight, nullptr);
        return *fight;
    }

    // Entries without a hero model are left out, so the result counts heroes only. The values come
    // in the team map's own order.
    static std::vector<float> xsOf(const TeamMap& team)
    {
        std::vector<float> xs;
        team.forEach([&xs](GameObject& object, HeroBase& unit) {
            if (unit.heroModel)
                xs.push_back(object.transform().position().x);
        });
        return xs;
    }
};

TEST_F(LadderFightTest, TheOpponentStandsOppositeThePlayerWhateverItsRecordSays)
{
    GameMan::Instance().curPlayerPos = "左";
    pick({"Hero_001"});
    Scene_1V1Fight& fight = open();
    EXPECT_THAT(xsOf(fight.teamManager().teamP1HeroMap), ::testing::Each(::testing::Lt(0.0f)));
    const std::vector<float> theirs = xsOf(fight.teamManager().teamP2HeroMap);
    // The size is checked first because Each also matches an empty list, and a team that was never
    // placed would pass.
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_THAT(theirs, ::testing::Each(::testing::Gt(0.0f)));
    // Placement edits the stored round, so that the history and replays see where the units stood.
    EXPECT_FLOAT_EQ(GameMan::Instance().GetCurStageplayData()->curHeroList[0].pos_x, 6);
}

TEST_F(LadderFightTest, AnOwnHeroFightsWithItsModelsTalent)
{
    GameMan::Instance().curPlayerPos = "左";
    pick({"Hero_001", "Hero_002"});
    // The talent is given to the chosen hero before the scene opens, as the unit receives it when
    // it is placed. The second hero gets none, which shows that the talent does not spread to its
    // neighbour.
    GameMan::Instance().HeroList[0]->heroTalent =
        std::make_shared<const HeroTalent>(HeroTalent::Create(TalentName::死中求生, 0));
    Scene_1V1Fight& fight = open();
    std::vector<TalentName> talents;
    fight.teamManager().teamP1HeroMap.forEach([&talents](GameObject&, HeroBase& unit) {
        if (unit.heroModel)
            talents.push_back(unit.heroTalent.talentName);
    });
    EXPECT_THAT(talents, ::testing::ElementsAre(TalentName::死中求生, TalentName::无));
}

// The cards of a hero fuse as it is placed: every card of an ingredient's name and level leaves (a spare copy
// too), other cards stay, and the fusion show names both ingredients and the product.
TEST_F(LadderFightTest, PlacedHeroesFuseTheirCardsAndTheShowNamesThem)
{
    GameMan& game = GameMan::Instance();
    game.curPlayerPos = "左";
    pick({"Hero_001"});
    // A reference, not a copy: the fusion edits the player's own list while the scene opens, and
    // the same list is read afterwards.
    auto& cards = game.HeroList[0]->HeroSkillList;
    // The level 2 pair fuses. Both level 2 copies of 弹弹乐 leave along with 毒爆喷射, the level 1 copy
    // does not match and stays, and the product comes last at level 2, so four cards become two.
    for (const auto& [name, level] : {std::pair{"毒爆喷射", 2}, {"弹弹乐", 2}, {"弹弹乐", 2}, {"弹弹乐", 1}})
        cards.push_back(game.cardModel_dic.find(name)->ToSkillCard(level));
    open();
    std::vector<std::pair<std::string, int>> left;
    for (const auto& card : cards)
        left.emplace_back(card->CardName, card->CardLv);
    EXPECT_THAT(left, ::testing::ElementsAre(std::pair<std::string, int>{"弹弹乐", 1},
                                             std::pair<std::string, int>{"融合_弹弹乐_毒爆", 2}));
    RongHeShowManage* show = world().findFirst<RongHeShowManage>();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->image_card1 && show->image_cardNew);
    EXPECT_EQ(show->image_card1->picture, game.cardModel_dic.find("毒爆喷射")->IconPath);
    EXPECT_EQ(show->image_cardNew->picture, game.cardModel_dic.find("融合_弹弹乐_毒爆")->IconPath);
}

// Each unit's round is written, then added; a hero seen in an earlier round writes its new sums.
TEST(MatchTotalsLog, RoundLinesThenTheSumsOfAHeroSeenBefore)
{
    HeroBase unit;
    unit.heroModel = std::make_shared<HeroModel>();
    unit.heroModel->HeroName = "Hero_001";
    unit.TotalRealDamage = 30;
    unit.TotalDamage = 40;
    unit.TotalKillCount = 1;
    std::vector<std::string> lines;
    setLogLevel(LogLevel::Info);
    // The sink keeps a reference to the local vector, so it has to be removed before the test
    // returns. The level is raised to Info first so that these lines reach it.
    setLogSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    MatchTotals totals;
    // Round one writes its counters and adds them silently, as the hero is new to the totals.
    // Round two writes its counters and then the sums, which makes three lines; the last shows
    // damage 30 + 30 = 60 and kills 1 + 1 = 2.
    for (int round = 0; round < 2; ++round) {
        logRoundCounters({&unit});
        addToTotals({&unit}, totals);
    }
    setLogSink({});
    setLogLevel(LogLevel::Warning);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], ::testing::HasSubstr("Hero_001: 伤害->30/40  承伤->0/0 治疗-> 0  击杀->1  控制->0.0"));
    EXPECT_THAT(lines[2], ::testing::HasSubstr("总统计: Hero_001: 总伤害->60  承伤->0  治疗-> 0  击杀->2  控制->0.0"));
}

// P1 and P2 in the scene mean player and opponent, while the state string and the left battle data
// go by the side of the field. With the player on the right, "P1基地" therefore yields a castle held
// in P2城堡, tagged P2, at x -10.
TEST_F(LadderFightTest, WithThePlayerOnTheRightTheLeftBaseIsTheOpponentsCastle)
{
    GameMan& game = GameMan::Instance();
    game.curPlayerPos = "右";
    game.curBattleAddState = "P1基地";
    game.battleLeftData->towerCount = 1;
    pick({"Hero_001"});
    Scene_1V1Fight& fight = open();
    ASSERT_TRUE(fight.P2城堡);
    EXPECT_FALSE(fight.P1城堡);
    EXPECT_EQ(fight.P2城堡->tag(), "P2");
    EXPECT_FLOAT_EQ(fight.P2城堡->transform().position().x, -10);
    GameObject* giant = world().find("P2巨人");
    ASSERT_NE(giant, nullptr);
    EXPECT_EQ(giant->get<HeroBase>()->HeroLv, 1);
    EXPECT_THAT(xsOf(fight.teamManager().teamP1HeroMap), ::testing::Each(::testing::Gt(0.0f)));
}

TEST_F(LadderFightTest, GoRecordsEachHeroWhereItStoodOnceAndOnThePlayersHalf)
{
    GameMan& game = GameMan::Instance();
    game.curPlayerPos = "左";
    pick({"Hero_001"});
    // A second hero of the same model, so that recording by name alone would lose one of the two.
    game.HeroList.push_back(game.heroModel_dic.find("Hero_001")->Clone());
    game.HeroList[0]->pos = {-6, 2, 0};
    // This point lies on the opponent's half. It is recorded mirrored, as (-3, -2), while the
    // first hero's (-6, 2) is kept as it is.
    game.HeroList[1]->pos = {3, -2, 0};
    open();
    GameSpeedController* speed = GameSpeedController::Instance();
    ASSERT_NE(speed, nullptr);
    speed->Btn_Go();
    // The second press must not record the round again, hence the single entry expected below.
    speed->Btn_Go();
    ASSERT_EQ(game.stagePlayData.size(), 1u);
    const auto& heroes = game.stagePlayData.front().curHeroList;
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(glm::vec2(heroes[0].pos_x, heroes[0].pos_y), glm::vec2(-6, 2));
    EXPECT_EQ(glm::vec2(heroes[1].pos_x, heroes[1].pos_y), glm::vec2(-3, -2));
}

TEST_F(LadderFightTest, AFightLeftWhilePausedLeavesTheGameAtNormalSpeed)
{
    GameMan::Instance().curPlayerPos = "左";
    pick({"Hero_001"});
    open();
    GameSpeedController* speed = GameSpeedController::Instance();
    ASSERT_NE(speed, nullptr);
    speed->Btn_Go();
    speed->Btn_Speed_Stop();
    // Confirms that the pause took hold; otherwise a normal speed after leaving would show
    // nothing.
    ASSERT_EQ(world().timeScale(), 0.0f);
    // The way back loads the older menu straight from the paused fight.
    ASSERT_TRUE(world().loadSceneNow(FindBattleManage::kSceneName));
    world().step();
    EXPECT_EQ(world().timeScale(), 1.0f);
}

TEST_F(LadderFightTest, TheMatchEndKeepsTheHistoryStoredBefore)
{
    LadderHis before;
    before.list.push_back(LadderResult{.enemyName = "早先的对手", .round = 4});
    preferences().setString(Constant::PlayerLadderHisKey, writeRecord(before));
    GameMan& game = GameMan::Instance();
    // With no history in memory, the earlier entry can only come from the preference store.
    // Writing the new result without reading that store first would lose it.
    game.ladderHis = nullptr;
    game.curPlayerPos = "左";
    // The index counts from 0, so 9 is stored as round 10.
    game.curSmallStageIndex = 9;
    pick({"Hero_001"});
    Scene_1V1Fight& fight = open();
    fight.fightRoundResult = match_result::kWon;
    fight.ShowEndPanel();
    // Showing the panel again must neither pay nor store twice: the history holds the old entry
    // and one new one, and the win and match counters stand at 1.
    fight.ShowEndPanel();
    LadderHis after;
    ASSERT_TRUE(readRecord(preferences().getString(Constant::PlayerLadderHisKey), after));
    ASSERT_EQ(after.list.size(), 2u);
    EXPECT_EQ(after.list[0].round, 10);
    EXPECT_EQ(after.list[0].gameResult, match_result::kWon);
    EXPECT_EQ(after.list[1].enemyName, "早先的对手");
    EXPECT_EQ(game.record().ladderWin, 1);
    EXPECT_EQ(game.record().ladderCount, 1);
}

} // namespace
} // namespace zorvak
