#pragma once

// The loopback load that the server benchmarks put on a server: many players at once, each on one kept-alive
// connection, sending the requests that a plan gives them for a bounded time and timing every answer.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvak::bench {

/// One request of a player and what came of it.
struct Exchange {
    std::string target;
    int status = 0;
    std::string body;
};

/// What a player sends next and what it makes of the answer. Called on the player's own thread with its own number;
/// `sent` is filled by the load with the answer before `answered` is called.
struct PlayerPlan {
    std::function<std::string(int player)> next;
    std::function<void(int player, const Exchange& sent, double milliseconds)> answered;
    /// A server that is killed on purpose closes its connections: then a closed connection ends its player quietly.
    bool closedEndsPlayer = false;
};

/// Answer times in milliseconds and what is read off them.
class Latencies {
public:
    void add(double milliseconds) { times_.push_back(milliseconds); }
    void merge(const Latencies& other) { times_.insert(times_.end(), other.times_.begin(), other.times_.end()); }

    std::size_t count() const { return times_.size(); }
    /// The time below which the given share (0 to 1) of the answers came.
    double percentile(double share);
    double slowest();

private:
    std::vector<double> times_;
    bool sorted_ = false;
};

/// How long a load took, and the processor time that the process spent beside its players' own: for a server in
/// the same process, the server's.
struct LoadTimes {
    std::chrono::duration<double> wall{};
    std::chrono::duration<double> besidePlayers{};
};

/// Runs `players` players against the port for `duration`, each on a thread of its own. A player whose connection
/// fails throws out of this call, unless the plan says otherwise.
LoadTimes runPlayers(std::uint16_t port, int players, std::chrono::duration<double> duration, const PlayerPlan& plan);

/// The 1-minute load average of the machine, to stand beside each figure on a shared machine.
std::string machineLoad();

} // namespace zorvak::bench
