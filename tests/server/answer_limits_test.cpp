#include "server/request_query.h"
#include "server/server_fixture.h"
#include "server/uploads.h"

#include <gmock/gmock.h>

#include <set>

namespace zorvak::testing {
namespace {

using nlohmann::json;

class AnswerLimitTest : public ServerTest {};

TEST_F(AnswerLimitTest, EveryScoreGetsALadderRecordOfTenRounds)
{
    for (int score : {-2000000000, -3, 0, 1000, 2999, 2147483647}) {
        json record = fetch("GetLadderData", {{"score", std::to_string(score)}});
        EXPECT_EQ(json::parse(record["Json"].get<std::string>()).size(), 10u) << "score " << score;
    }
}

TEST_F(AnswerLimitTest, TournamentFieldHasSevenDistinctShortNamesWithoutTheBye)
{
    // A crowd of uploads near one score whose names would clash on the map captions.
    constexpr int crowdedScore = 700000;
    for (int index = 0; index < 6; ++index)
        ASSERT_EQ(call("AddData", ladderUpload("同名玩家" + std::to_string(index), crowdedScore)).status, 200);
    // Both names show as "😀" and half a character on a caption.
    ASSERT_EQ(call("AddData", ladderUpload("😀😀", crowdedScore)).status, 200);
    ASSERT_EQ(call("AddData", ladderUpload("😀😁", crowdedScore)).status, 200);
    ASSERT_EQ(call("AddData", ladderUpload("轮空大王", crowdedScore)).status, 200);
    ASSERT_EQ(call("AddData", ladderUpload("我是轮空", crowdedScore)).status, 200);

    for (std::string map : {"战场-石头广场", "战场-密林", "新地图"}) {
        json field = fetch("GetJBSData", {{"map", map}, {"score", std::to_string(crowdedScore)}});
        ASSERT_EQ(field.size(), 7u);
        std::set<std::u16string> shortNames;
        for (auto& player : field) {
            std::string name = player["UserName"];
            EXPECT_EQ(name.find("轮空"), std::string::npos);
            shortNames.insert(server::utf16Prefix(name, 3));
            EXPECT_EQ(json::parse(player["Json"].get<std::string>()).size(), 10u);
        }
        EXPECT_EQ(shortNames.size(), 7u) << map;
    }
}

TEST_F(AnswerLimitTest, TowerListsHoldTwoClimbsThatReachTheirFloor)
{
    // Short climbs nearest to the score must not be offered on floors they never reached.
    constexpr int climberScore = 800000;
    for (int floors = 1; floors <= 3; ++floors)
        for (int copy = 0; copy < 3; ++copy)
            ASSERT_EQ(call("AddTowerData", climbUpload("短爬", climberScore, floors, false)).status, 200);

    json tower = fetch("GetTowerData", {{"score", std::to_string(climberScore)}});

    for (int floor = 1; floor <= 4; ++floor) {
        json list = tower["list1" + std::to_string(floor)];
        ASSERT_GE(list.size(), 2u) << floor;
        EXPECT_NE(list[0]["ID"], list[1]["ID"]);
        for (auto& climb : list)
            EXPECT_GE(json::parse(climb["Json"].get<std::string>()).size(), static_cast<std::size_t>(floor));
    }
    ASSERT_TRUE(tower["TowerMaster"].is_object());
    EXPECT_EQ(json::parse(tower["TowerMaster"]["Json"].get<std::string>()).size(), 5u);
    EXPECT_EQ(tower["TowerMaster"]["IsTowerMaster"], 1);
}

TEST_F(AnswerLimitTest, TowerMasterBoardHasNineTiersOfFiveFloorMasters)
{
    const std::vector<std::string> tiers = {"青铜塔", "白银塔", "黄金塔", "铂金塔", "钻石塔",
                                            "王者塔", "传奇塔", "冠绝塔", "神塔"};
    const int lowest[] = {-2147483647, 1000, 1200, 1400, 1600, 1800, 2000, 3000, 4000};
    const int highest[] = {1000, 1200, 1400, 1600, 1800, 2000, 3000, 4000, 2147483647};

    json board = fetch("GetTowerMaster");

    ASSERT_EQ(board.size(), tiers.size());
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        EXPECT_EQ(board[tier]["Name"], tiers[tier]);
        ASSERT_FALSE(board[tier]["list"].empty()) << "a new database has a master in every tier";
        for (auto& master : board[tier]["list"]) {
            EXPECT_EQ(json::parse(master["Json"].get<std::string>()).size(), 5u);
            EXPECT_GE(master["Score"].get<int>(), lowest[tier]);
            EXPECT_LT(master["Score"].get<int>(), highest[tier]);
        }
    }
}

} // namespace
} // namespace zorvak::testing
