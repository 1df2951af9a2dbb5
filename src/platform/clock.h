#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zorvak {

/// The wall clock of the game: what "now" is, and how far local time is from UTC. The game reads it only through
/// `gameClock()`, so that tests and scripted runs can put a virtual clock in its place and move it on by hand.
using TimePoint = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    /// Local time minus UTC at `moment`.
    virtual std::chrono::seconds utcOffset(TimePoint moment) const = 0;
};

/// The machine's clock and time zone.
class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    std::chrono::seconds utcOffset(TimePoint moment) const override;
};

/// A clock that stands still until it is moved, in a time zone with a fixed offset. Any thread may read it.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(TimePoint start, std::chrono::seconds utcOffset = std::chrono::seconds{0});

    TimePoint now() const override;
    std::chrono::seconds utcOffset(TimePoint moment) const override;

    void set(TimePoint moment);
    void advance(std::chrono::nanoseconds step);

private:
    std::atomic<std::int64_t> nanoseconds_;
    std::chrono::seconds utcOffset_;
};

/// The clock the game runs on: the system clock unless another was installed.
Clock& gameClock();

/// Installs `clock` as the game's clock (it must outlive its use); null puts the system clock back.
void useClock(Clock* clock);

} // namespace zorvak
