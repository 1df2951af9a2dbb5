/*
 * Drives the game server client against servers that are down, unset, hanging or answering
 * nonsense, and checks that a caller then gets no usable value. One list of asks reduces the
 * different return types to a single yes or no, and several tests run that list against clients
 * built with short time-outs. Further tests pin the console lines of failed requests, the smallest
 * tower and tournament answers that count, and how loosely answer keys are matched. The log
 * threshold, the log sink and standard output belong to the whole process, so the test that
 * changes them puts them back.
 */
#include "game/core/records/ladder_history.h"
#include "game/versus/protocol/game_server_client.h"
#include "platform/log.h"
#include "protocol_fixture.h"
#include "server/game_server.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace zorvak::testing {
namespace {

using namespace std::chrono_literals;

// 300 ms for a whole request lies well under the 1 s that the hanging server test allows, which
// leaves room for a slow machine.
const HttpOptions kShortTimeOuts{.connectTimeout = 200ms, .totalTimeout = 300ms};

/// One action and whether it gave the caller something to use.
struct Ask {
    // Labels the failure messages, and the rubbish test also picks its two special cases by this
    // text, so renaming an entry here changes what is expected there.
    std::string action;
    std::function<bool(GameServerClient&)> answered;
};

// The lambdas take the client as an argument and hold none themselves, so one list serves two
// clients in the same loop. An action added here is run by every test that loops over the list.
std::vector<Ask> everyAsk()
{
    return {
        {"GetLadderData", [](auto& c) { return c.getLadderData(1000).has_value(); }},
        {"GetJBSData", [](auto& c) { return c.getJBSData("新地图", 1000).has_value(); }},
        {"GetTowerData", [](auto& c) { return c.getTowerData(1000).has_value(); }},
        {"GetTowerMaster",
         [](auto& c) {
             // The board is fetched in the background, so the result has to be awaited before it
             // is read. If it isn't done within waitFor's five seconds, the ask counts as
             // unanswered.
             const auto board = c.getTowerMaster();
             return waitFor(board) && board.answer().has_value();
         }},
        {"GetQandAList", [](auto& c) { return c.getQandAList().has_value(); }},
        {"AddQandA", [](auto& c) { return c.addQandA("问"); }},
        {"AddData",
         [](auto& c) {
             return c
                 .addData({.userName = "x", .score = 1, .playPos = "左", .mapName = "新地图", .rounds = tenRounds()})
                 .has_value();
         }},
        {"AddTowerData",
         [](auto& c) {
             return c.addTowerData({.score = 1, .userName = "x", .roundCount = 11, .floors = floorsOf(1)}).has_value();
         }},
        {"UpdateLadderWin", [](auto& c) { return c.updateLadderWin(true, 1); }},
        {"CheckRedeemCode", [](auto& c) { return c.checkRedeemCode(kRedeemCode).value_or(false); }},
        {"Addlog",
         [](auto& c) {
             // Success here is the response's own ok(), with no look at the body. A 200 with
             // nonsense therefore still passes, which is why the rubbish test leaves this action
             // out.
             const HttpCall call = c.addLog(LadderRequest("Addlog", {{"playname", "x"}, {"eventname", "y"}}));
             return waitFor(call) && call.response().ok();
         }},
    };
}

GameServerClient clientOf(const std::string& address)
{
    return GameServerClient(std::make_shared<HttpServerLink>(address, kShortTimeOuts));
}

TEST(NoAnswer, FromAServerThatIsDownOrNotSet)
{
    ServerFolder folder;
    auto server =
        std::make_unique<GameServer>(GameServerSettings{.host = "127.0.0.1", .port = 0, .database = folder.database()});
    // Port 0 lets the system choose a free port, so the address is known only while the server
    // runs. It is copied before the reset, and afterwards the client calls a port whose listener
    // is gone.
    const std::string address = server->address();
    server.reset();
    GameServerClient down = clientOf(address);
    GameServerClient unset = clientOf("");

    for (const Ask& ask : everyAsk()) {
        EXPECT_FALSE(ask.answered(down)) << ask.action;
        EXPECT_FALSE(ask.answered(unset)) << ask.action;
    }
}

TEST(NoAnswer, WritesTheRequestsConsoleLines)
{
    std::vector<std::string> lines;
    // The previous level is kept because the threshold is global and would otherwise leak into
    // later tests. The sink holds a reference to the local list of lines, so it is replaced before
    // that list goes out of scope.
    const LogLevel before = detail::logThreshold.load();
    setLogLevel(LogLevel::Info);
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto hasLine = [&](std::string_view part) {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };

    // A failed fetch goes to the process's standard output, as the game's other blocking requests write it.
    ::testing::internal::CaptureStdout();
    clientOf("127.0.0.1:1").getLadderData(1000);
    GameServerClient unset = clientOf("");
    // This and the fetch above make up the two failures counted on standard output. The result
    // report below fails too, but its "发送失败: " line is looked for in the log.
    unset.getQandAList();
    unset.reportLadderResult(match_result::kLost, 1);
    const std::string printed = ::testing::internal::GetCapturedStdout();

    setLogSink({});
    setLogLevel(before);
    EXPECT_TRUE(hasLine("HttpHelper-Get:http://127.0.0.1:1/API/LadderAPI.ashx?a=GetLadderData&score=1000"));
    EXPECT_TRUE(hasLine("HttpHelper-Get:/API/LadderAPI.ashx?a=GetQandAList"));
    std::size_t failures = 0;
    // Counts the occurrences by searching again one byte after the previous hit.
    for (std::size_t at = printed.find("GET 请求出错: "); at != std::string::npos;
         at = printed.find("GET 请求出错: ", at + 1))
        ++failures;
    EXPECT_EQ(failures, 2u);
    EXPECT_TRUE(hasLine("发送失败: "));
}

TEST(NoAnswer, FromAServerThatHangsOnceTheTimeOutHasPassed)
{
    // The late body "1" would satisfy asks such as CheckRedeemCode, so a client that waited the
    // full 2 s would report success. The limit of half the hang, 1 s, sits between the 300 ms
    // time-out and that answer.
    constexpr auto kHang = 2s;
    LoopbackServer hanging(
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = "1", .delay = kHang}; });
    GameServerClient client = clientOf(hanging.url(""));

    for (const Ask& ask : everyAsk()) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(ask.answered(client)) << ask.action;
        EXPECT_LT(std::chrono::steady_clock::now() - start, kHang / 2) << ask.action << " waited for the answer";
    }
}

