/*
 * Checks that units, fights and the card catalogue are joined to the game state, each test working
 * on a fresh start record in the shared GameMan. One fixture prepares a versus match and calls
 * linkGameState itself; the other starts a whole GameHost on a temporary folder and relies on the
 * links made there.
 */
#include "app/game_host.h"
#include "app/game_links.h"
#include "app/server_launch.h"

#include "engine/scene/world.h"
#include "game/core/catalogue/card_catalogue.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/roster/roster_links.h"
#include "game/units/roster/roster_unit.h"
#include "game/units/roster/unit_roster.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/tower/tower_state.h"
#include "platform/machine.h"
#include "platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

class GameLinksTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData = std::make_shared<PlayerData>(newStartRecord());
        game.Init();
        game.playType = PlayType::对战模式;
        BattleOppoData::ladder = Ladder{.ID = 5, .UserName = "对手", .PlayPos = "P1", .MapName = "战场-密林"};
        StagePlayerData opponent{.playName = "对手"};
        // The opponent needs a stage entry for each round up to the final one before the battle
        // data is made from it.
        opponent.stageData.resize(Scene_1V1Fight::kFinalRound);
        game.InitBattleData(opponent);
        game.play2Name = "对手";
        linkGameState();
    }

    void TearDown() override
    {
        // The links are global, so they are emptied here lest the next test run with this one's.
        rosterLinks() = {};
        CoreTest::TearDown();
    }
};

TEST_F(GameLinksTest, AUnitsWordReachesTheLadderFightsHintLineInTheLadderModeOnly)
{
    ASSERT_TRUE(world().loadSceneNow(Scene_1V1Fight::kSceneName));
    world().step();
    Scene_1V1Fight* fight = Scene_1V1Fight::Instance();
    ASSERT_NE(fight, nullptr);
    std::vector<std::string> shown;
    // Replaces the fight's hint output with a recorder that refers to the local vector, so it must
    // not be called after this test ends.
    fight->showHint = [&shown](std::string_view text) { shown.emplace_back(text); };
    const std::pair<PlayType, bool> cases[] = {
        {PlayType::对战模式, true}, {PlayType::锦标赛模式, false}, {PlayType::战役模式, false}};
    for (const auto& [mode, heard] : cases) {
        // Without this, the hint heard in the ladder case would still be there when the next two
        // modes expect none.
        shown.clear();
        GameMan::Instance().playType = mode;
        // The mode changes after linkGameState has run, so the cases pass only if the link looks
        // at playType on every call rather than once when it is made.
        rosterLinks().fightHint("鬼面: 没偷到技能");
        EXPECT_EQ(shown, heard ? std::vector<std::string>{"鬼面: 没偷到技能"} : std::vector<std::string>{})
            << static_cast<int>(mode);
    }
}

/// The game as it starts: its host made on a data folder of its own and the first scene begun, so that the links are
/// the ones the app itself makes.
class StartedGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        host = GameHost::start({.dataDir = folder.path(), .seed = 1}, error);
        ASSERT_NE(host, nullptr) << error;
        host->beginGame();
        host->step(1.0f / 60);
    }

    void TearDown() override
    {
        // A failed ASSERT in SetUp skips the test body but not TearDown, so host may be null here.
        if (host)
            host->shutDown();
        host.reset();
        // Moves out of the data folder before its destructor runs, since Windows does not remove a
        // directory that is a process's current one.
        std::filesystem::current_path(folder.path().parent_path());
    }

    // Declared before host, so it is destroyed after it and the data folder outlasts the host that
    // uses it.
    TemporaryFolder folder;
    std::unique_ptr<GameHost> host;
};

TEST_F(StartedGameTest, ThePassiveCardsOfTheCatalogueAreTheSkillClassesOwnTypes)
{
    // The game state fills the catalogue when the record is in, as after the login.
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    game.Init();
    const auto passive = findCardModel("白牛击退");
    ASSERT_NE(passive, nullptr);
    EXPECT_NE(passive->skillActionType, SkillActionType::主动) << "a passive card";
    const auto active = findCardModel("火焰冲击");
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->skillActionType, SkillActionType::主动);
    EXPECT_FALSE(active->lv1Info.empty()) << "the class's own texts";
}

TEST_F(StartedGameTest, TheTowerFetchOfTheGameStateFillsTheTowersOpponents)
{
    finishStartingLocalServer(settings());
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    // Emptied first, so that the opponents counted below can only come from this fetch.
    TowerState::towerData = {};
    ASSERT_TRUE(game.InitTowerFight());
    EXPECT_GE(TowerState::towerData.list11.size(), 2u) << "the tower shop offers two climbs a floor";
}

TEST_F(StartedGameTest, AUnitReadsItsEvolutionFromThePlayersRecord)
{
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    // The record calls the hero "大法师" while the object and its class go by "Hero_DaFaShi"; the
    // flag arrives only if the unit finds its entry across the two names. The entry is added
    // before the unit is made.
    game.playData->heroDataList.push_back(HeroData{.HeroCode = "大法师", .HasEvolution1 = true});
    GameObject& object = world().createObject("Hero_DaFaShi");
    const RosterUnit& mage = addUnitClass(object, "Hero_DaFaShi");
    EXPECT_TRUE(mage.HasEvolution1);
    object.destroy();
}

} // namespace
} // namespace zorvak
