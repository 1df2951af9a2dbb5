/*
 * Checks that uploads a server has accepted are still stored after a restart, after many clients
 * write at once, and after the server process is killed. The first two tests use the fixture's
 * server inside the test process; the third starts a separate program, because SIGKILL would take
 * the test down with an in-process server. Store counts are taken before and after the critical
 * step and compared as differences, so records already in the database do not disturb the result.
 */
#include "server/game_lineups.h"
#include "server/server_fixture.h"
#include "support/server_program.h"

#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <sys/wait.h>
#include <thread>

namespace zorvak::testing {
namespace {

class PersistenceTest : public ServerTest {};

TEST_F(PersistenceTest, RecordsSurviveARestart)
{
    // The lookup after the restart expects exactly this upload back, so no other record may
    // compete for this score.
    constexpr int lonelyScore = 1000000;
    LadderLineupUpload upload = matchUpload("回头客", lonelyScore, ladderMatch({.name = "Hero_014"}));
    ASSERT_TRUE(client().addData(upload));
    ASSERT_TRUE(client().addQandA("重启以后还在吗?"));
    server::StoreCounts before = counts();

    restart();

    EXPECT_EQ(client().getLadderData(lonelyScore).value().Json, writeRecord(upload.rounds));
    EXPECT_EQ(client().getQandAList(1, 1).value().at(0).Questions, "重启以后还在吗?");
    server::StoreCounts after = counts();
    EXPECT_EQ(after.ladders, before.ladders) << "a database is filled only when it is new";
    EXPECT_EQ(after.climbs, before.climbs);
}

TEST_F(PersistenceTest, UploadsFromManyPlayersAtOnceAreAllKept)
{
    server::StoreCounts before = counts();
    constexpr int players = 8;
    constexpr int uploadsEach = 10;
    // Sized before any thread starts. Each thread appends only to its own element, so no lock is
    // needed, and the outer vector must not grow meanwhile.
    std::vector<std::vector<int>> ids(players);
    std::vector<std::thread> uploaders;
    for (int player = 0; player < players; ++player)
        uploaders.emplace_back([&, player] {
            GameServerClient own(std::make_shared<HttpServerLink>("127.0.0.1:" + std::to_string(port())));
            for (int upload = 0; upload < uploadsEach; ++upload) {
                // A failed upload is noted as 0, which the check for 0 after the join reports.
                ids[player].push_back(own.addData(matchUpload("同时", 1000 + upload)).value_or(0));
                own.getLadderData(1000);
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

TEST_F(PersistenceTest, EveryAnsweredUploadSurvivesAKilledServer)
{
    // The local variable hides the fixture's method of the same name, hence the this->.
    std::filesystem::path database = this->database().parent_path() / "killed.db";
    std::uint16_t childPort = 0;
    pid_t childServer = startServerProgram(ZORVAK_SERVER_PROGRAM, database, childPort);
    server::StoreCounts before = server::ServerStore(database).counts();
    constexpr int uploads = 20;
    GameServerClient child(std::make_shared<HttpServerLink>("127.0.0.1:" + std::to_string(childPort)));
    std::vector<int> ids;
    for (int index = 0; index < uploads; ++index) {
        std::optional<int> id = child.addData(matchUpload("幸存者", 1000 + index));
        ASSERT_TRUE(id);
        ids.push_back(*id);
        ASSERT_TRUE(child.addTowerData(climbOf("幸存者", 1000, 2, false)));
        ASSERT_TRUE(child.addQandA(std::to_string(index)));
    }

    ::kill(childServer, SIGKILL);
    ::waitpid(childServer, nullptr, 0);

    // Opened only after waitpid has reaped the child, so the killed process can no longer touch
    // the file.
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
