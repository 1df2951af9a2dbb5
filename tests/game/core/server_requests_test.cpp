/*
 * Sends real HTTP requests from HttpHelper, MonoBase and GameMan to a LoopbackServer and checks
 * both what the server received and what the caller got back. A test starts a server, points the
 * server address setting at it, and only then makes a call, because ladderApiUrl builds on that
 * setting. Routine requests also need a live behaviour as starter and a stepped world to deliver
 * their answers. Failures of every tested kind, be it no address, a time-out or an error status,
 * come back as no answer.
 */
#include "core_fixture.h"
#include "engine/scene/game_object.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/http_helper.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "platform/log.h"
#include "support/loopback_server.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace zorvak {
namespace {

using namespace std::chrono_literals;

/// A behaviour that only starts routines.
class Starter : public Behaviour {};

class ServerRequestsTest : public CoreTest {
protected:
    void pointAt(const LoopbackServer& server) { testSettings.set(setting_key::kServerAddress, server.url("")); }

    void TearDown() override
    {
        // The reader is set through a static function and would otherwise stay in place for the
        // next test.
        GameMan::setTowerAnswerReader({});
        // Background sends must end before the base fixture takes down what they may use.
        finishHttpRequests();
        CoreTest::TearDown();
    }

    /// Steps the world until `done` or about two seconds of frames.
    template <class Done>
    void stepUntil(Done done)
    {
        // Each pass steps one frame and sleeps 10 ms of real time, because the server answers on
        // the real clock while the routine only moves on when the world steps. 240 passes sleep
        // for at least 2.4 seconds.
        for (int frame = 0; frame < 240 && !done(); ++frame) {
            world().step();
            std::this_thread::sleep_for(10ms);
        }
    }
};

TEST_F(ServerRequestsTest, TheWaitingEventLogReachesTheServerAsPlainText)
{
    LoopbackServer server;
    pointAt(server);
    // The names cover plain ASCII, Chinese text, a double space, and the & and = signs, which
    // would split the query if they were not encoded.
    const std::vector<std::string> events = {"AppFirstStart", "登录场景-Start", "Zorvak2-ShowAD  刷新英雄", "a&b=c"};
    for (const std::string& event : events)
        MonoBase::ServerLog(event);
    // Nothing waits between the loop and this count, so ServerLog must not return before its
    // request has reached the server.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), events.size());
    EXPECT_EQ(requests[0].requestLine(),
              "GET /API/LadderAPI.ashx?a=Addlog&playname=Zorvak2&eventname=AppFirstStart HTTP/1.1");
    // Each space becomes its own %20 rather than a plus sign, and each Chinese character becomes
    // its three UTF-8 bytes, such as %E5%88%B7 for the first.
    EXPECT_EQ(
        requests[2].target,
        "/API/LadderAPI.ashx?a=Addlog&playname=Zorvak2&eventname=Zorvak2-ShowAD%20%20%E5%88%B7%E6%96%B0%E8%8B%B1%E9%9B%84");
    for (std::size_t index = 0; index < events.size(); ++index) {
        EXPECT_EQ(requests[index].query.at("eventname"), events[index]);
        EXPECT_EQ(requests[index].query.at("a"), "Addlog");
    }
}

TEST_F(ServerRequestsTest, RoutineRequestsNeedALiveStarter)
{
    LoopbackServer server(
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 200, .body = "答"}; });
    pointAt(server);
    std::string answer;
    std::string error;
    // Builds a callback that stores its text in the given string by reference, so answer and error
    // must outlive the request.
    const auto remember = [](std::string& into) { return [&into](const std::string& text) { into = text; }; };

    HttpHelper::SetCoroutineStarter(nullptr);
    HttpHelper::SendAsyncRequest(server.url("/none"), remember(answer), remember(error));
    EXPECT_TRUE(server.requests().empty()) << "nothing is sent without a starter";

    auto& starter = world().createObject("starter").add<Starter>();
    HttpHelper::SetCoroutineStarter(&starter);
    HttpHelper::SendAsyncRequest(server.url("/one"), remember(answer), remember(error));
    // The answer arrives through the starter's routine, so frames have to pass before it can be
    // seen.
    stepUntil([&] { return !answer.empty(); });
    EXPECT_EQ(answer, "答");
    EXPECT_TRUE(error.empty());
}

TEST_F(ServerRequestsTest, AStarterDestroyedBeforeTheAnswerHearsNothing)
{
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.delay = 300ms}; });
    pointAt(server);
    bool called = false;
    auto& starter = world().createObject("starter").add<Starter>();
    HttpHelper::SetCoroutineStarter(&starter);
    HttpHelper::SendAsyncRequest(
        server.url("/slow"), [&](const std::string&) { called = true; }, [&](const std::string&) { called = true; });
    // The request is already on its way here; the destruction takes effect with the next step.
    // What is tested is that the late answer is dropped, not that the request is withheld.
    starter.object().destroy();
    world().step();
    // The helper must notice that its starter is gone and give null, not a pointer to a destroyed
    // behaviour.
    EXPECT_EQ(HttpHelper::coroutineStarter(), nullptr);
    ASSERT_TRUE(server.waitForRequests(1));
    // 400 ms outlasts the server's 300 ms delay, so the answer has had time to arrive before the
    // last five frames give a surviving routine the chance to call back.
    std::this_thread::sleep_for(400ms);
    for (int frame = 0; frame < 5; ++frame)
        world().step();
    EXPECT_FALSE(called);
}

