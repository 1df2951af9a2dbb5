/*
 * Turns a tween's clock time into a pass and a time within it, shows that state, then runs the
 * step callback and, on reaching the end, the completion callback. Both seek and finish call begin
 * once, before the first show.
 */
#include "engine/tween/tween.h"

#include "engine/scene/fault.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zorvak::tween {

void invokeSafely(const std::function<void()>& callback) noexcept
{
    if (!callback)
        return;
    guarded("tween callback", callback);
}

float Tween::totalDuration() const
{
    if (loops == kEndless)
        return std::numeric_limits<float>::infinity();
    return delay + passDuration() * static_cast<float>(std::max(loops, 1));
}

float Tween::progress(float passTime) const
{
    const float duration = passDuration();
    return duration <= 0 ? 1 : tween::ease(ease, passTime / duration);
}

void Tween::seek(float time)
{
    if (time < delay) {
        completed_ = false;
        return;
    }
    if (!begun_) {
        begun_ = true;
        begin();
    }
    const float duration = passDuration();
    const float played = time - delay;
    const bool endless = loops == kEndless;
    const int lastPass = std::max(loops, 1) - 1;
    int pass = duration > 0 ? static_cast<int>(std::floor(played / duration)) : 0;
    float passTime = played - static_cast<float>(pass) * duration;
    // Time past the end is pinned to the end of the last pass, or the pass number would run beyond
    // it.
    const bool atEnd = !endless && (duration <= 0 || pass > lastPass || (pass == lastPass && passTime >= duration));
    if (atEnd) {
        pass = lastPass;
        passTime = duration;
    }
    // With Yoyo, delay 1, duration 2 and time 4.5, 3.5 s have played: pass 1 at 1.5, shown
    // backwards at 0.5.
    const bool forward = loopMode == LoopMode::Restart || pass % 2 == 0;
    show(forward ? passTime : duration - passTime, pass, forward);
    invokeSafely(onStep);
    if (!atEnd)
        completed_ = false;
    else if (!completed_)
        complete();
}

void Tween::finish()
{
    if (loops != kEndless) {
        seek(totalDuration());
        return;
    }
    if (!begun_) {
        begun_ = true;
        begin();
    }
    show(passDuration(), 0, true);
    invokeSafely(onStep);
    complete();
}

void Tween::complete()
{
    // Set before the callback, so that completing the tween again through its handle from there
    // does nothing.
    completed_ = true;
    invokeSafely(onComplete);
}

} // namespace zorvak::tween
