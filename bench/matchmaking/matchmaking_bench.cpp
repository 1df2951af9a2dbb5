// zorvak-bench-matchmaking: ladder matchmaking under load beside a trivial server of the same answer size.
//
//     zorvak-bench-matchmaking [--lineups N] [--clients N] [--seconds S] [--rounds N] [--db FILE]
//
// Fills a database with N stored line-ups (100,000; a --db file that exists is used as it is and kept), starts the
// game server on it, and lets 32 players on kept-alive loopback connections ask for opponents at random scores.
// The trivial server then answers the same players with a fixed body of the mean answer size. Both are measured
// by turns in short rounds, so that the two of a pair meet about the same load of the machine; the figures are the
// medians over the rounds, the ratio the median of the pairs' ratios. Each round goes to standard error with the
// machine's load; standard output gets one line:
//
//     matchmaking: <req/s> req/s p99 <ms> ms; trivial: <req/s> req/s; ratio <r>

#include "load/load_client.h"
#include "load/stored_lineups.h"
#include "matchmaking/trivial_server.h"
#include "server/game_server.h"
#include "server/wire_client.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

using namespace zorvak;

struct Options {
    int lineups = 100000;
    int clients = 32;
    double seconds = 2;
    int rounds = 7;
    std::filesystem::path database;
};

struct Round {
    double perSecond = 0;
    double p99 = 0;
    double meanBody = 0;
    double serverMicroseconds = 0;
};

/// Every player asks for a ladder opponent at a random score of its own draw, and only a found opponent counts.
Round measure(std::uint16_t port, const Options& options, std::chrono::duration<double> duration)
{
    std::vector<std::mt19937> randoms;
    std::vector<bench::Latencies> latencies(static_cast<std::size_t>(options.clients));
    std::vector<double> bodyBytes(static_cast<std::size_t>(options.clients));
    for (int player = 0; player < options.clients; ++player)
        randoms.emplace_back(static_cast<std::mt19937::result_type>(player + 1));
    bench::PlayerPlan plan{
        .next =
            [&](int player) {
                std::uniform_int_distribution<int> score(0, bench::highestBenchScore);
                return testing::ladderTarget(
                    "GetLadderData", {{"score", std::to_string(score(randoms[static_cast<std::size_t>(player)]))}});
            },
        .answered =
            [&](int player, const bench::Exchange& exchange, double milliseconds) {
                if (exchange.status != 200)
                    throw std::runtime_error(fmt::format("matchmaking answered {}", exchange.status));
                latencies[static_cast<std::size_t>(player)].add(milliseconds);
                bodyBytes[static_cast<std::size_t>(player)] += static_cast<double>(exchange.body.size());
            },
    };
    bench::LoadTimes took = bench::runPlayers(port, options.clients, duration, plan);
    bench::Latencies all;
    double bytes = 0;
    for (std::size_t player = 0; player < latencies.size(); ++player) {
        all.merge(latencies[player]);
        bytes += bodyBytes[player];
    }
    const auto answers = static_cast<double>(std::max<std::size_t>(all.count(), 1));
    return {.perSecond = static_cast<double>(all.count()) / took.wall.count(),
            .p99 = all.percentile(0.99),
            .meanBody = bytes / answers,
            .serverMicroseconds = took.besidePlayers.count() * 1e6 / answers};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* what, const Round& round)
{
    fmt::print(stderr,
               "{}: {:.0f} req/s p99 {:.2f} ms, answers of {:.0f} bytes, {:.1f} us of server time each (load {})\n",
               what, round.perSecond, round.p99, round.meanBody, round.serverMicroseconds, bench::machineLoad());
}

int run(const Options& options)
{
    bool ownFile = options.database.empty();
    std::filesystem::path file =
        ownFile ? std::filesystem::temp_directory_path() / fmt::format("zorvak-matchmaking-{}.db", ::getpid())
                : options.database;
    {
        server::ServerStore store(file);
        fmt::print(stderr, "filling {} to {} line-ups (load {})\n", file.string(), options.lineups,
                   bench::machineLoad());
        bench::fillLadders(store, options.lineups);
    }
    const auto duration = std::chrono::duration<double>(options.seconds);
    std::vector<double> perSecond;
    std::vector<double> p99s;
    std::vector<double> trivialPerSecond;
    std::vector<double> ratios;
    {
        GameServer server(GameServerSettings{.host = "127.0.0.1", .port = 0, .database = file, .seed = 1});
        Round warm = measure(server.port(), options, std::chrono::seconds(1));
        report("warm-up", warm);
        bench::TrivialServer trivial(std::string(static_cast<std::size_t>(warm.meanBody), 'x'));
        for (int round = 0; round < options.rounds; ++round) {
            Round reference = measure(trivial.port(), options, duration);
            report("trivial", reference);
            Round own = measure(server.port(), options, duration);
            report("matchmaking", own);
            perSecond.push_back(own.perSecond);
            p99s.push_back(own.p99);
            trivialPerSecond.push_back(reference.perSecond);
            ratios.push_back(own.perSecond / reference.perSecond);
        }
    }
    if (ownFile)
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    fmt::print("matchmaking: {:.0f} req/s p99 {:.2f} ms; trivial: {:.0f} req/s; ratio {:.2f}\n", median(perSecond),
               median(p99s), median(trivialPerSecond), median(ratios));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Ladder matchmaking under load, beside a trivial server of the same answer size."};
    Options options;
    app.add_option("--lineups", options.lineups, "stored line-ups")->check(CLI::PositiveNumber);
    app.add_option("--clients", options.clients, "players at once")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.seconds, "length of each round")->check(CLI::PositiveNumber);
    app.add_option("--rounds", options.rounds, "rounds of each server")->check(CLI::PositiveNumber);
    app.add_option("--db", options.database, "a database to fill and keep");
    CLI11_PARSE(app, argc, argv);
    try {
        return run(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zorvak-bench-matchmaking: {}\n", failure.what());
        return 1;
    }
}
