/*
 * Sends line-ups, climbs, questions, match results, redeem codes and events from one client to a
 * real server and checks what a second client, or the database itself, gets back. Each test has
 * its own server and database folder, so counts and newest-first orders don't depend on other
 * tests. Background sends have to be finished or awaited before their effect is read.
 */
#include "game/core/records/ladder_history.h"
#include "game/versus/protocol/event_log_requests.h"
#include "protocol_fixture.h"
#include "server/server_store.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace zorvak::testing {
namespace {

// Used with regex_match, so the whole text must be a time to the second ending in "Z".
const std::regex kIsoTime(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");

// Far above every computer-made line-up, so that the one upload there is the nearest.
constexpr int kLonelyScore = 900000;

// Uses the ten rounds of the shared fixture, so that the cards, flags and positions also have to
// survive the trip.
LadderLineupUpload ladderUpload(std::string name, int score)
{
    return {
        .userName = std::move(name), .score = score, .playPos = "左", .mapName = "战场-密林", .rounds = tenRounds()};
}

TEST_F(ProtocolTest, OnePlayersLadderUploadIsServedToAnother)
{
    const LadderLineupUpload upload = ladderUpload("阿&B=C#D%E 小明", kLonelyScore);
    const std::optional<int> id = uploader().addData(upload);
    ASSERT_TRUE(id);

    // Asks 7 points below the stored score, so the record has to be found as the nearest one and
    // not by an exact match.
    const std::optional<Ladder> served = opponent().getLadderData(kLonelyScore - 7);

    ASSERT_TRUE(served);
    EXPECT_EQ(served->ID, *id);
    EXPECT_EQ(served->UserName, upload.userName);
    EXPECT_EQ(served->Score, kLonelyScore);
    EXPECT_EQ(served->PlayPos, "左");
    EXPECT_EQ(served->MapName, "战场-密林");
    EXPECT_TRUE(std::regex_match(served->CreateTime, kIsoTime)) << served->CreateTime;
    EXPECT_EQ(ladderRounds(*served), upload.rounds) << "positions, cards and flags come back as they were";
}

TEST_F(ProtocolTest, TournamentFieldHoldsSevenPlayableLadders)
{
    // Nothing is uploaded in this test, so the seven players come from the server's own line-ups.
    // Each one's stored text must also parse into ten rounds.
    const std::optional<std::vector<Ladder>> field = opponent().getJBSData("新地图", 1200);

    ASSERT_TRUE(field);
    ASSERT_EQ(field->size(), 7u);
    for (const Ladder& player : *field) {
        const auto rounds = ladderRounds(player);
        ASSERT_TRUE(rounds) << player.ID;
        EXPECT_EQ(rounds->size(), 10u);
    }
}

TEST_F(ProtocolTest, ClimbsComeBackAsTowerOpponentsAndMasters)
{
    constexpr int kScore = kLonelyScore;
    // Floors start at round 11, so 3 floors go with round 13 and 5 with round 15. The lost climb
    // can therefore appear in list11 to list13 but not in list14.
    const TowerClimbUpload lost{
        .score = kScore, .userName = "半路", .roundCount = 13, .message = "", .floors = floorsOf(3)};
    const TowerClimbUpload won{
        .score = kScore, .userName = "新塔主", .roundCount = 15, .isTowerMaster = true, .floors = floorsOf(5)};
    const std::optional<int> lostId = uploader().addTowerData(lost);
    const std::optional<int> masterId = uploader().addTowerData(won);
    ASSERT_TRUE(lostId && masterId);

    const std::optional<TowerData> tower = opponent().getTowerData(kScore);
    const auto board = opponent().getTowerMaster();

    ASSERT_TRUE(tower);
    // The IDs are compared as a set because both climbs have the same score, which leaves their
    // order within a floor open.
    const auto ids = [](const std::vector<X3Tower>& list) {
        std::set<int> found;
        for (const X3Tower& climb : list)
            found.insert(climb.ID);
        return found;
    };
    const std::set<int> both = {*lostId, *masterId};
    EXPECT_EQ(ids(tower->list11), both) << "the nearest climbs that reached the floor";
    EXPECT_EQ(ids(tower->list13), both);
    EXPECT_NE(ids(tower->list14), both) << "the lost climb never reached floor 4";
    // Picks the lost climb out of whichever place it was given.
    const X3Tower& shortClimb = tower->list13[0].ID == *lostId ? tower->list13[0] : tower->list13[1];
    EXPECT_EQ(shortClimb.UserName, "半路");
    EXPECT_EQ(shortClimb.RoundCount, 13);
    EXPECT_EQ(towerFloors(shortClimb), lost.floors);
    EXPECT_EQ(tower->TowerMaster.ID, *masterId);
    EXPECT_EQ(tower->TowerMaster.IsTowerMaster, 1);
    EXPECT_EQ(towerFloors(tower->TowerMaster), won.floors);

    // The board was requested before the checks above and arrives in the background, so its answer
    // may be read only once it is done.
    ASSERT_TRUE(waitFor(board));
    const auto groups = board.answer();
    ASSERT_TRUE(groups);
    ASSERT_EQ(groups->size(), 9u);
    EXPECT_EQ(groups->back().Name, "神塔");
    ASSERT_FALSE(groups->back().list.empty());
    EXPECT_EQ(groups->back().list[0].ID, *masterId) << "the newest master of the top tier comes first";
}

TEST_F(ProtocolTest, QuestionsAreListedNewestFirst)
{
    // An optional is compared with an empty list here, so a failed fetch, which holds no list,
    // would not be equal to it.
    EXPECT_EQ(opponent().getQandAList(), std::vector<QandA>{}) << "an empty board is an answer, not a failure";
    // A question of blanks alone is refused, and the count of two further down confirms that it
    // wasn't stored.
    EXPECT_FALSE(uploader().addQandA(" \n "));
    ASSERT_TRUE(uploader().addQandA("  第一个 & = # % 问题  "));
    ASSERT_TRUE(uploader().addQandA("second?"));

    const auto board = opponent().getQandAList(1, 10);

    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 2u);
    EXPECT_EQ((*board)[0].Questions, "second?");
    EXPECT_EQ((*board)[1].Questions, "第一个 & = # % 问题") << "sent trimmed";
    EXPECT_EQ((*board)[1].Answers, "");
    EXPECT_TRUE(std::regex_match((*board)[1].QCreateTime, kIsoTime));
}

TEST_F(ProtocolTest, LadderResultsAreCountedFromTheStoredLineUpsSide)
{
    const int id = uploader().addData(ladderUpload("对手", kLonelyScore)).value();

    // The flag is passed on as it stands, giving the first win. The player's loss then adds the
    // second, the player's win adds the one loss, and the draw adds nothing: 2 to 1.
    EXPECT_TRUE(opponent().updateLadderWin(true, id));
    opponent().reportLadderResult(match_result::kLost, id);
    opponent().reportLadderResult(match_result::kWon, id);
    opponent().reportLadderResult(match_result::kDraw, id);
    EXPECT_FALSE(opponent().updateLadderWin(true, 2000000000)) << "no such record";
    // The reports don't wait for their answers, so without this the counts could be read before
    // the server has stored them.
    finishHttpRequests();

    // Opens the server's database file directly and so reads the stored tallies without going
    // through the client.
    const auto results = server::ServerStore(database()).ladderResults(id);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->wins, 2);
    EXPECT_EQ(results->losses, 1);
}

TEST_F(ProtocolTest, RedeemCodesAndEventLogs)
{
    EXPECT_EQ(uploader().checkRedeemCode(std::string(" ") + kRedeemCode + "\n"), true) << "sent trimmed";
    // The beginning of a valid code isn't enough. The result is an answered false, not an empty
    // optional, which would mean that the server gave no usable answer.
    EXPECT_EQ(uploader().checkRedeemCode("K 春节"), false);
    // The log is judged by its growth, so entries that were there before don't matter.
    const int logsBefore = server::ServerStore(database()).counts().logs;

    const HttpCall logged = uploader().addLog(ladderStartLog("玩家", 1000, 50, 3));

    ASSERT_TRUE(waitFor(logged));
    EXPECT_TRUE(logged.response().ok()) << logged.response().error;
    EXPECT_EQ(server::ServerStore(database()).counts().logs, logsBefore + 1);
}

} // namespace
} // namespace zorvak::testing
