/*
 * Counts down game time and calls onFinish when it runs out. The clock moves from waiting to
 * running with start, and frame then does the counting and picks the tint. Pausing stops the count
 * but keeps the time left, while reset returns to waiting so that start works again.
 */
#include "game/versus/tournament/round_countdown.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace zorvak {

std::string RoundCountdown::format(int seconds)
{
    constexpr int kMinute = 60;
    return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

std::string RoundCountdown::text() const
{
    if (!started_)
        return format(totalSeconds);
    // Rounding up shows 9.2 seconds as 00:10, so 00:00 appears only once the time is gone.
    return format(std::max(0, static_cast<int>(std::ceil(remaining_))));
}

RoundCountdown::Tint RoundCountdown::tintFor(float timeScale) const
{
    if (timeScale == 0)
        return Tint::Grey;
    return remaining_ <= static_cast<float>(warningThreshold) ? Tint::Red : Tint::Own;
}

void RoundCountdown::start(float timeScale)
{
    if (started_)
        return;
    started_ = true;
    active_ = true;
    remaining_ = static_cast<float>(totalSeconds);
    // A start at time scale 0 is tinted as if running; the next frame picks the tint from the real
    // scale.
    tint_ = tintFor(timeScale == 0 ? 1 : timeScale);
}

void RoundCountdown::frame(float dt, float timeScale)
{
    if (!started_ || !active_)
        return;
    remaining_ -= dt;
    tint_ = tintFor(timeScale);
    if (remaining_ > 0)
        return;
    remaining_ = 0;
    // Stopped before the callback runs, so onFinish sees an inactive clock with 0 left.
    active_ = false;
    if (finished_)
        return;
    finished_ = true;
    if (onFinish)
        onFinish();
}

void RoundCountdown::pause()
{
    if (started_)
        active_ = false;
}

void RoundCountdown::resume()
{
    // A clock that has run out has 0 left and cannot be resumed.
    if (started_ && remaining_ > 0)
        active_ = true;
}

void RoundCountdown::reset()
{
    active_ = false;
    started_ = false;
    finished_ = false;
    remaining_ = static_cast<float>(totalSeconds);
    tint_ = Tint::Grey;
}

} // namespace zorvak
