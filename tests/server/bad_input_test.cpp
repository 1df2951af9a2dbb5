/*
 * Sends the server requests it must refuse, requests at the edge of what it takes, and odd but
 * honest uploads that it must accept. Refusals are checked by status, by a reason in the body and
 * by row counts taken before and after, so a request that is refused yet stored still fails.
 * Uploads that are well formed but cannot be fought form a third group: they get status 200 but
 * must not come back as opponents. Scores far apart from one another tell which upload an answer
 * came from.
 */
#include "server/server_fixture.h"
#include "server/uploads.h"

#include <gmock/gmock.h>

namespace zorvak::testing {
namespace {

using nlohmann::json;

// One request and the status it must get. The text in `what` appears in failure messages, and 400
// is the default because just the unknown path expects something else.
struct BadRequest {
    std::string what;
    std::string target;
    int status = 400;
};

// Takes any text as the line-up, broken JSON included, and places it in an upload whose other
// values stay the same from case to case.
std::string withLineup(const std::string& lineup)
{
    return ladderTarget("AddData", ladderUpload("坏人", 1000, lineup));
}

// Repeats the hero over ten rounds so that the number of rounds is not what gets the upload
// refused. The hero must be valid JSON, since parse throws otherwise; broken JSON goes through
// withLineup directly.
std::string tenRoundsWith(const std::string& badHero)
{
    json rounds = json::array();
    for (int round = 0; round < 10; ++round)
        rounds.push_back({{"curHeroList", json::array({json::parse(badHero)})}});
    return rounds.dump();
}

// Kept as literal text because the cases below replace exact pieces of it. A changed space or
// value here must be changed in those pieces too.
const std::string okHero =
    R"({"heroName":"Hero_001","heroLv":0,"skillList":[],"isBoss":false,"pos_x":-6,"pos_y":1,"HasE1":false,"HasE2":false})";

std::vector<BadRequest> badRequests()
{
    std::string hero = okHero;
    // Swaps the first occurrence of `from` in the good hero. If the piece is not found, find gives
    // npos and replace throws std::out_of_range, so a stale case cannot pass unnoticed with an
    // unchanged hero.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = hero;
        changed.replace(changed.find(from), from.size(), to);
        return withLineup(tenRoundsWith(changed));
    };
    QueryValues master = climbUpload("塔主", 1500, 3, true);
    QueryValues mismatched = climbUpload("爬塔", 1500, 3, false);
    // Counts on the round count being the third value of the upload. Three floors go with 13, as
    // in climbOf, so 14 claims one floor more than the line-up holds.
    mismatched[2].second = "14";
    // Several cases sit just past a limit or would turn into something valid if handled loosely.
    // 2147483648 is one above the largest 32-bit int, and a level of 4294967296 would wrap to the
    // valid 0. %C0%AF is a two-byte spelling of "/", and %ED%A0%80 encodes the surrogate U+D800,
    // neither of which UTF-8 permits.
    return {
        {"unknown path", "/API/Other.ashx?a=GetLadderData&score=1", 404},
        {"no action", "/API/LadderAPI.ashx?score=1"},
        {"unknown action", ladderTarget("DropTables")},
        {"missing score", ladderTarget("GetLadderData")},
        {"score with letters", ladderTarget("GetLadderData", {{"score", "12x"}})},
        {"score beyond 32 bits", ladderTarget("GetLadderData", {{"score", "2147483648"}})},
        {"empty score", ladderTarget("GetLadderData", {{"score", ""}})},
        {"broken escape", "/API/LadderAPI.ashx?a=AddQandA&Q=%G1"},
        {"cut escape", "/API/LadderAPI.ashx?a=AddQandA&Q=abc%4"},
        {"invalid UTF-8", "/API/LadderAPI.ashx?a=AddQandA&Q=%FF%FE"},
        {"overlong UTF-8", "/API/LadderAPI.ashx?a=AddQandA&Q=%C0%AF"},
        {"encoded surrogate", "/API/LadderAPI.ashx?a=AddQandA&Q=%ED%A0%80"},
        {"control character", "/API/LadderAPI.ashx?a=AddQandA&Q=a%00b"},
        {"key given twice", "/API/LadderAPI.ashx?a=AddQandA&Q=x&Q=y"},
        {"blank question", ladderTarget("AddQandA", {{"Q", "  \n "}})},
        {"unknown tournament map", ladderTarget("GetJBSData", {{"map", "月球"}, {"score", "1"}})},
        {"reversed range", ladderTarget("GetQandAList", {{"startIndex", "5"}, {"endIndex", "4"}})},
        {"range from 0", ladderTarget("GetQandAList", {{"startIndex", "0"}, {"endIndex", "4"}})},
        {"win of 2", ladderTarget("UpdateLadderWin", {{"win", "2"}, {"id", "1"}})},
        {"datajson no JSON", withLineup("[{")},
        {"datajson an object", withLineup("{}")},
        {"datajson of numbers", withLineup("[1,2]")},
        {"datajson of eleven rounds", withLineup(ladderLineup({}, 11))},
        {"hero list no list", withLineup(R"([{"curHeroList":5}])")},
        {"card level 4", withLineup(ladderLineup({.cardLevel = 4}))},
        {"card level -2", withLineup(ladderLineup({.cardLevel = -2}))},
        {"hero without name", replaced(R"("heroName":"Hero_001",)", "")},
        {"hero named null", replaced(R"("heroName":"Hero_001")", R"("heroName":null)")},
        {"position far off the map", replaced(R"("pos_x":-6)", R"("pos_x":1e6)")},
        {"level beyond 32 bits", replaced(R"("heroLv":0)", R"("heroLv":4294967296)")},
        {"position as text", replaced(R"("pos_x":-6)", R"("pos_x":"-6")")},
        {"flag as number", replaced(R"("isBoss":false)", R"("isBoss":0)")},
        {"side P1", ladderTarget("AddData", {{"username", "x"},
                                             {"score", "1"},
                                             {"playpos", "P1"},
                                             {"mapname", "新地图"},
                                             {"datajson", ladderLineup()}})},
        {"nameless uploader", ladderTarget("AddData", ladderUpload("", 1000))},
        {"master that lost floor 3", ladderTarget("AddTowerData", master)},
        {"floors unlike roundcount", ladderTarget("AddTowerData", mismatched)},
        {"ladder line-up as climb", ladderTarget("AddTowerData", {{"score", "1"},
                                                                  {"username", "x"},
                                                                  {"roundcount", "15"},
                                                                  {"istowermaster", "0"},
                                                                  {"message", ""},
                                                                  {"datajson", ladderLineup()}})},
    };
}

class BadInputTest : public ServerTest {};

TEST_F(BadInputTest, IsRefusedWithAReasonAndStoresNothing)
{
    server::StoreCounts before = counts();
    for (const BadRequest& bad : badRequests()) {
        // The target is passed on as written, so broken escapes and repeated keys reach the server
        // without a client tidying them.
        WireReply reply = wireGet(port(), bad.target);
        EXPECT_EQ(reply.status, bad.status) << bad.what << ": " << reply.body;
        EXPECT_FALSE(reply.body.empty()) << bad.what;
    }
    server::StoreCounts after = counts();
    EXPECT_EQ(after.ladders, before.ladders);
    EXPECT_EQ(after.climbs, before.climbs);
    EXPECT_EQ(after.questions, before.questions);
    EXPECT_EQ(after.logs, before.logs);
}

TEST_F(BadInputTest, OnlyGetIsServed)
{
    // Both requests use the same connection, so it also has to stay usable after the first 405.
    WireConnection connection(port());
    int before = counts().questions;
    EXPECT_EQ(connection.request(ladderTarget("AddQandA", {{"Q", "x"}}), "POST").status, 405);
    EXPECT_EQ(connection.request(ladderTarget("AddQandA", {{"Q", "x"}}), "PUT").status, 405);
    EXPECT_EQ(counts().questions, before);
}

TEST_F(BadInputTest, RequestLinesUpTo64KilobytesAreServed)
{
    constexpr std::size_t limit = 64 * 1024;
    int before = counts().logs;
    // Pads the event name until the target is exactly `length` characters long. The length must
    // not be below that of the fixed part, or the unsigned subtraction wraps around.
    auto logOfLength = [](std::size_t length) {
        std::string target = "/API/LadderAPI.ashx?a=Addlog&playname=x&eventname=";
        return target + std::string(length - target.size(), 'y');
    };
    // A long event name is refused by its own bound, not by the length of the line.
    EXPECT_EQ(wireGet(port(), logOfLength(limit)).status, 400);
    // The bound applies to the target alone: 65536 characters still get through to the check of
    // the event name and give 400, while 65537 give 414.
    EXPECT_EQ(wireGet(port(), logOfLength(limit + 1)).status, 414);
    EXPECT_EQ(wireGet(port(), logOfLength(4 * limit)).status, 414);

    // Long names, five cards for each hero and many decimals make a very large line-up. A Chinese
    // character alone takes nine characters once percent-encoded. The two asserts on the size keep
    // the case meaningful, because a line-up that shrank below 32 KB would no longer show that
    // long uploads pass.
    std::string bigLineup =
        ladderLineup({.name = "克系怪物_远程亲亲虾", .cards = 5, .x = -6.123456789, .y = 3.123456789});
    std::string upload = ladderTarget("AddData", ladderUpload("长长的上传", 1000, bigLineup));
    ASSERT_GT(upload.size(), 32u * 1024);
    ASSERT_LE(upload.size(), limit);
    EXPECT_EQ(wireGet(port(), upload).status, 200);
    EXPECT_EQ(counts().logs, before);
}

TEST_F(BadInputTest, HonestUploadsAreAcceptedAndServed)
{
    // Repeated heroes on one spot, a hero's locked second card and units standing on the other half.
    std::vector<std::pair<std::string, std::string>> honest = {
        {"repeated heroes", ladderLineup({.name = "Hero_005", .x = -6, .y = 0})},
        {"locked card", ladderLineup({.cardLevel = -1})},
        {"squad card", ladderLineup({.cardLevel = 0})},
        {"other half", ladderLineup({.x = 6.5})},
        {"centre", ladderLineup({.x = 0, .y = 0})},
    };
    // Each upload gets a score of its own, 700000, 800000 and so on up to 1100000, so that asking
    // for that score finds it and not the one before.
    int score = 600000;
    for (auto& [what, lineup] : honest) {
        score += 100000;
        ASSERT_EQ(call("AddData", ladderUpload("老实人", score, lineup)).status, 200) << what;
        json served = fetch("GetLadderData", {{"score", std::to_string(score)}});
        // Compares the text itself, so a changed order of keys or form of a number fails even
        // where the values are equal.
        EXPECT_EQ(served["Json"], lineup) << what;
    }
}

TEST_F(BadInputTest, LineUpsThatNoFightCanPlaceAreStoredButNeverServed)
{
    constexpr int lonelyScore = 1900000000;
    // Each of these is accepted with 200, unlike its neighbours in badRequests: three rounds are
    // stored where eleven are refused, and an unknown map is stored here but refused when a
    // tournament asks for it.
    std::vector<std::pair<std::string, QueryValues>> unplayable = {
        {"hero of another version", ladderUpload("未来人", lonelyScore, ladderLineup({.name = "Hero_999"}))},
        {"three rounds", ladderUpload("早退", lonelyScore, ladderLineup({}, 3))},
        {"unknown map",
         {{"username", "x"},
          {"score", std::to_string(lonelyScore)},
          {"playpos", "左"},
          {"mapname", "月球"},
          {"datajson", ladderLineup()}}},
    };
    for (auto& [what, upload] : unplayable)
        ASSERT_EQ(call("AddData", upload).status, 200) << what;

    json served = fetch("GetLadderData", {{"score", std::to_string(lonelyScore)}});

    // The three uploads stand exactly at the asked score, so a lower score in the answer proves
    // that another player was served.
    EXPECT_LT(served["Score"].get<int>(), lonelyScore);
}

TEST_F(BadInputTest, IdleAndHalfOpenConnectionsBlockNobody)
{
    // Holds the connections open until the test ends; without it each would close at once and
    // there would be nothing to block the last request.
    std::vector<std::unique_ptr<WireConnection>> idle;
    for (int index = 0; index < 40; ++index) {
        idle.push_back(std::make_unique<WireConnection>(port()));
        // Twenty connections stop in the middle of the request line and the other twenty send
        // nothing, so the server is left waiting in both states.
        if (index % 2 == 0)
            idle.back()->sendRaw("GET /API/LadderAPI.ashx?a=GetLad");
    }
    EXPECT_EQ(call("GetLadderData", {{"score", "1000"}}).status, 200);
}

} // namespace
} // namespace zorvak::testing