TEST_F(ServerRequestsTest, NoServerMeansNoAnswerAtOnce)
{
    // Without an address the URL is empty, and Get turns an empty URL into no answer.
    EXPECT_EQ(HttpHelper::ladderApiUrl("a=GetTowerData"), "");
    EXPECT_EQ(HttpHelper::Get(HttpHelper::ladderApiUrl("a=GetTowerData")), std::nullopt);
    // There is nothing to compare; the call only has to return normally without a server.
    MonoBase::ServerLog("AppFirstStart");
}

TEST_F(ServerRequestsTest, ASlowServerGivesNoAnswerAfterTheTimeOut)
{
    // The reply comes after six seconds, so the test holds only while the client's time-out is
    // shorter than that.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.delay = 6s}; });
    pointAt(server);
    EXPECT_EQ(HttpHelper::Get(HttpHelper::ladderApiUrl("a=GetTowerData&score=1")), std::nullopt);
}

TEST_F(ServerRequestsTest, TheTowerClimbStartsOnlyOnAReadableAnswer)
{
    // The handler captures this string by reference, so assigning to it later changes what the
    // same server answers next.
    std::string reply = "rubbish";
    LoopbackServer server([&](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = reply}; });
    pointAt(server);
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    game.playType = PlayType::对战模式;
    game.curTowerStageIndex = 3;
    // This reader accepts any text that begins with a brace: "rubbish" is refused and the JSON
    // below passes.
    GameMan::setTowerAnswerReader([](std::string_view answer) { return answer.starts_with("{"); });

    EXPECT_FALSE(game.InitTowerFight());
    EXPECT_EQ(game.playType, PlayType::对战模式) << "a failed fetch leaves the ladder state";
    EXPECT_EQ(game.curTowerStageIndex, 3);

    reply = R"({"list":[]})";
    EXPECT_TRUE(game.InitTowerFight());
    EXPECT_EQ(game.playType, PlayType::天梯加赛模式);
    // The index goes from 3 back to 0 only on success; the refused answer above left it at 3.
    EXPECT_EQ(game.curTowerStageIndex, 0);
    // The score in the query is the 1000 that newStartRecord gave the player.
    EXPECT_EQ(server.requests().back().target, "/API/LadderAPI.ashx?a=GetTowerData&score=1000");
}

} // namespace
} // namespace zorvak

namespace zorvak {
namespace {

TEST_F(ServerRequestsTest, AFormIsPostedAsItsUtf8Body)
{
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{.body = "收到"}; });
    pointAt(server);
    const std::string form = "name=" + percentEncode("玩家 一") + "&score=3";
    EXPECT_EQ(HttpHelper::Post(HttpHelper::ladderApiUrl("a=Upload"), form), "收到");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // Post sends the form as given, so the caller must encode the values; encoding the body again
    // would turn each % into %25.
    EXPECT_EQ(request.body, form);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(ServerRequestsTest, ASendThatFailsSaysSoOnTheConsole)
{
    LoopbackServer server(
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 500, .body = "坏"}; });
    pointAt(server);
    // The log line may come from the thread that sends, so the sink locks before it touches the
    // list.
    std::mutex guard;
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(guard);
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    HttpHelper::Send(HttpHelper::ladderApiUrl("a=UpdateLadderWin&id=1&win=0"));
    // Send returns no result, so the test waits for it to finish; only then is the error line sure
    // to be logged and the list free to be read.
    finishHttpRequests();
    // The sink refers to local variables and must be removed before they go out of scope.
    setLogSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("发送失败: ")) << errors[0];
}

TEST_F(ServerRequestsTest, AnErrorStatusIsNoAnswer)
{
    LoopbackServer server(
        [](const LoopbackServer::Request&) { return LoopbackServer::Reply{.status = 500, .body = "坏"}; });
    pointAt(server);
    EXPECT_EQ(HttpHelper::Get(HttpHelper::ladderApiUrl("a=GetTowerData")), std::nullopt);
    // The asynchronous way must agree with Get: the call finishes, yet a 500 gives no answer even
    // though it has a body. The wait is capped at 300 passes of 10 ms, about three seconds.
    const HttpCall call = HttpHelper::GetAsync(HttpHelper::ladderApiUrl("a=GetTowerData"));
    for (int wait = 0; wait < 300 && !call.done(); ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(HttpHelper::GetAsyncAnswer(call), std::nullopt);
}

} // namespace
} // namespace zorvak
