/*
 * Sends uploads, questions, codes and logs through the game's client to a server and checks what
 * comes back or what the store then holds. Most tests use the typed client methods; the raw call
 * is there for input the client would not send, or to see the exact status and body. Some client
 * methods return before their answer is in, and finishHttpRequests must run before those answers
 * or their effects are read.
 */
#include "game/core/records/ladder_history.h"
#include "game/versus/protocol/event_log_requests.h"
#include "server/game_lineups.h"
#include "server/server_fixture.h"

#include <gmock/gmock.h>

#include <regex>

namespace zorvak::testing {
namespace {

// Used with regex_match, so the whole text must fit: whole seconds, a closing Z and nothing after
// it.
const std::regex isoTime(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");

class ActionTest : public ServerTest {};

TEST_F(ActionTest, OneUploadedLineUpIsServedToAnotherPlayer)
{
    // The name mixes Chinese characters with a space and signs that have a meaning in form data,
    // so a missing escape on either side would change it.
    LadderLineupUpload upload = matchUpload("阿&B=C#D%E 小明", 900000,
                                            ladderMatch({.name = "Hero_008", .cardLevel = 3, .x = -7.25, .y = -2.5}));
    std::optional<int> id = client().addData(upload);
    ASSERT_TRUE(id);

    // The score asked for is 5 below the stored one, so the line-up is found by nearness and not
    // by an exact match.
    std::optional<Ladder> served = client().getLadderData(upload.score - 5);

    ASSERT_TRUE(served);
    EXPECT_EQ(served->ID, *id);
    EXPECT_EQ(served->UserName, "阿&B=C#D%E 小明");
    EXPECT_EQ(served->Score, upload.score);
    EXPECT_EQ(served->Json, writeRecord(upload.rounds)) << "uploads come back verbatim";
    EXPECT_EQ(served->PlayPos, "左");
    EXPECT_EQ(served->MapName, "战场-密林");
    EXPECT_TRUE(std::regex_match(served->CreateTime, isoTime));
}

TEST_F(ActionTest, ALongNameCostsNoUploadButIsCutBetweenCharacters)
{
    // 40 units of name; the profile screen limits no name, so honest uploads carry such names.
    const std::string longName = std::string(30, 'a') + "龙龙" + std::string(6, 'b') + "😀";
    struct Case {
        std::string name;
        std::string stored;
    };
    // The limit is 32 UTF-16 units, where an emoji takes two. With 31 letters the emoji would end
    // at 33 and is dropped whole, leaving 31; with 30 it ends at exactly 32 and stays.
    const Case cases[] = {
        {.name = longName, .stored = std::string(30, 'a') + "龙龙"},
        {.name = std::string(31, 'a') + "😀", .stored = std::string(31, 'a')},
        {.name = std::string(30, 'a') + "😀", .stored = std::string(30, 'a') + "😀"},
    };
    int score = 700000;
    for (const Case& given : cases) {
        SCOPED_TRACE(given.name);
        // Each round moves to a score of its own, so that the lookup finds this upload and not the
        // one before.
        score += 10000;
        ASSERT_TRUE(client().addData(matchUpload(given.name, score)));
        std::optional<Ladder> served = client().getLadderData(score);
        ASSERT_TRUE(served);
        EXPECT_EQ(served->UserName, given.stored);
    }
    // A name of nothing but blanks is refused, unlike one that is merely too long.
    EXPECT_EQ(call("AddData", {{"username", "   "},
                               {"score", "1"},
                               {"playpos", "左"},
                               {"mapname", "战场-密林"},
                               {"datajson", writeRecord(matchUpload("x", 1).rounds)}})
                  .status,
              400);
}

TEST_F(ActionTest, LadderResultsAreCountedOnTheStoredLineUp)
{
    int id = client().addData(matchUpload("对手", 1234)).value();

    EXPECT_TRUE(client().updateLadderWin(true, id));
    client().reportLadderResult(match_result::kLost, id);
    client().reportLadderResult(match_result::kWon, id);
    // An id that no line-up has: the client reports false, and the raw call shows the 404 behind
    // it.
    EXPECT_FALSE(client().updateLadderWin(true, 2000000000));
    EXPECT_EQ(call("UpdateLadderWin", {{"win", "1"}, {"id", "2000000000"}}).status, 404);
    // The two reported results are sent without waiting, so they must finish before the store is
    // read. Together with the direct call they make two wins and one loss.
    finishHttpRequests();

    auto results = server::ServerStore(database()).ladderResults(id);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->wins, 2);
    EXPECT_EQ(results->losses, 1);
}

TEST_F(ActionTest, QuestionBoardListsARangeNewestFirst)
{
    // An empty board is an empty list, not an error.
    EXPECT_EQ(call("GetQandAList", {{"startIndex", "1"}, {"endIndex", "10"}}).body, "[]");
    for (int question = 1; question <= 12; ++question)
        ASSERT_TRUE(client().addQandA("问题 " + std::to_string(question) + " & = # %"));

    // Positions count from 1 with both ends included, newest first, so position p holds question
    // 13 - p: 1 to 10 gives questions 12 to 3, and 11 to 12 gives 2 and 1.
    auto firstTen = client().getQandAList(1, 10);
    auto lastTwo = client().getQandAList(11, 12);
    auto beyond = client().getQandAList(13, 20);

    ASSERT_TRUE(firstTen && lastTwo && beyond);
    ASSERT_EQ(firstTen->size(), 10u);
    EXPECT_EQ(firstTen->front().Questions, "问题 12 & = # %");
    EXPECT_EQ(firstTen->back().Questions, "问题 3 & = # %");
    ASSERT_EQ(lastTwo->size(), 2u);
    EXPECT_EQ(lastTwo->back().Questions, "问题 1 & = # %");
    EXPECT_TRUE(beyond->empty());
    EXPECT_EQ(firstTen->front().Answers, "");
    EXPECT_TRUE(std::regex_match(firstTen->front().QCreateTime, isoTime));
}

TEST_F(ActionTest, QuestionsKeepTheirInnerLineBreaks)
{
    ASSERT_TRUE(client().addQandA("第一行\n第二行\n"));

    // The line break at the end is trimmed, the one between the lines is kept.
    EXPECT_EQ(client().getQandAList(1, 1).value().at(0).Questions, "第一行\n第二行");
}

TEST_F(ActionTest, RedeemCodesAreValidExactlyWhenConfigured)
{
    EXPECT_EQ(client().checkRedeemCode(knownRedeemCode), true);
    EXPECT_EQ(client().checkRedeemCode("K-7"), false);
    // The raw call goes round the client's trimming, so the trailing space reaches the server.
    EXPECT_EQ(call("CheckRedeemCode", {{"code", std::string(knownRedeemCode) + " "}}).body, "0")
        << "the server compares exactly; the game trims before it asks";
}

TEST_F(ActionTest, EventLogsAreStoredWithABoundOnTheirSize)
{
    // Compared as a difference, so the test does not depend on the table being empty.
    int before = counts().logs;

    HttpCall start = client().addLog(eventLog("AppFirstStart"));
    HttpCall ladder = client().addLog(ladderStartLog("玩家", 1000, 5, 0));
    HttpCall tooLong = client().addLog(eventLog(std::string(5000, 'x')));
    finishHttpRequests();

    EXPECT_TRUE(start.response().ok());
    EXPECT_TRUE(ladder.response().ok());
    EXPECT_EQ(tooLong.response().status, 400);
    // Two of the three calls are stored; the refused one leaves no row.
    EXPECT_EQ(counts().logs, before + 2);
}

TEST_F(ActionTest, ClimbsBecomeOpponentsAndFinishedWinsBecomeMasters)
{
    constexpr int platinumScore = 1500;
    // Both climbs have the same score and floor and differ only in the last argument, so the win
    // alone decides who becomes master.
    ASSERT_TRUE(client().addTowerData(climbOf("败者", platinumScore, 5, false)));
    std::optional<int> master = client().addTowerData(climbOf("新塔主", platinumScore, 5, true));
    ASSERT_TRUE(master);

    auto pending = client().getTowerMaster();
    std::optional<TowerData> tower = client().getTowerData(platinumScore);
    // The board request is still pending here, and its answer is read only after this.
    finishHttpRequests();
    std::optional<std::vector<TowerMasterGroup>> board = pending.answer();

    ASSERT_TRUE(board && tower);
    ASSERT_EQ(board->size(), 9u);
    EXPECT_EQ((*board)[3].Name, "铂金塔");
    ASSERT_FALSE((*board)[3].list.empty());
    EXPECT_EQ((*board)[3].list[0].ID, *master);
    EXPECT_EQ((*board)[3].list[0].IsTowerMaster, 1);
    EXPECT_EQ(tower->TowerMaster.ID, *master) << "the current master of the player's tier";
    // Every tier is searched, so the lost climb cannot hide in another group.
    for (const TowerMasterGroup& group : *board)
        for (const X3Tower& record : group.list)
            EXPECT_NE(record.UserName, "败者") << "only a won fifth floor makes a master";
}

} // namespace
} // namespace zorvak::testing
