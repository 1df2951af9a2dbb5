// The top bar of the versus fights: the first plate is the player's and the second the opponent's, each with its
// own hearts line, on whichever map side the player stands.

#include "engine/ui/label.h"
#include "game/core/state/game_man.h"
#include "game/versus/fight/fight_verdict.h"
#include "game/versus/fight/versus_fight_scene.h"
#include "game/versus/ladder/scene_1v1_fight.h"
#include "game/versus/protocol/battle_oppo_data.h"
#include "game/versus/replay/scene_ladder_his.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"
#include "game/versus/tower/tower_state.h"
#include "versus_scene_fixture.h"

#include <string>

namespace zorvak {
namespace {

constexpr const char* kPlayer = "我自己";
constexpr const char* kOpponent = "对面的人";

// Holds copies of the label texts as they stood when read. A name is "(none)" when its label is
// missing; a status is empty when its label or parent is missing or the parent is switched off.
struct Plates {
    std::string p1name;
    std::string p2name;
    std::string p1status;
    std::string p2status;
};

class NamePlatesTest : public VersusSceneFixture {
protected:
    // The base fixture runs first, and GameMan is touched after it. The chosen hero is a clone of
    // the catalogue's Hero_001, and its skill list is emptied on the object that ChooseHero hands
    // back.
    void SetUp() override
    {
        VersusSceneFixture::SetUp();
        GameMan& game = GameMan::Instance();
        game.playData->name = kPlayer;
        game.ChooseHero(game.heroModel_dic.find("Hero_001")->Clone())->HeroSkillList.clear();
    }

    // Loads the scene, lets the world run one step and then reads the four labels from the fight
    // that is current. The status texts depend on the parent object being active, so a line that
    // is hidden on screen can't pass as a shown one.
    static Plates open(std::string_view sceneName)
    {
        EXPECT_TRUE(world().loadSceneNow(sceneName));
        world().step();
        const VersusFightScene* fight = VersusFightScene::Instance();
        // Without a fight the plates come back empty, so the comparisons with real names fail
        // instead of reading through a null pointer.
        if (!fight)
            return {};
        const auto text = [](const Ref<Label>& label) { return label ? label->text : std::string("(none)"); };
        const auto status = [&text](const Ref<Label>& label) {
            return label && label->object().parent() && label->object().parent()->activeSelf() ? text(label)
                                                                                               : std::string();
        };
        return {.p1name = text(fight->text_p1name),
                .p2name = text(fight->text_p2name),
                .p1status = status(fight->text_p1status),
                .p2status = status(fight->text_p2status)};
    }
};

// With the player on "右", battleRightData is theirs and battleLeftData the opponent's. The hearts
// 11 and 4 differ, so plates filled in plain left-to-right order would show 4 on the first line
// and fail.
TEST_F(NamePlatesTest, TheLadderPlayerOnTheRightKeepsTheFirstPlateAndTheirOwnHearts)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::对战模式;
    BattleOppoData::ladder = Ladder{.ID = 5, .UserName = kOpponent, .PlayPos = "P1", .MapName = "战场-密林"};
    StagePlayerData opponent{.playName = kOpponent};
    // Gives the opponent's record kFinalRound rounds, each default-made and without heroes.
    opponent.stageData.resize(Scene_1V1Fight::kFinalRound);
    game.InitBattleData(opponent);
    game.play2Name = kOpponent;
    game.curPlayerPos = "右";
    game.battleLeftData->heartCount = 4;
    game.battleRightData->heartCount = 11;
    const Plates plates = open(Scene_1V1Fight::kSceneName);
    EXPECT_EQ(plates.p1name, kPlayer);
    EXPECT_EQ(plates.p2name, kOpponent);
    // rfind with position 0 tests for a prefix: "血 11/" has to open the text, while the maximum
    // after the slash is left open.
    EXPECT_EQ(plates.p1status.rfind("血 11/", 0), 0u) << plates.p1status;
    EXPECT_EQ(plates.p2status.rfind("血 4/", 0), 0u) << plates.p2status;
}

TEST_F(NamePlatesTest, TheTowerAndTheReplayNameThePlayerFirstOnEitherSide)
{
    GameMan& game = GameMan::Instance();
    for (const char* side : {"左", "右"}) {
        game.playType = PlayType::天梯加赛模式;
        // Index 0 picks the single floor listed below. For side "左" that floor stores "右", and the
        // fight has to set curPlayerPos back to "左".
        game.curTowerStageIndex = 0;
        // The floor's stored side puts the player on the other one.
        game.towerOppoDataList = {{.mapName = "战场-密林", .playerPos = std::string(side) == "左" ? "右" : "左"}};
        TowerState::curTowerData.UserName = kOpponent;
        const Plates tower = open(Scene_Tower1V1Fight::kSceneName);
        EXPECT_EQ(game.curPlayerPos, side);
        EXPECT_EQ(tower.p1name, kPlayer) << side;
        EXPECT_EQ(tower.p2name, kOpponent) << side;

        game.playType = PlayType::天梯回溯;
        // Here myPos is the player's own side, not the opposite one as on a tower floor. Both
        // names differ from kPlayer and kOpponent, so a plate filled from the current player or
        // from the tower's data would be noticed.
        game.curLadderResult = LadderResult{.mapName = "战场-海岛",
                                            .myName = "当时的我",
                                            .enemyName = "当时的对手",
                                            .gameResult = match_result::kWon,
                                            .myPos = side,
                                            .round = 3};
        const Plates replay = open(Scene_LadderHis::kSceneName);
        EXPECT_EQ(replay.p1name, "当时的我") << side;
        EXPECT_EQ(replay.p2name, "当时的对手") << side;
    }
}

} // namespace
} // namespace zorvak
