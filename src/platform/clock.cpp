/*
 * Supplies the time through a replaceable global clock: gameClock returns the system clock until
 * useClock puts another in its place, and a VirtualClock moves only when set or advanced.
 */
#include "platform/clock.h"

#include <ctime>

namespace zorvak {
namespace {

SystemClock systemClock;
std::atomic<Clock*> currentClock = &systemClock;

std::int64_t toNanoseconds(TimePoint moment)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
}

} // namespace

TimePoint SystemClock::now() const
{
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::utcOffset(TimePoint moment) const
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // A failed conversion counts as UTC; otherwise the offset is in seconds east and includes
    // daylight saving at that moment.
    if (::localtime_r(&seconds, &local) == nullptr)
        return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

VirtualClock::VirtualClock(TimePoint start, std::chrono::seconds utcOffset)
    : nanoseconds_(toNanoseconds(start)), utcOffset_(utcOffset)
{
}

TimePoint VirtualClock::now() const
{
    const std::chrono::nanoseconds sinceEpoch{nanoseconds_.load()};
    return TimePoint{std::chrono::duration_cast<TimePoint::duration>(sinceEpoch)};
}

std::chrono::seconds VirtualClock::utcOffset(TimePoint) const
{
    return utcOffset_;
}

void VirtualClock::set(TimePoint moment)
{
    nanoseconds_ = toNanoseconds(moment);
}

void VirtualClock::advance(std::chrono::nanoseconds step)
{
    nanoseconds_ += step.count();
}

Clock& gameClock()
{
    return *currentClock.load();
}

// Keeps only the pointer, so the clock must outlive its use; null brings the system clock back.
void useClock(Clock* clock)
{
    currentClock = clock != nullptr ? clock : &systemClock;
}

} // namespace zorvak
