#include "platform/clock.h"
#include "server/game_server.h"
#include "server/uploads.h"
#include "server/wire_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorvak::testing {
namespace {

/// A seeded server over a new database, on a clock that stands still, so that nothing but the seed and the requests
/// decides what it answers.
class SeededServer {
public:
    SeededServer(const std::string& name, std::optional<std::uint64_t> seed)
        : folder_(std::filesystem::temp_directory_path() /
                  ("zorvak-seed-test-" + std::to_string(::getpid()) + "-" + name))
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        server_ = std::make_unique<GameServer>(
            GameServerSettings{.host = "127.0.0.1", .port = 0, .database = folder_ / "server.db", .seed = seed});
    }

    ~SeededServer()
    {
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    WireReply call(std::string_view action, const QueryValues& values)
    {
        return wireGet(server_->port(), ladderTarget(action, values));
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<GameServer> server_;
};

struct Step {
    std::string_view action;
    QueryValues values;
};

/// Every action that chooses at random, with uploads between them that change what there is to choose from.
std::vector<Step> matchmakingSteps()
{
    std::vector<Step> steps;
    for (int score : {1000, 1000, 2500, 4000}) {
        steps.push_back({"GetLadderData", {{"score", std::to_string(score)}}});
        steps.push_back({"GetJBSData", {{"map", "战场-密林"}, {"score", std::to_string(score)}}});
        steps.push_back({"GetTowerData", {{"score", std::to_string(score)}}});
    }
    for (int upload = 0; upload < 6; ++upload)
        steps.push_back({"AddData", ladderUpload("同分" + std::to_string(upload), 1200)});
    for (int ask = 0; ask < 4; ++ask)
        steps.push_back({"GetLadderData", {{"score", "1200"}}});
    steps.push_back({"GetJBSData", {{"map", "战场-密林"}, {"score", "1200"}}});
    return steps;
}

std::vector<std::string> answersOf(SeededServer& server)
{
    std::vector<std::string> answers;
    for (const Step& step : matchmakingSteps()) {
        WireReply reply = server.call(step.action, step.values);
        EXPECT_EQ(reply.status, 200) << step.action << ": " << reply.body;
        answers.push_back(reply.body);
    }
    return answers;
}

class SeedTest : public ::testing::Test {
protected:
    void SetUp() override { useClock(&clock_); }
    void TearDown() override { useClock(nullptr); }

    VirtualClock clock_{std::chrono::system_clock::time_point{std::chrono::hours{24 * 20000}}};
};

TEST_F(SeedTest, ServersOfOneSeedAnswerTheSameRequestsAlike)
{
    std::vector<std::string> first;
    {
        SeededServer server("first", 7);
        first = answersOf(server);
    }
    // Another database and another run of the requests' threads, one after the other.
    SeededServer again("again", 7);
    SeededServer other("other", 8);
    std::vector<std::string> repeated = answersOf(again);
    std::vector<std::string> otherSeed = answersOf(other);

    ASSERT_EQ(repeated.size(), first.size());
    for (std::size_t step = 0; step < first.size(); ++step) {
        // Uploads answer with their record number; the stamp of an upload is not asked for here.
        if (matchmakingSteps()[step].action == "AddData")
            continue;
        EXPECT_EQ(repeated[step], first[step]) << "step " << step << ": " << matchmakingSteps()[step].action;
    }
    EXPECT_NE(otherSeed, first) << "the seed decides the opponents";
}

TEST_F(SeedTest, ServersWithoutASeedChooseDifferently)
{
    SeededServer one("unseeded-one", std::nullopt);
    SeededServer two("unseeded-two", std::nullopt);
    EXPECT_NE(answersOf(one), answersOf(two));
}

} // namespace
} // namespace zorvak::testing
