// zorvak-bench-mixed-load: reads beside writes on the game server, and every acknowledged write kept.
//
//     zorvak-bench-mixed-load [--clients N] [--seconds S] [--lineups N]
//
// Starts the server program on a database of N stored line-ups (10,000), then lets 64 players on kept-alive
// loopback connections send a mix of the game's actions for 30 s: matchmaking, tournament fields, tower data and the
// question board beside uploads of line-ups and climbs, match results, questions and log lines. At the end the
// server is killed with SIGKILL while the players are still sending, and the database is opened again: every write
// that was answered must be there as it was sent. Prints p50, p99 and the slowest answer of the reads and of the
// writes, with the machine's load; exits non-zero when a write was lost or the slowest read took 100 ms or more.

#include "load/load_client.h"
#include "load/stored_lineups.h"
#include "server/json_text.h"
#include "server/lineup_generator.h"
#include "server/server_store.h"
#include "server/wire_client.h"
#include "support/server_program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace zorvak;

constexpr double slowestReadGoalMs = 100;
constexpr int uploadKinds = 16;
constexpr int questionPage = 10;

enum class Kind {
    LadderRead,
    FieldRead,
    TowerRead,
    MasterRead,
    QuestionRead,
    LadderUpload,
    ClimbUpload,
    Result,
    Question,
    Log
};

struct Action {
    Kind kind;
    std::string_view name;
    int weight;
    bool writes;
};

// About what players do: mostly finding opponents, an upload after each match, now and then a climb or a question.
constexpr std::array actions = {
    Action{.kind = Kind::LadderRead, .name = "GetLadderData", .weight = 40, .writes = false},
    Action{.kind = Kind::FieldRead, .name = "GetJBSData", .weight = 6, .writes = false},
    Action{.kind = Kind::TowerRead, .name = "GetTowerData", .weight = 6, .writes = false},
    Action{.kind = Kind::MasterRead, .name = "GetTowerMaster", .weight = 3, .writes = false},
    Action{.kind = Kind::QuestionRead, .name = "GetQandAList", .weight = 5, .writes = false},
    Action{.kind = Kind::LadderUpload, .name = "AddData", .weight = 15, .writes = true},
    Action{.kind = Kind::ClimbUpload, .name = "AddTowerData", .weight = 5, .writes = true},
    Action{.kind = Kind::Result, .name = "UpdateLadderWin", .weight = 10, .writes = true},
    Action{.kind = Kind::Question, .name = "AddQandA", .weight = 5, .writes = true},
    Action{.kind = Kind::Log, .name = "Addlog", .weight = 5, .writes = true},
};

struct Options {
    int clients = 64;
    double seconds = 30;
    int lineups = 10000;
};

/// What one player was told was stored.
struct Acknowledged {
    std::vector<std::pair<int, std::string>> ladders;   // id, the upload's name
    std::vector<std::pair<int, std::string>> climbs;    // id, the upload's name
    std::vector<std::pair<int, std::string>> questions; // id, text
    std::map<int, int> results;                         // id, results counted
    int logs = 0;
};

/// The uploads that players send, made once: line-ups of the ladder and climbs of the tower at many scores.
struct Uploads {
    std::vector<server::LadderUpload> ladders;
    std::vector<server::GeneratedClimb> climbs;

    Uploads()
    {
        server::LineupGenerator generator(7);
        for (int index = 0; index < uploadKinds; ++index) {
            int score = index * bench::highestBenchScore / uploadKinds;
            ladders.push_back(bench::ladderUpload(static_cast<std::uint64_t>(index) + 100, score));
            climbs.push_back(generator.climb(score, false));
        }
    }
};

/// The player's state between requests: its random source, what it sent last and what it was told.
struct Player {
    std::mt19937 random;
    const Action* last = nullptr;
    std::string lastName;
    int lastId = 0;
    int sent = 0;
    Acknowledged acknowledged;
    bench::Latencies reads;
    bench::Latencies writes;
    double slowestReadMs = 0;
    std::string slowestRead;
};

class MixedLoad {
public:
    MixedLoad(const Options& options) : players_(static_cast<std::size_t>(options.clients))
    {
        int weights = 0;
        for (const Action& action : actions)
            weights += action.weight;
        totalWeight_ = weights;
        for (std::size_t index = 0; index < players_.size(); ++index)
            players_[index].random.seed(static_cast<std::mt19937::result_type>(index + 1));
    }

