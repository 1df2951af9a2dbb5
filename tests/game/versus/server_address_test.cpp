// Which server the game's requests reach, through the scenes that send them: one rule for every request (the test
// server while "server.useTest" is on and one is named, else "server.address"), and the build kind that the ladder
// and tournament logs name.

#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/log/mono_base.h"
#include "game/core/services/http_helper.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/versus/ladder/find_battle_manage.h"
#include "game/versus/protocol/server_records.h"
#include "game/versus/protocol_fixture.h"
#include "platform/json_record.h"
#include "support/loopback_server.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace zorvak {
namespace {

using namespace std::chrono_literals;

/// A ladder opponent of ten rounds, so that a search finds it and the match starts.
std::string ladderAnswer()
{
    const Ladder opponent{.ID = 9,
                          .UserName = "对手",
                          .Score = 1000,
                          .Json = writeRecord(testing::tenRounds()),
                          .PlayPos = "左",
                          .MapName = "战场-密林"};
    return writeRecord(opponent);
}

class ServerAddressTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GameMan::Instance().playData = std::make_shared<PlayerData>(newStartRecord());
        GameMan::Instance().playData->name = "阿木";
    }

    void TearDown() override
    {
        finishHttpRequests();
        CoreTest::TearDown();
    }

    /// Steps the world until `server` has heard `count` requests in all, or about four seconds of frames.
    static void stepUntilHeard(const LoopbackServer& server, std::size_t count)
    {
        for (int frame = 0; frame < 400 && server.requests().size() < count; ++frame) {
            world().step();
            std::this_thread::sleep_for(10ms);
        }
    }

    /// The "a" of every request the server heard, in order.
    static std::vector<std::string> actions(const LoopbackServer& server)
    {
        std::vector<std::string> heard;
        for (const auto& request : server.requests())
            heard.push_back(request.query.at("a"));
        return heard;
    }

    /// Opens the ladder's search, finds the opponent and starts the match: the search, the ladder start log.
    void playLadderSearch()
    {
        ASSERT_TRUE(world().loadSceneNow(FindBattleManage::kSceneName));
        world().step();
        FindBattleManage* search = FindBattleManage::instance();
        ASSERT_NE(search, nullptr);
        search->Btn_Find();
        for (int frame = 0; frame < 6 * 60 && !search->isFindOpponent; ++frame)
            world().step();
        ASSERT_TRUE(search->isFindOpponent);
        search->Btn_Start();
    }

    /// Opens the tournament entry, which logs its opening.
    static void openTournamentEntry()
    {
        ASSERT_TRUE(world().loadSceneNow("2FindBattle JBS"));
        world().step();
    }

    static LoopbackServer::Reply answer(const LoopbackServer::Request& request)
    {
        return {.body = request.query.at("a") == "GetLadderData" ? ladderAnswer() : "1"};
    }
};

TEST_F(ServerAddressTest, EveryRequestGoesToTheTestServerWhileItIsOnAndNamedElseToTheGameServer)
{
    struct Case {
        const char* what;
        bool useTest;
        bool testNamed;
        bool toTest;
    };
    const Case cases[] = {
        {.what = "off", .useTest = false, .testNamed = true, .toTest = false},
        {.what = "on", .useTest = true, .testNamed = true, .toTest = true},
        {.what = "on with no test server", .useTest = true, .testNamed = false, .toTest = false},
    };
    // The app's start log (waited for), the tournament entry's log (a routine), then the ladder's search and its
    // start log (the game server client).
    const std::vector<std::string> sent = {"Addlog", "Addlog", "GetLadderData", "Addlog"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer heardGame{answer};
        LoopbackServer heardTest{answer};
        testSettings.set(setting_key::kServerAddress, heardGame.url(""));
        testSettings.set(setting_key::kTestServerAddress, c.testNamed ? heardTest.url("") : "");
        testSettings.set(setting_key::kUseTestServer, c.useTest ? "true" : "false");
        LoopbackServer& chosen = c.toTest ? heardTest : heardGame;
        const LoopbackServer& other = c.toTest ? heardGame : heardTest;

        MonoBase::ServerLog("AppStart");
        openTournamentEntry();
        stepUntilHeard(chosen, 2);
        playLadderSearch();
        stepUntilHeard(chosen, sent.size());

        EXPECT_EQ(actions(chosen), sent);
        EXPECT_EQ(actions(other), std::vector<std::string>{});
        finishHttpRequests();
    }
}

TEST_F(ServerAddressTest, TheLadderAndTournamentLogsNameTheBuildKind)
{
    for (const char* kind : {"PC", "Android"}) {
        SCOPED_TRACE(kind);
        LoopbackServer heard{answer};
        testSettings.set(setting_key::kServerAddress, heard.url(""));
        testSettings.set(setting_key::kAppType, kind);

        openTournamentEntry();
        stepUntilHeard(heard, 1);
        // The entry's log names the record as it stood then: the ladder search that follows may change the score.
        const PlayerData& player = GameMan::Instance().record();
        const std::string entryName =
            fmt::format("阿木-{}-{}-{}-{}", player.score, player.gold, kind, player.ladderCount);
        playLadderSearch();
        stepUntilHeard(heard, 3);

        const auto requests = heard.requests();
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[0].query.at("playname"), entryName);
        EXPECT_THAT(requests[2].query.at("playname"), ::testing::HasSubstr(fmt::format("-端{}-", kind)));
        finishHttpRequests();
    }
}

} // namespace
} // namespace zorvak
