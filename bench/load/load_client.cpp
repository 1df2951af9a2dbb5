/*
 * Runs one thread and one connection per player; each sends a request, waits for the answer and
 * hands it to the plan before it sends the next. The plan is shared by all threads, so its
 * callbacks must stand being called at once for different players. Processor clocks read around
 * the run split the players' work from the rest of the process.
 */
#include "load/load_client.h"

#include "server/wire_client.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <exception>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace zorvak::bench {

// Picks an existing time without interpolating, rounding the position down: for 200 times, a share
// of 0.99 gives 0.99 * 199 = 197.01 and so index 197. With no times it returns 0.
double Latencies::percentile(double share)
{
    if (times_.empty())
        return 0;
    if (!sorted_)
        std::sort(times_.begin(), times_.end());
    sorted_ = true;
    return times_[static_cast<std::size_t>(share * static_cast<double>(times_.size() - 1))];
}

double Latencies::slowest()
{
    return percentile(1.0);
}

namespace {

// The thread clock covers the calling thread alone, so a player has to read it on its own thread.
double processorSeconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// An empty result means that the connection failed and the plan allows it; otherwise the exception
// goes on to the caller.
std::optional<testing::WireReply> request(testing::WireConnection& connection, const std::string& target,
                                          const PlayerPlan& plan)
{
    try {
        return connection.request(target);
    } catch (const std::runtime_error&) {
        if (plan.closedEndsPlayer)
            return std::nullopt;
        throw;
    }
}

} // namespace

LoadTimes runPlayers(std::uint16_t port, int players, std::chrono::duration<double> duration, const PlayerPlan& plan)
{
    using Clock = std::chrono::steady_clock;
    const double processBefore = processorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    std::atomic<double> playersSeconds = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(duration);
    std::mutex failureMutex;
    std::exception_ptr failure;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(players));
    for (int player = 0; player < players; ++player)
        threads.emplace_back([&, player] {
            try {
                testing::WireConnection connection(port);
                // The end is checked only between requests, so one already sent is still awaited
                // and counted, and the run can last longer than asked.
                while (Clock::now() < end) {
                    Exchange exchange{.target = plan.next(player)};
                    const auto sent = Clock::now();
                    std::optional<testing::WireReply> answer = request(connection, exchange.target, plan);
                    if (!answer)
                        return;
                    testing::WireReply& reply = *answer;
                    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
                    exchange.status = reply.status;
                    exchange.body = std::move(reply.body);
                    plan.answered(player, exchange, milliseconds);
                }
            } catch (...) {
                // An exception leaving a thread would end the program, so the first one is kept
                // for the caller and later ones are dropped.
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
            playersSeconds += processorSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
    // Every thread is joined before the rethrow: they use this function's locals, and destroying a
    // joinable thread ends the program.
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
    return {.wall = Clock::now() - start,
            .besidePlayers = std::chrono::duration<double>(processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore -
                                                           playersSeconds)};
}

// Takes the first field of the Linux load file, or a question mark where it cannot be read.
std::string machineLoad()
{
    std::ifstream file("/proc/loadavg");
    std::string oneMinute;
    file >> oneMinute;
    return oneMinute.empty() ? "?" : oneMinute;
}

} // namespace zorvak::bench
