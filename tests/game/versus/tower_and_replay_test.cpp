/*
 * Checks the tower climb and the ladder replay at two levels. The rules for pay, sides, maps and
 * field additions are called directly with plain values, without a scene. The scene tests first
 * fill the game state with a play type, sides, stored line-ups and picked heroes, then load the
 * fight scene and step the world once before they look at the units. From there Btn_Go starts the
 * fight and ShowEndPanel ends it with a result set by hand, and the tests compare what was
 * recorded, paid or left alone.
 */
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/core/state/constant.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/units/hero/hero_base.h"
#include "game/versus/fight/fight_verdict.h"
#include "game/versus/fight/game_speed_controller.h"
#include "game/versus/replay/scene_ladder_his.h"
#include "game/versus/tower/scene_tower_1v1_fight.h"
#include "game/versus/tower/tower_climb.h"
#include "game/versus/tower/tower_state.h"
#include "platform/json_record.h"
#include "platform/preference_store.h"
#include "versus_scene_fixture.h"

#include <gmock/gmock.h>

namespace zorvak {
namespace {

using ::testing::Each;
using ::testing::Gt;
using ::testing::Lt;

// A hero of a stored line-up with just a name and a place; the other fields keep their defaults.
StageHero stored(std::string name, float x, float y)
{
    return StageHero{.heroName = std::move(name), .pos_x = x, .pos_y = y};
}

TEST(TowerClimbRules, EachFloorPaysAsTheClimbsTable)
{
    struct Case {
        int floorIndex;
        bool won;
        int score;
        int gold;
        const char* info;
    };
    // Each case starts from 100 points and 50 gold. Floor indexes count from 0: a win on the first
    // floor pays one point and no gold, a win on the next two also pays 2 gold, and a loss takes 2
    // points and leaves the gold. The score line ends with a line break even when no gold line
    // follows.
    const Case cases[] = {
        {0, true, 101, 50, "天梯分 100+1\r\n"},
        {1, true, 101, 52, "天梯分 100+1\r\n金币 50+2"},
        {2, true, 101, 52, "天梯分 100+1\r\n金币 50+2"},
        {3, false, 98, 50, "天梯分 100-2\r\n"},
    };
    for (const Case& c : cases) {
        PlayerData record;
        record.score = 100;
        record.gold = 50;
        const tower::FloorEndTexts texts = tower::payFloor(record, c.floorIndex, c.won);
        EXPECT_EQ(record.score, c.score) << c.floorIndex;
        EXPECT_EQ(record.gold, c.gold) << c.floorIndex;
        EXPECT_EQ(texts.info, c.info) << c.floorIndex;
        EXPECT_EQ(texts.rating, c.won ? "胜!" : "负!");
    }
    // The top floor pays even for a loss: an empty record goes to 3 points and one counted ladder
    // run. A win adds 15 more, so 0 + 3 + 15 gives 18, and the gold goes from 10 to 30.
    PlayerData lost;
    EXPECT_EQ(tower::payTop(lost, false).result, "失 败");
    EXPECT_EQ(lost.score, 3);
    EXPECT_EQ(lost.ladderCount, 1);
    PlayerData won;
    won.gold = 10;
    EXPECT_THAT(tower::payTop(won, true).info, ::testing::HasSubstr("当前积分: 3 + 15"));
    EXPECT_EQ(won.score, 18);
    EXPECT_EQ(won.gold, 30);
    // A lost floor 3 goes up as round 13, the top floor as 15.
    EXPECT_EQ(tower::climbUpload(won, 2, false, {}).roundCount, 13);
    EXPECT_EQ(tower::climbUpload(won, 4, true, {}).roundCount, 15);
}

TEST(TowerClimbRules, SidesStartsAndMaps)
{
    // The first argument is the side stored with the floor, the second the side the player has
    // now. A stored side wins over the current one, so the player changes over when both are the
    // same.
    EXPECT_EQ(tower::playerSideAgainst("左", "左"), "右");
    EXPECT_EQ(tower::playerSideAgainst("右", "右"), "左");
    // A floor stored without a side leaves the player where the shop put them, and the opponent opposite.
    EXPECT_EQ(tower::playerSideAgainst("", "右"), "右");
    // The start point is moved to the player's own half. An x of 0 belongs to neither half and
    // becomes 6 steps out, here -6; an x on the wrong half is mirrored, here -3 to 3. The height y
    // is kept and z is set to 0.
    EXPECT_EQ(tower::ownStart({0, 0, 3}, "左"), glm::vec3(-6, 0, 0));
    EXPECT_EQ(tower::ownStart({-3, 2, 0}, "右"), glm::vec3(3, 2, 0));
    // The picks 20, 59, 69 and 79 lie on borders of the map ranges. The last range leads back to
    // the first map, so 79 gives the same as 0.
    EXPECT_EQ(tower::mapOfPick(0), "石头广场");
    EXPECT_EQ(tower::mapOfPick(20), "海岛");
    EXPECT_EQ(tower::mapOfPick(59), "密林");
    EXPECT_EQ(tower::mapOfPick(69), "巨神遗迹");
    EXPECT_EQ(tower::mapOfPick(79), "石头广场");
}

TEST(TowerClimbRules, OnlyTheTopFloorHasCastlesAndGiants)
{
    // The floor is given by its index from 0, so 3 is the fourth floor and 4 the top one.
    EXPECT_TRUE(tower::floorAdditions(1, false, {}).empty());
    EXPECT_EQ(tower::floorAdditions(3, true, {}).size(), 8u);
    const std::vector<FieldAddition> top = tower::floorAdditions(4, false, {1, -1, 0.5f, 0});
    // Fourteen entries: the two castles at x -11 and 11, the four giants of level 5 counted below,
    // and eight more, as many as the fourth floor gets in all.
    ASSERT_EQ(top.size(), 14u);
    EXPECT_EQ(top[0].at.x, -11);
    EXPECT_EQ(top[1].at.x, 11);
    const auto giants = std::count_if(top.begin(), top.end(), [](const FieldAddition& add) {
        return add.name.find("巨人") != std::string_view::npos && add.level == 5;
    });
    EXPECT_EQ(giants, 4);
    // Two castles left alone end the top floor; elsewhere the tower has no stand-off.
    const FieldCount castlesAlone{.playerLive = 1, .opponentLive = 1, .playerCastle = true, .opponentCastle = true};
    EXPECT_EQ(judgeField(castlesAlone, DrawRule::CastlesAlone), FightVerdict::Draw);
    EXPECT_EQ(judgeField(castlesAlone, DrawRule::None), std::nullopt);
    // The live counts stay as they were and just the flag changes, which shows that a fallen
    // castle is judged before the draw of castles left alone.
    FieldCount fallen = castlesAlone;
    fallen.opponentCastleDown = true;
    EXPECT_EQ(judgeField(fallen, DrawRule::CastlesAlone), FightVerdict::MatchWon);
}

// The replay keeps the ladder's giants and castles but stands the soldiers of a base or the final round by the
// edges at x 4.5, left side first; states without soldiers stay as the ladder has them.
TEST(ReplayAdditions, SoldiersStandAtTheReplaysOwnPoints)
{
    const std::vector<glm::vec3> soldierPoints{{-4.5f, 4, 0}, {-4.5f, 5, 0}, {-4.5f, -4, 0}, {-4.5f, -5, 0},
                                               {4.5f, -4, 0}, {4.5f, -5, 0}, {4.5f, 4, 0},   {4.5f, 5, 0}};
    // Two soldiers go in and eight come out: the replay puts its full set in place of the ladder's
    // soldiers, whatever their number. With the castle and the giant that makes 1 + 8 + 1 = 10
    // entries.
    const std::vector<FieldAddition> ladder{
        {VersusFightScene::kCastle, {-10, 0, 0}, "P1", "城堡", 1},
        {VersusFightScene::kSoldier, {-5, 4.6f, 0}, "P1", "士兵", 1},
        {VersusFightScene::kSoldier, {5, -4.6f, 0}, "P2", "士兵", 1},
        {VersusFightScene::kLeftGiant, {-4, 0.5f, 0}, "P1", "P1巨人", 10},
    };
    const std::vector<FieldAddition> replay = replayAdditions(ladder);
    ASSERT_EQ(replay.size(), 10u);
    // The castle still comes first and the giant last, so the soldiers take the place the ladder's
    // soldiers had in the list.
    EXPECT_EQ(replay.front().prefab, VersusFightScene::kCastle);
    EXPECT_EQ(replay.back().at, glm::vec3(-4, 0.5f, 0));
    std::vector<glm::vec3> soldiers;
    for (const FieldAddition& add : replay)
        if (add.prefab == VersusFightScene::kSoldier) {
            soldiers.push_back(add.at);
            EXPECT_EQ(add.sideTag, add.at.x < 0 ? "P1" : "P2");
        }
    // The comparison includes the order: the four points of the left side come before those of the
    // right.
    EXPECT_EQ(soldiers, soldierPoints);
    const std::vector<FieldAddition> giantOnly{{VersusFightScene::kLeftGiant, {-4, 0, 0}, "P1", "P1巨人", 3}};
    EXPECT_EQ(replayAdditions(giantOnly).size(), 1u);
}

class VersusSceneTest : public VersusSceneFixture {
protected:
    // Puts clones of catalogue heroes into the team and takes their cards away, so that neither
    // the catalogue nor a hero's own cards influence a test.
    void pick(std::initializer_list<const char*> names)
    {
        GameMan& game = GameMan::Instance();
        for (const char* name : names)
            game.ChooseHero(game.heroModel_dic.find(name)->Clone())->HeroSkillList.clear();
    }