    bench::PlayerPlan plan()
    {
        return {.next = [this](int player) { return next(players_[static_cast<std::size_t>(player)], player); },
                .answered = [this](int player, const bench::Exchange& exchange,
                                   double ms) { answered(players_[static_cast<std::size_t>(player)], exchange, ms); },
                .closedEndsPlayer = true};
    }

    std::vector<Player>& players() { return players_; }

private:
    const Action& draw(Player& player)
    {
        int roll = std::uniform_int_distribution<int>(0, totalWeight_ - 1)(player.random);
        for (const Action& action : actions) {
            if (roll < action.weight)
                return action;
            roll -= action.weight;
        }
        return actions.front();
    }

    std::string next(Player& player, int number)
    {
        const Action& action = draw(player);
        player.last = &action;
        int score = std::uniform_int_distribution<int>(0, bench::highestBenchScore)(player.random);
        std::size_t kind = std::uniform_int_distribution<std::size_t>(0, uploadKinds - 1)(player.random);
        std::string scoreText = std::to_string(score);
        player.lastName = fmt::format("压测{}-{}", number, ++player.sent);
        switch (action.kind) {
        case Kind::LadderRead:
            return testing::ladderTarget(action.name, {{"score", scoreText}});
        case Kind::FieldRead:
            return testing::ladderTarget(
                action.name, {{"map", std::string(server::ladderMapNames()[kind % 3])}, {"score", scoreText}});
        case Kind::TowerRead:
            return testing::ladderTarget(action.name, {{"score", scoreText}});
        case Kind::MasterRead:
            return testing::ladderTarget(action.name);
        case Kind::QuestionRead:
            return testing::ladderTarget(action.name,
                                         {{"startIndex", "1"}, {"endIndex", std::to_string(questionPage)}});
        case Kind::LadderUpload: {
            const server::LadderUpload& upload = uploads_.ladders[kind];
            return testing::ladderTarget(action.name, {{"username", player.lastName},
                                                       {"score", std::to_string(upload.score)},
                                                       {"playpos", upload.playPos},
                                                       {"mapname", upload.mapName},
                                                       {"datajson", upload.json}});
        }
        case Kind::ClimbUpload: {
            const server::GeneratedClimb& climb = uploads_.climbs[kind];
            return testing::ladderTarget(action.name, {{"score", std::to_string(climb.player.score)},
                                                       {"username", player.lastName},
                                                       {"roundcount", std::to_string(10 + server::towerFloors)},
                                                       {"istowermaster", "0"},
                                                       {"message", ""},
                                                       {"datajson", server::writeLineup(climb.player.towerRoundData)}});
        }
        case Kind::Result:
            player.lastId = resultId(player);
            return testing::ladderTarget(action.name,
                                         {{"win", std::to_string(score % 2)}, {"id", std::to_string(player.lastId)}});
        case Kind::Question:
            return testing::ladderTarget(action.name, {{"Q", player.lastName}});
        case Kind::Log:
            return testing::ladderTarget(action.name, {{"playname", player.lastName}, {"eventname", "压测"}});
        }
        return {};
    }

    /// A line-up of the player's own upload when it has one, else one of the computer's first records.
    static int resultId(Player& player)
    {
        auto& own = player.acknowledged.ladders;
        if (own.empty())
            return 1;
        return own[std::uniform_int_distribution<std::size_t>(0, own.size() - 1)(player.random)].first;
    }

    static void answered(Player& player, const bench::Exchange& exchange, double milliseconds)
    {
        const Action& action = *player.last;
        if (exchange.status != 200)
            throw std::runtime_error(fmt::format("{} answered {}: {}", action.name, exchange.status, exchange.body));
        (action.writes ? player.writes : player.reads).add(milliseconds);
        if (!action.writes && milliseconds > player.slowestReadMs) {
            player.slowestReadMs = milliseconds;
            player.slowestRead = std::string(action.name);
        }
        Acknowledged& told = player.acknowledged;
        switch (action.kind) {
        case Kind::LadderUpload:
            told.ladders.emplace_back(std::stoi(exchange.body), player.lastName);
            break;
        case Kind::ClimbUpload:
            told.climbs.emplace_back(std::stoi(exchange.body), player.lastName);
            break;
        case Kind::Question:
            told.questions.emplace_back(std::stoi(exchange.body), player.lastName);
            break;
        case Kind::Result:
            ++told.results[player.lastId];
            break;
        case Kind::Log:
            ++told.logs;
            break;
        default:
            break;
        }
    }

