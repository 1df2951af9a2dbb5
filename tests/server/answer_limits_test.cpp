/*
 * Checks through the game's client how many records the server's answers hold and which ones it
 * picks, for ladder opponents, tournament fields, tower lists and the tower master board. Where
 * the choice matters, a test first uploads players at a score of its own and then asks at or next
 * to it, so that the wanted picks compete with clashing or nearer ones. Sizes are asserted before
 * the code indexes into a list, since a short answer would otherwise be read past its end.
 */
#include "server/game_lineups.h"
#include "server/request_query.h"
#include "server/server_fixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace zorvak::testing {
namespace {

class AnswerLimitTest : public ServerTest {};

TEST_F(AnswerLimitTest, EveryScoreGetsALadderRecordOfTenRounds)
{
    // The last value is the largest 32-bit int and the first lies near the smallest, so score
    // arithmetic is tried at both ends as well as at ordinary scores.
    for (int score : {-2000000000, -3, 0, 1000, 2999, 2147483647}) {
        std::optional<Ladder> record = client().getLadderData(score);
        ASSERT_TRUE(record) << "score " << score;
        auto rounds = ladderRounds(*record);
        ASSERT_TRUE(rounds) << "score " << score;
        EXPECT_EQ(rounds->size(), 10u) << "score " << score;
    }
}

TEST_F(AnswerLimitTest, TournamentFieldHasSevenDistinctShortNamesWithoutTheBye)
{
    // A crowd of uploads near one score whose names would clash on the map captions.
    constexpr int crowdedScore = 700000;
    std::vector<std::string> names;
    // These six names share their first three characters, so a field can take one of them at most.
    for (int index = 0; index < 6; ++index)
        names.push_back("同名玩家" + std::to_string(index));
    // Both names show as "😀" and half a character on a caption.
    for (std::string name : {"😀😀", "😀😁", "轮空大王", "我是轮空"})
        names.push_back(name);
    for (const std::string& name : names)
        ASSERT_TRUE(client().addData(matchUpload(name, crowdedScore))) << name;

    for (std::string map : {"战场-石头广场", "战场-密林", "新地图"}) {
        // Of the ten uploads at this score at most two fit one field: one of the six alike names
        // and one of the two emoji names. The other five places must go to players found farther
        // away.
        std::optional<std::vector<Ladder>> field = client().getJBSData(map, crowdedScore);
        ASSERT_TRUE(field) << map;
        ASSERT_EQ(field->size(), 7u);
        std::set<std::u16string> shortNames;
        for (const Ladder& player : *field) {
            EXPECT_EQ(player.UserName.find("轮空"), std::string::npos);
            // The prefix counts UTF-16 units, and an emoji takes two. "😀😀" and "😀😁" therefore
            // agree in their first three units, and the set would shrink to six if both were
            // picked.
            shortNames.insert(server::utf16Prefix(player.UserName, 3));
            EXPECT_EQ(ladderRounds(player).value_or(std::vector<SamllStagePlayerData>{}).size(), 10u);
        }
        EXPECT_EQ(shortNames.size(), 7u) << map;
    }
}

TEST_F(AnswerLimitTest, TournamentFieldTakesPlayersOfTheRequestedMapFirst)
{
    // Seven players of each map at one score; the other map's players are nearer to the asked score.
    constexpr int fieldScore = 600000;
    const std::vector<std::string> maps = {"战场-密林", "新地图"};
    for (std::size_t map = 0; map < maps.size(); ++map) {
        for (int index = 0; index < 7; ++index) {
            // The numbers come early in the name so that the first three characters differ, as in
            // "3号1"; otherwise the short-name rule would keep seven players of one map from
            // filling a field.
            LadderLineupUpload upload = matchUpload(fmt::format("{}号{}选手", index, map), fieldScore + int(map));
            upload.mapName = maps[map];
            ASSERT_TRUE(client().addData(upload));
        }
    }

    for (std::size_t map = 0; map < maps.size(); ++map) {
        // The first map's players stand at 600000 and are asked for at 600001, the second's stand
        // at 600001 and are asked for at 600000. Choosing by distance alone would return the wrong
        // map both times.
        std::optional<std::vector<Ladder>> field = client().getJBSData(maps[map], fieldScore + 1 - int(map));
        ASSERT_TRUE(field);
        for (const Ladder& player : *field)
            EXPECT_EQ(player.MapName, maps[map]) << player.UserName;
    }
}

TEST_F(AnswerLimitTest, TowerListsHoldTwoClimbsThatReachTheirFloor)
{
    // Short climbs nearest to the score must not be offered on floors they never reached.
    constexpr int climberScore = 800000;
    // Nine climbs stand exactly at the asked score, three each of one, two and three floors. The
    // list for floor 4 has to pass over all nine.
    for (int floors = 1; floors <= 3; ++floors)
        for (int copy = 0; copy < 3; ++copy)
            ASSERT_TRUE(client().addTowerData(climbOf("短爬", climberScore, floors, false)));

    std::optional<TowerData> tower = client().getTowerData(climberScore);

    ASSERT_TRUE(tower);
    const std::vector<X3Tower>* lists[] = {&tower->list11, &tower->list12, &tower->list13, &tower->list14};
    for (std::size_t floor = 1; floor <= 4; ++floor) {
        const std::vector<X3Tower>& list = *lists[floor - 1];
        ASSERT_GE(list.size(), 2u) << floor;
        EXPECT_NE(list[0].ID, list[1].ID);
        for (const X3Tower& climb : list)
            EXPECT_GE(towerFloors(climb).value_or(std::vector<SamllTowerPlayerData>{}).size(), floor);
    }
    EXPECT_EQ(towerFloors(tower->TowerMaster).value_or(std::vector<SamllTowerPlayerData>{}).size(), 5u);
    EXPECT_EQ(tower->TowerMaster.IsTowerMaster, 1);
}

TEST_F(AnswerLimitTest, TowerMasterBoardHasNineTiersOfFiveFloorMasters)
{
    const std::vector<std::string> tiers = {"青铜塔", "白银塔", "黄金塔", "铂金塔", "钻石塔",
                                            "王者塔", "传奇塔", "冠绝塔", "神塔"};
    // Each tier includes its lowest score and excludes its highest, which is the lowest of the
    // next tier: a master at 1200 belongs to the third tier, not the second.
    const int lowest[] = {-2147483647, 1000, 1200, 1400, 1600, 1800, 2000, 3000, 4000};
    const int highest[] = {1000, 1200, 1400, 1600, 1800, 2000, 3000, 4000, 2147483647};

    auto pending = client().getTowerMaster();
    finishHttpRequests();
    std::optional<std::vector<TowerMasterGroup>> board = pending.answer();

    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), tiers.size());
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        EXPECT_EQ((*board)[tier].Name, tiers[tier]);
        ASSERT_FALSE((*board)[tier].list.empty()) << "a new database has a master in every tier";
        for (const X3Tower& master : (*board)[tier].list) {
            EXPECT_EQ(towerFloors(master).value_or(std::vector<SamllTowerPlayerData>{}).size(), 5u);
            EXPECT_GE(master.Score, lowest[tier]);
            EXPECT_LT(master.Score, highest[tier]);
        }
    }
}

} // namespace
} // namespace zorvak::testing
