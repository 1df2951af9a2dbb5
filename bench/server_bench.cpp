// Matchmaking under load: 32 players at once ask the game server for a ladder opponent, with 1,000 and with 100,000
// stored line-ups. The counters give the latency percentiles over every request.

#include "server/game_server.h"
#include "server/lineup_generator.h"
#include "server/server_store.h"
#include "server/wire_client.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

using namespace zorvak;

constexpr int clients = 32;
constexpr int requestsPerClient = 400;
constexpr int distinctLineups = 200;
constexpr int highestScore = 5000;
constexpr int loadBatch = 5000;

// Fills a database file with the wanted number of line-ups and returns its path; the store object
// is gone before the server opens the file. Both seeds are fixed, so equal counts draw the same
// scores.
std::filesystem::path databaseWith(int lineups)
{
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zorvak-server-bench-" + std::to_string(::getpid()) + "-" + std::to_string(lineups) + ".db");
    if (std::filesystem::exists(file))
        return file;
    server::ServerStore store(file);
    server::LineupGenerator generator(1);
    std::vector<server::LadderUpload> uploads;
    for (int index = 0; index < distinctLineups; ++index) {
        // Multiplying before dividing spreads the line-ups evenly over the scores: index 1 gives
        // 25 and index 199 gives 4975.
        server::GeneratedLadder made = generator.ladder(index * highestScore / distinctLineups);
        uploads.push_back({.userName = made.player.playName,
                           .playPos = made.side,
                           .mapName = made.mapName,
                           .json = server::writeLineup(made.player.stageData),
                           .playable = true});
    }
    std::mt19937 random(2);
    std::uniform_int_distribution<int> score(0, highestScore);
    // Counting starts from what the store already holds, so the total ends at the wanted number:
    // from an empty store, 100,000 take twenty full batches and 1,000 take one short batch.
    for (int stored = store.counts().ladders; stored < lineups;) {
        std::vector<server::LadderUpload> batch;
        for (; stored < lineups && static_cast<int>(batch.size()) < loadBatch; ++stored) {
            batch.push_back(uploads[stored % distinctLineups]);
            batch.back().score = score(random);
        }
        store.addLadders(batch);
    }
    return file;
}

void matchmakingUnderLoad(benchmark::State& state)
{
    int lineups = static_cast<int>(state.range(0));
    std::filesystem::path file = databaseWith(lineups);
    // Port 0 lets the system pick a free port, which the clients then read from server.port().
    GameServer server(GameServerSettings{.host = "127.0.0.1", .port = 0, .database = file});
    std::vector<double> latencies;
    for (auto _ : state) {
        // Each thread appends only to the vector at its own number, and the outer vector never
        // grows while they run, so no lock is needed.
        std::vector<std::vector<double>> measured(clients);
        auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> players;
        players.reserve(clients);
        for (int client = 0; client < clients; ++client)
            players.emplace_back([&, client] {
                // One connection serves all of a client's requests; making it counts in the
                // iteration's time but in no latency.
                testing::WireConnection connection(server.port());
                std::mt19937 random(client);
                std::uniform_int_distribution<int> score(0, highestScore);
                for (int request = 0; request < requestsPerClient; ++request) {
                    auto sent = std::chrono::steady_clock::now();
                    auto reply = connection.request(
                        testing::ladderTarget("GetLadderData", {{"score", std::to_string(score(random))}}));
                    auto received = std::chrono::steady_clock::now();
                    if (reply.status != 200)
                        throw std::runtime_error("matchmaking failed");
                    measured[client].push_back(std::chrono::duration<double, std::milli>(received - sent).count());
                }
            });
        for (std::thread& player : players)
            player.join();
        // UseManualTime needs this value: wall seconds from before the first thread starts until
        // the last one has joined.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        for (auto& own : measured)
            latencies.insert(latencies.end(), own.begin(), own.end());
    }
    std::sort(latencies.begin(), latencies.end());
    // Needs the latencies sorted. Three iterations of 32 times 400 requests give 38,400 values, so
    // the 99th percentile sits at index 38,015, the fraction being cut off.
    auto percentile = [&](double share) { return latencies[static_cast<std::size_t>(share * (latencies.size() - 1))]; };
    double total = 0;
    for (double latency : latencies)
        total += latency;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["mean_ms"] = total / static_cast<double>(latencies.size());
    // A rate counter is divided by the measured seconds, so this shows requests per second.
    state.counters["requests"] = benchmark::Counter(static_cast<double>(latencies.size()), benchmark::Counter::kIsRate);
    // The server stops before its database goes; the -wal and -shm files are SQLite's companions,
    // and removing one that does not exist is no error.
    server.stop();
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
}

BENCHMARK(matchmakingUnderLoad)->Arg(1000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
