/*
 * Runs the server as a separate process and checks what only a whole program shows: the address it
 * prints, its exit status on signals and bad arguments, and the effect of a seed. startProgram
 * forks the server and reads its address from a pipe; the tests then talk to that port with
 * wireGet. Every test has to reap the process it started before it removes the database folder.
 */
#include "server/wire_client.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zorvak::testing {
namespace {

// The server is looked up beside the running test binary, so the working directory does not
// matter.
std::filesystem::path serverProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zorvak-server";
}

/// The standalone server, started on port 0; it prints the address it took.
struct RunningProgram {
    pid_t process = -1;
    std::string address;
};

// The child's standard output goes into a pipe, and the parent reads one line from it as the
// address. This blocks until the line ends or the pipe closes, so a program that exits without
// printing yields an empty address. The parent must close its own write end first, or it would
// never see the end of the pipe.
RunningProgram startProgram(const std::filesystem::path& database, const std::string& listen = "127.0.0.1:0",
                            const char* seed = nullptr)
{
    int output[2];
    if (::pipe(output) != 0)
        throw std::runtime_error("no pipe");
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::close(output[0]);
        std::string program = serverProgram().string();
        std::string db = database.string();
        if (seed)
            ::execl(program.c_str(), program.c_str(), "--listen", listen.c_str(), "--db", db.c_str(), "--seed", seed,
                    nullptr);
        else
            ::execl(program.c_str(), program.c_str(), "--listen", listen.c_str(), "--db", db.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(output[1]);
    RunningProgram running{.process = child};
    char character;
    while (::read(output[0], &character, 1) == 1 && character != '\n')
        running.address += character;
    ::close(output[0]);
    return running;
}

// The parameter is the number of the signal that stops the server.
class ProgramTest : public ::testing::TestWithParam<int> {};

TEST_P(ProgramTest, PrintsItsAddressAndStopsCleanlyOnASignal)
{
    // The process id and the signal number keep parallel runs and the two parameters in separate
    // folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("zorvak-server-program-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    std::filesystem::create_directories(folder);
    RunningProgram running = startProgram(folder / "server.db");
    ASSERT_THAT(running.address, ::testing::MatchesRegex(R"(127\.0\.0\.1:[0-9]+)"));
    auto port = static_cast<std::uint16_t>(std::stoi(running.address.substr(running.address.find(':') + 1)));
    // Port 0 was asked for, so the printed port has to be the one actually bound.
    ASSERT_NE(port, 0);
    EXPECT_EQ(wireGet(port, ladderTarget("AddQandA", {{"Q", "还在吗"}})).status, 200);

    ::kill(running.process, GetParam());
    int status = 0;
    ::waitpid(running.process, &status, 0);

    // A process that dies of the signal itself fails WIFEXITED; only one that handles the signal
    // and returns 0 passes.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "server.db-wal")) << "a clean stop closes the database";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Signals, ProgramTest, ::testing::Values(SIGINT, SIGTERM));

std::uint16_t portOf(const RunningProgram& running)
{
    return static_cast<std::uint16_t>(std::stoi(running.address.substr(running.address.find(':') + 1)));
}

/// Who a server chose for a tournament field and two tower climbs: the records, without their creation times.
std::vector<std::string> chosenOpponents(std::uint16_t port)
{
    std::vector<std::string> chosen;
    // Joins number and name into one string, so two runs agree only if both match in the same
    // order. A record without either field throws.
    auto takeIds = [&](const nlohmann::json& list) {
        for (const nlohmann::json& record : list)
            chosen.push_back(std::to_string(record.at("ID").get<int>()) + record.at("UserName").get<std::string>());
    };
    takeIds(nlohmann::json::parse(
        wireGet(port, ladderTarget("GetJBSData", {{"map", "战场-密林"}, {"score", "1500"}})).body));
    for (int climb = 0; climb < 2; ++climb) {
        nlohmann::json tower =
            nlohmann::json::parse(wireGet(port, ladderTarget("GetTowerData", {{"score", "2000"}})).body);
        // The keys run from "list11" to "list14".
        for (int floor = 1; floor < 5; ++floor)
            takeIds(tower.at("list1" + std::to_string(floor)));
    }
    return chosen;
}

TEST(Program, ASeedRepeatsTheOpponentsItChooses)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvak-server-seed-" + std::to_string(::getpid()));
    std::vector<std::vector<std::string>> runs;
    // Each run starts on a new database, which leaves the seed as the common ground of the two.
    for (const char* run : {"first", "second"}) {
        std::filesystem::create_directories(folder / run);
        RunningProgram running = startProgram(folder / run / "server.db", "127.0.0.1:0", "12345");
        ASSERT_FALSE(running.address.empty());
        runs.push_back(chosenOpponents(portOf(running)));
        ::kill(running.process, SIGTERM);
        ::waitpid(running.process, nullptr, 0);
    }
    // Seven tournament opponents, then two climbs of four lists with two records each: 7 + 16 =
    // 23.
    EXPECT_EQ(runs[0].size(), 7u + 2 * 4 * 2);
    EXPECT_EQ(runs[0], runs[1]);
    std::filesystem::remove_all(folder);
}

TEST(Program, RefusesAListenAddressThatIsNoHostAndPort)
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorvak-server-listen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // In turn: no port, an empty port, trailing text, a sign, a space, a port above 65535, and a
    // number too large for 32 bits.
    for (const char* listen : {"127.0.0.1", "127.0.0.1:", "127.0.0.1:0x", "127.0.0.1:+0", "127.0.0.1: 0",
                               "127.0.0.1:70000", "127.0.0.1:99999999999"}) {
        RunningProgram running = startProgram(folder / "server.db", listen);
        EXPECT_EQ(running.address, "") << listen;
        // An address that was wrongly accepted leaves a server running, and without the signal
        // waitpid would block for good.
        if (!running.address.empty())
            ::kill(running.process, SIGTERM);
        int status = 0;
        ::waitpid(running.process, &status, 0);
        // Status 1 is the program's own refusal; a failed exec would give 127 and must not count
        // as one.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << listen;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zorvak::testing
