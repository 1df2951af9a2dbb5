/*
 * Works out where an entry stands within its animation, and lets handles reach entries they do not
 * own. Each handle call locks the weak pointer first, which keeps the entry alive for that call.
 */
#include "engine/skeleton/track_entry.h"

#include <algorithm>
#include <cmath>

namespace zorvak::skeleton {

float TrackEntry::animationTime() const
{
    const float duration = animation->duration;
    if (duration <= 0)
        return 0;
    // With a duration of 2, a track time of 5 gives 1 in a loop and 2 in a one-shot entry; at
    // exactly 2 the loop is already back at 0.
    if (loop)
        return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

const TrackHandle& TrackHandle::onEvent(std::function<void(const EventKey&)> handler) const
{
    if (const auto entry = entry_.lock())
        entry->onEvent = std::move(handler);
    return *this;
}

const TrackHandle& TrackHandle::onComplete(std::function<void()> handler) const
{
    if (const auto entry = entry_.lock())
        entry->onComplete = std::move(handler);
    return *this;
}

const TrackHandle& TrackHandle::clearCallbacks() const
{
    if (const auto entry = entry_.lock()) {
        entry->onEvent = nullptr;
        entry->onComplete = nullptr;
    }
    return *this;
}

const TrackHandle& TrackHandle::timeScale(float scale) const
{
    if (const auto entry = entry_.lock())
        entry->timeScale = scale;
    return *this;
}

const TrackHandle& TrackHandle::alpha(float alpha) const
{
    if (const auto entry = entry_.lock())
        entry->alpha = alpha;
    return *this;
}

const TrackHandle& TrackHandle::mixDuration(float seconds) const
{
    if (const auto entry = entry_.lock())
        entry->mixDuration = seconds;
    return *this;
}

std::string_view TrackHandle::animationName() const
{
    const auto entry = entry_.lock();
    // The view refers to the animation's own text, so it must not outlive the animation.
    return entry ? std::string_view(entry->animation->name) : std::string_view();
}

float TrackHandle::trackTime() const
{
    const auto entry = entry_.lock();
    return entry ? entry->trackTime : 0;
}

} // namespace zorvak::skeleton
