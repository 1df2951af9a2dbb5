#include "server/server_fixture.h"
#include "server/uploads.h"

#include <gmock/gmock.h>

#include <regex>

namespace zorvak::testing {
namespace {

using nlohmann::json;

const std::regex isoTime(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");

class ActionTest : public ServerTest {};

TEST_F(ActionTest, OneUploadedLineUpIsServedToAnotherPlayer)
{
    std::string lineup = ladderLineup({.name = "Hero_008", .cardLevel = 3, .x = -7.25, .y = -2.5});
    constexpr int lonelyScore = 900000;
    WireReply upload = call("AddData", ladderUpload("阿&B=C#D%E 小明", lonelyScore, lineup));
    ASSERT_EQ(upload.status, 200) << upload.body;

    json served = fetch("GetLadderData", {{"score", std::to_string(lonelyScore - 5)}});

    EXPECT_EQ(served["ID"], std::stoi(upload.body));
    EXPECT_EQ(served["UserName"], "阿&B=C#D%E 小明");
    EXPECT_EQ(served["Score"], lonelyScore);
    EXPECT_EQ(served["Json"], lineup) << "uploads come back verbatim";
    EXPECT_EQ(served["PlayPos"], "左");
    EXPECT_EQ(served["MapName"], "战场-密林");
    EXPECT_TRUE(std::regex_match(served["CreateTime"].get<std::string>(), isoTime));
}

TEST_F(ActionTest, LadderResultsAreCountedOnTheStoredLineUp)
{
    int id = std::stoi(call("AddData", ladderUpload("对手", 1234)).body);

    EXPECT_EQ(call("UpdateLadderWin", {{"win", "1"}, {"id", std::to_string(id)}}).status, 200);
    EXPECT_EQ(call("UpdateLadderWin", {{"win", "1"}, {"id", std::to_string(id)}}).status, 200);
    EXPECT_EQ(call("UpdateLadderWin", {{"win", "0"}, {"id", std::to_string(id)}}).status, 200);
    EXPECT_EQ(call("UpdateLadderWin", {{"win", "1"}, {"id", "2000000000"}}).status, 404);

    auto results = server::ServerStore(database()).ladderResults(id);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->wins, 2);
    EXPECT_EQ(results->losses, 1);
}

TEST_F(ActionTest, QuestionBoardListsARangeNewestFirst)
{
    EXPECT_EQ(call("GetQandAList", {{"startIndex", "1"}, {"endIndex", "10"}}).body, "[]");
    for (int question = 1; question <= 12; ++question)
        ASSERT_EQ(call("AddQandA", {{"Q", "问题 " + std::to_string(question) + " & = # %\n"}}).status, 200);

    json firstTen = fetch("GetQandAList", {{"startIndex", "1"}, {"endIndex", "10"}});
    json lastTwo = fetch("GetQandAList", {{"startIndex", "11"}, {"endIndex", "12"}});
    json beyond = fetch("GetQandAList", {{"startIndex", "13"}, {"endIndex", "20"}});

    ASSERT_EQ(firstTen.size(), 10u);
    EXPECT_EQ(firstTen[0]["Questions"], "问题 12 & = # %\n");
    EXPECT_EQ(firstTen[9]["Questions"], "问题 3 & = # %\n");
    ASSERT_EQ(lastTwo.size(), 2u);
    EXPECT_EQ(lastTwo[1]["Questions"], "问题 1 & = # %\n");
    EXPECT_EQ(beyond, json::array());
    EXPECT_EQ(firstTen[0]["Answers"], "");
    EXPECT_TRUE(std::regex_match(firstTen[0]["QCreateTime"].get<std::string>(), isoTime));
}

TEST_F(ActionTest, RedeemCodesAreValidExactlyWhenConfigured)
{
    EXPECT_EQ(call("CheckRedeemCode", {{"code", std::string(knownRedeemCode)}}).body, "1");
    EXPECT_EQ(call("CheckRedeemCode", {{"code", "K-7"}}).body, "0");
    EXPECT_EQ(call("CheckRedeemCode", {{"code", std::string(knownRedeemCode) + " "}}).body, "0");
}

TEST_F(ActionTest, EventLogsAreStoredWithABoundOnTheirSize)
{
    int before = counts().logs;

    EXPECT_EQ(call("Addlog", {{"playname", "Zorvak2"}, {"eventname", "AppFirstStart"}}).status, 200);
    EXPECT_EQ(call("Addlog", {{"eventname", "ladder"}, {"playname", "玩家-梯1000-金5-端PC-战次0"}}).status, 200);
    EXPECT_EQ(call("Addlog", {{"playname", "Zorvak2"}, {"eventname", std::string(5000, 'x')}}).status, 400);

    EXPECT_EQ(counts().logs, before + 2);
}

TEST_F(ActionTest, ClimbsBecomeOpponentsAndFinishedWinsBecomeMasters)
{
    constexpr int platinumScore = 1500;
    ASSERT_EQ(call("AddTowerData", climbUpload("败者", platinumScore, 5, false)).status, 200);
    WireReply master = call("AddTowerData", climbUpload("新塔主", platinumScore, 5, true));
    ASSERT_EQ(master.status, 200);

    json board = fetch("GetTowerMaster");
    json tower = fetch("GetTowerData", {{"score", std::to_string(platinumScore)}});

    EXPECT_EQ(board[3]["Name"], "铂金塔");
    EXPECT_EQ(board[3]["list"][0]["ID"], std::stoi(master.body));
    EXPECT_EQ(board[3]["list"][0]["IsTowerMaster"], 1);
    EXPECT_EQ(tower["TowerMaster"]["ID"], std::stoi(master.body)) << "the current master of the player's tier";
    for (auto& group : board)
        for (auto& record : group["list"])
            EXPECT_NE(record["UserName"], "败者") << "only a won fifth floor makes a master";
}

} // namespace
} // namespace zorvak::testing