    std::vector<Player> players_;
    Uploads uploads_;
    int totalWeight_ = 0;
};

/// Every acknowledged write looked up in the reopened store; gives the number that is missing or differs.
int lostWrites(server::ServerStore& store, const std::vector<Player>& players, const server::StoreCounts& before)
{
    int lost = 0;
    int logs = 0;
    std::set<std::pair<int, std::string>> questions;
    server::StoreCounts after = store.counts();
    for (const server::Question& question : store.questions(1, after.questions))
        questions.emplace(question.id, question.text);
    std::map<int, int> results;
    for (const Player& player : players) {
        const Acknowledged& told = player.acknowledged;
        for (auto& [id, name] : told.ladders) {
            std::optional<server::LadderRecord> record = store.ladder(id);
            lost += !record || record->userName != name;
        }
        for (auto& [id, name] : told.climbs) {
            std::optional<server::ClimbRecord> record = store.climb(id);
            lost += !record || record->userName != name;
        }
        for (auto& question : told.questions)
            lost += !questions.contains(question);
        for (auto [id, count] : told.results)
            results[id] += count;
        logs += told.logs;
    }
    for (auto [id, count] : results) {
        std::optional<server::LadderResults> counted = store.ladderResults(id);
        // The computer's record that players without uploads played against had results before the load.
        if (!counted || counted->wins + counted->losses < count)
            lost += count - (counted ? counted->wins + counted->losses : 0);
    }
    lost += std::max(0, before.logs + logs - after.logs);
    return lost;
}

void printFigures(const char* what, bench::Latencies& latencies)
{
    fmt::print("{}: {} answered, p50 {:.2f} ms, p99 {:.2f} ms, slowest {:.2f} ms\n", what, latencies.count(),
               latencies.percentile(0.5), latencies.percentile(0.99), latencies.slowest());
}

int run(const Options& options)
{
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("zorvak-mixed-load-{}.db", ::getpid());
    server::StoreCounts before;
    {
        server::ServerStore store(file);
        bench::fillLadders(store, options.lineups);
        before = store.counts();
    }
    std::uint16_t port = 0;
    pid_t child = startServerProgram(ZORVAK_SERVER_PROGRAM, file, port);
    MixedLoad load(options);
    std::string loadDuring;
    // The kill comes while every player is still sending; the players stop on their closed connections.
    std::jthread killer([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(options.seconds));
        loadDuring = bench::machineLoad();
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });
    bench::runPlayers(port, options.clients, std::chrono::duration<double>(options.seconds + 60), load.plan());
    killer.join();

    bench::Latencies reads;
    bench::Latencies writes;
    const Player* slowest = &load.players().front();
    for (const Player& player : load.players()) {
        reads.merge(player.reads);
        writes.merge(player.writes);
        if (player.slowestReadMs > slowest->slowestReadMs)
            slowest = &player;
    }
    int lost = 0;
    {
        server::ServerStore reopened(file);
        lost = lostWrites(reopened, load.players(), before);
    }
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix);
    fmt::print("mixed load: {} players for {:.0f} s on {} line-ups, the server killed at the end (load {})\n",
               options.clients, options.seconds, options.lineups, loadDuring);
    printFigures("reads", reads);
    printFigures("writes", writes);
    fmt::print("slowest read: {:.2f} ms ({}), goal under {:.0f} ms\n", slowest->slowestReadMs, slowest->slowestRead,
               slowestReadGoalMs);
    fmt::print("acknowledged writes lost after the kill: {} of {}\n", lost, writes.count());
    return lost == 0 && reads.slowest() < slowestReadGoalMs ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Reads beside writes on the game server, and every acknowledged write kept."};
    Options options;
    app.add_option("--clients", options.clients, "players at once")->check(CLI::PositiveNumber);
    app.add_option("--seconds", options.seconds, "how long the players send")->check(CLI::PositiveNumber);
    app.add_option("--lineups", options.lineups, "stored line-ups before the load")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    try {
        return run(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "zorvak-bench-mixed-load: {}\n", failure.what());
        return 1;
    }
}