// Each reply goes to every ask, so a body that is merely the wrong shape for one action is tried
// on the others too. "1" under status 500 shows that the body alone must not decide, and
// 99999999999 is too large for a 32-bit ID.
TEST(NoAnswer, FromAServerThatAnswersRubbish)
{
    // Bare values, cut and mistyped JSON, a redeem answer that is almost "1", and good JSON under an error status.
    const std::vector<LoopbackServer::Reply> rubbish = {
        {200, "garbage"},
        {200, ""},
        {200, "null"},
        {200, "4.2"},
        {200, "1 "},
        {200, "true"},
        {200, "[{\"ID\":1"},
        {200, "[{\"ID\":\"seven\",\"Name\":5}]"},
        {200, "{\"ID\":\"seven\",\"list11\":5,\"Name\":[]}"},
        {200, "{\"ID\":99999999999,\"TowerMaster\":7}"},
        {500, "1"},
        {503, "[]"},
    };
    for (const LoopbackServer::Reply& reply : rubbish) {
        LoopbackServer server([reply](const LoopbackServer::Request&) { return reply; });
        GameServerClient client = clientOf(server.url(""));
        for (const Ask& ask : everyAsk()) {
            if (ask.action == "Addlog")
                continue; // its answer is only logged
            // A question is taken when the server answers it with nothing.
            const bool taken = ask.action == "AddQandA" && reply.status == 200 && reply.body.empty();
            // The expected value is false except for a question answered by an empty 200. The
            // empty body is thus success for AddQandA and failure for the other actions checked
            // here.
            EXPECT_EQ(ask.answered(client), taken) << ask.action << " took " << reply.status << " " << reply.body;
        }
    }
}

// Floors 1 to 3 offer two climbs each and floor 4 only one, which is enough to refuse the whole
// tower. A tournament answer with six players is still accepted.
TEST(NoAnswer, FromATowerTooShortToPlayButAFieldOfSixIsOne)
{
    const std::string climb = R"({"ID":1,"Json":"[]"})";
    const std::string twoEach = "[" + climb + "," + climb + "]";
    const std::string tower = R"({"list11":)" + twoEach + R"(,"list12":)" + twoEach + R"(,"list13":)" + twoEach +
                              R"(,"list14":[)" + climb + R"(],"TowerMaster":)" + climb + "}";
    std::string sixPlayers = "[";
    for (int player = 0; player < 6; ++player)
        sixPlayers += std::string(player == 0 ? "" : ",") + R"({"ID":1,"UserName":"x"})";
    sixPlayers += "]";
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        // One server plays both parts by looking at the "a" key. The handler refers to the two
        // local strings, which are declared before the server and so outlive it.
        return LoopbackServer::Reply{200, request.query.at("a") == "GetTowerData" ? tower : sixPlayers};
    });
    GameServerClient client = clientOf(server.url(""));

    EXPECT_FALSE(client.getTowerData(1000)) << "floor 4 offers one climb";
    std::string answerText;
    // The optional third argument receives the raw answer text next to the parsed list, and it is
    // compared byte for byte below.
    const auto field = client.getJBSData("新地图", 1000, &answerText);
    ASSERT_TRUE(field) << "six players are a smaller field";
    EXPECT_EQ(field->size(), 6U);
    EXPECT_EQ(answerText, sixPlayers) << "the search logs the answer as it came";
}

// "id" and "USERNAME" fill ID and UserName, the nested "Extra" object is passed over, and the null
// mapName leaves that field at its default. The whole record is compared, so a stray value in
// another field would fail as well.
TEST(NoAnswer, AnswerKeysIgnoreCaseAndUnknownKeysAreSkipped)
{
    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{
            200, R"({"id":7,"USERNAME":"小明","score":-3,"json":"[]","Extra":{"a":1},"mapName":null})"};
    });

    const std::optional<Ladder> ladder = clientOf(server.url("")).getLadderData(0);

    ASSERT_TRUE(ladder);
    EXPECT_EQ(*ladder, (Ladder{.ID = 7, .UserName = "小明", .Score = -3, .Json = "[]"}));
}

} // namespace
} // namespace zorvak::testing