    // The x of each hero of a team. Units without a heroModel are skipped, so the sizes checked by
    // the tests count heroes and nothing else on the field.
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

TEST_F(VersusSceneTest, ATowerFloorStoredOnTheLeftPutsThePlayerRightAndGoRecordsEachHeroWhereItStood)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::天梯加赛模式;
    game.curPlayerPos = "左";
    game.curTowerStageIndex = 0;
    // This entry belongs to an earlier climb. Starting the first floor has to drop it, which is
    // why one recorded floor is expected after Btn_Go and not two.
    game.towerPlayerData.towerRoundData.push_back({.mapName = "一次早先的攀登"});
    // The stored hero at x 6 is on the wrong half for a team on the left and must be mirrored. The
    // second name is in no catalogue, so it is left out and one opponent remains.
    game.towerOppoDataList = {{.mapName = "战场-密林",
                               .playerPos = "左",
                               .curHeroList = {stored("Hero_002", 6, 1), stored("不存在的英雄", -5, 0)}}};
    TowerState::curTowerData.UserName = "塔上的人";
    pick({"Hero_001", "Hero_001"});
    // Both heroes have the same name, and neither stands on the right half the player will get: -6
    // is mirrored to 6, and 0 is moved out to 6. They differ just in y, 2 and 0.
    game.HeroList[0]->pos = {-6, 2, 0};
    game.HeroList[1]->pos = {0, 0, 0};
    ASSERT_TRUE(world().loadSceneNow(Scene_Tower1V1Fight::kSceneName));
    world().step();
    Scene_Tower1V1Fight* fight = Scene_Tower1V1Fight::Instance();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(game.curPlayerPos, "右");
    EXPECT_EQ(fight->text_round->text, "高塔第1层");
    EXPECT_EQ(fight->text_p2name->text, "塔上的人");
    EXPECT_THAT(xsOf(fight->teamManager().teamP1HeroMap), Each(Gt(0.0f)));
    const std::vector<float> theirs = xsOf(fight->teamManager().teamP2HeroMap);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_THAT(theirs, Each(Lt(0.0f)));
    // Go moves the climb to the next floor index and writes the floor down with the player's side
    // and the places the heroes really had, not the ones they came with.
    GameSpeedController::Instance()->Btn_Go();
    EXPECT_EQ(game.curTowerStageIndex, 1);
    ASSERT_EQ(game.towerPlayerData.towerRoundData.size(), 1u);
    const SamllTowerPlayerData& floor = game.towerPlayerData.towerRoundData[0];
    EXPECT_EQ(floor.mapName, "战场-密林");
    EXPECT_EQ(floor.playerPos, "右");
    ASSERT_EQ(floor.curHeroList.size(), 2u);
    // Two heroes of one name keep their own points.
    EXPECT_EQ(glm::vec2(floor.curHeroList[0].pos_x, floor.curHeroList[0].pos_y), glm::vec2(6, 2));
    EXPECT_EQ(glm::vec2(floor.curHeroList[1].pos_x, floor.curHeroList[1].pos_y), glm::vec2(6, 0));
}

TEST_F(VersusSceneTest, TheTopFloorHasBothCastlesAndItsEndPaysOnce)
{
    GameMan& game = GameMan::Instance();
    game.playType = PlayType::天梯加赛模式;
    game.curPlayerPos = "右";
    game.curTowerStageIndex = 4;
    // A climb stored with fewer floors fights its last one; a floor without a side leaves the player where they are.
    game.towerOppoDataList = {{.mapName = "战场-海岛", .curHeroList = {stored("Hero_002", -6, 1)}}};
    pick({"Hero_001"});
    ASSERT_TRUE(world().loadSceneNow(Scene_Tower1V1Fight::kSceneName));
    world().step();
    Scene_Tower1V1Fight* fight = Scene_Tower1V1Fight::Instance();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->text_round->text, "挑战传奇塔主");
    ASSERT_TRUE(fight->P1城堡 && fight->P2城堡);
    // P1 is the player whatever the half, so with the player on the right the P1 castle stands at
    // 11 and the opponent's at -11.
    EXPECT_FLOAT_EQ(fight->P1城堡->transform().position().x, 11);
    EXPECT_FLOAT_EQ(fight->P2城堡->transform().position().x, -11);
    EXPECT_THAT(xsOf(fight->teamManager().teamP2HeroMap), Each(Lt(0.0f)));
    const int score = game.record().score;
    // The result is set by hand in place of a fought round. The panel is shown twice, and the
    // second time must neither add the 3 points of a lost top floor nor count the run again.
    fight->fightRoundResult = match_result::kLost;
    fight->ShowEndPanel();
    fight->ShowEndPanel();
    EXPECT_EQ(fight->text_endResult->text, "失 败");
    EXPECT_EQ(game.record().score, score + 3);
    EXPECT_EQ(game.record().ladderCount, 1);
}

TEST_F(VersusSceneTest, AReplayFightsOnTheStoredSidesAndChangesNothingStored)
{
    GameMan& game = GameMan::Instance();
    // The stored player stands on the right and lost. Both facts matter below: the sides have to
    // come from this result, and the replay's own outcome will be a different one.
    LadderResult result{.mapName = "战场-海岛",
                        .myName = "我",
                        .enemyName = "旧对手",
                        .gameResult = match_result::kLost,
                        .myPos = "右",
                        .round = 10,
                        .curBattleAddState = "最终决战",
                        .leftTownCount = 2,
                        .rightTownCount = 1};
    result.myData.curHeroList = {stored("Hero_001", 5, 1)};
    result.enemyData.curHeroList = {stored("Hero_002", -5, -1), stored("Hero_003", -7, 2)};
    LadderHis history;
    history.list.push_back(result);
    // The history is put into the preferences and the copy in memory dropped, so that the stored
    // text is what the replay could change.
    preferences().setString(Constant::PlayerLadderHisKey, writeRecord(history));
    game.ladderHis = nullptr;
    game.playType = PlayType::天梯回溯;
    game.curLadderResult = result;
    // The record is brought up to date before its text is taken, so that a later difference can
    // come from the replay alone.
    game.UpdatePlayer();
    const std::string recordBefore = writeRecord(game.record());
    const std::string historyBefore = preferences().getString(Constant::PlayerLadderHisKey);
    ASSERT_TRUE(world().loadSceneNow(Scene_LadderHis::kSceneName));
    world().step();
    Scene_LadderHis* replay = Scene_LadderHis::Instance();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->text_round->text, "最终决战");
    EXPECT_EQ(replay->text_p1name->text, "我");
    ASSERT_TRUE(replay->P1城堡 && replay->P2城堡);
    EXPECT_GT(replay->P1城堡->transform().position().x, 0);
    EXPECT_THAT(xsOf(replay->teamManager().teamP1HeroMap), Each(Gt(0.0f)));
    // The stored places are already on the opponent's half, so they are used as they are and in
    // the order of the stored list.
    EXPECT_EQ(xsOf(replay->teamManager().teamP2HeroMap), (std::vector<float>{-5, -7}));
    GameSpeedController::Instance()->Btn_Go();
    // The replay ends in a draw although the stored result is a loss. The panel shows the new
    // outcome, while the record and the history must keep the same text as before.
    replay->fightRoundResult = match_result::kDraw;
    replay->ShowEndPanel();
    EXPECT_EQ(replay->text_endResult->text, "和 局");
    EXPECT_EQ(writeRecord(game.record()), recordBefore);
    EXPECT_EQ(preferences().getString(Constant::PlayerLadderHisKey), historyBefore);
}

} // namespace
} // namespace zorvak
