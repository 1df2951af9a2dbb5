#include "app/game_links.h"

#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/roster/roster_links.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"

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
        opponent.stageData.resize(Scene_1V1Fight::kFinalRound);
        game.InitBattleData(opponent);
        game.play2Name = "对手";
        linkGameState();
    }

    void TearDown() override
    {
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
    fight->showHint = [&shown](std::string_view text) { shown.emplace_back(text); };
    const std::pair<PlayType, bool> cases[] = {
        {PlayType::对战模式, true}, {PlayType::锦标赛模式, false}, {PlayType::战役模式, false}};
    for (const auto& [mode, heard] : cases) {
        shown.clear();
        GameMan::Instance().playType = mode;
        rosterLinks().fightHint("鬼面: 没偷到技能");
        EXPECT_EQ(shown, heard ? std::vector<std::string>{"鬼面: 没偷到技能"} : std::vector<std::string>{})
            << static_cast<int>(mode);
    }
}

} // namespace
} // namespace zorvak
