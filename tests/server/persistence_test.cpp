#include "server/server_fixture.h"
#include "server/uploads.h"

#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <thread>

namespace zorvak::testing {
namespace {

using nlohmann::json;

class PersistenceTest : public ServerTest {};

TEST_F(PersistenceTest, RecordsSurviveARestart)
{
    constexpr int lonelyScore = 1000000;
    std::string lineup = ladderLineup({.name = "Hero_014"});
    ASSERT_EQ(call("AddData", ladderUpload("回头客", lonelyScore, lineup)).status, 200);
    ASSERT_EQ(call("AddQandA", {{"Q", "重启以后还在吗?"}}).status, 200);
    server::StoreCounts before = counts();

    restart();

    EXPECT_EQ(fetch("GetLadderData", {{"score", std::to_string(lonelyScore)}})["Json"], lineup);
    EXPECT_EQ(fetch("GetQandAList", {{"startIndex", "1"}, {"endIndex", "1"}})[0]["Questions"], "重启以后还在吗?");
    server::StoreCounts after = counts();
    EXPECT_EQ(after.ladders, before.ladders) << "a database is filled only when it is new";
    EXPECT_EQ(after.climbs, before.climbs);
}

TEST_F(PersistenceTest, UploadsFromManyPlayersAtOnceAreAllKept)
{
    server::StoreCounts before = counts();
    constexpr int players = 8;
    constexpr int uploadsEach = 10;
    std::vector<std::vector<int>> ids(players);
    std::vector<std::thread> uploaders;
    for (int player = 0; player < players; ++player)
        uploaders.emplace_back([&, player] {
            WireConnection connection(port());
            for (int upload = 0; upload < uploadsEach; ++upload) {
                WireReply reply = connection.request(ladderTarget("AddData", ladderUpload("同时", 1000 + upload)));
                ids[player].push_back(reply.status == 200 ? std::stoi(reply.body) : 0);
                connection.request(ladderTarget("GetLadderData", {{"score", "1000"}}));
            }
        });
    for (std::thread& uploader : uploaders)
        uploader.join();

    std::set<int> distinct;
    for (auto& own : ids)
        distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(players * uploadsEach));
    EXPECT_FALSE(distinct.contains(0));
    EXPECT_EQ(counts().ladders, before.ladders + players * uploadsEach);
}

/// Runs a server in a child process that reports its port through a pipe.
pid_t startChildServer(const std::filesystem::path& database, std::uint16_t& port)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("no pipe");
    pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        GameServer server(GameServerSettings{.host = "127.0.0.1", .port = 0, .database = database});
        std::uint16_t bound = server.port();
        if (::write(channel[1], &bound, sizeof bound) != sizeof bound)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(channel[1]);
    if (::read(channel[0], &port, sizeof port) != sizeof port)
        throw std::runtime_error("the child server did not start");
    ::close(channel[0]);
    return child;
}

TEST_F(PersistenceTest, EveryAnsweredUploadSurvivesAKilledServer)
{
    std::filesystem::path database = this->database().parent_path() / "killed.db";
    std::uint16_t childPort = 0;
    pid_t child = startChildServer(database, childPort);
    server::StoreCounts before = server::ServerStore(database).counts();
    constexpr int uploads = 20;
    std::vector<int> ids;
    for (int index = 0; index < uploads; ++index) {
        WireReply reply = wireGet(childPort, ladderTarget("AddData", ladderUpload("幸存者", 1000 + index)));
        ASSERT_EQ(reply.status, 200);
        ids.push_back(std::stoi(reply.body));
        ASSERT_EQ(wireGet(childPort, ladderTarget("AddTowerData", climbUpload("幸存者", 1000, 2, false))).status, 200);
        ASSERT_EQ(wireGet(childPort, ladderTarget("AddQandA", {{"Q", std::to_string(index)}})).status, 200);
    }

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    server::ServerStore reopened(database);
    for (int id : ids)
        EXPECT_TRUE(reopened.ladder(id)) << id;
    server::StoreCounts after = reopened.counts();
    EXPECT_EQ(after.ladders, before.ladders + uploads);
    EXPECT_EQ(after.climbs, before.climbs + uploads);
    EXPECT_EQ(after.questions, before.questions + uploads);
}

} // namespace
} // namespace zorvak::testing
