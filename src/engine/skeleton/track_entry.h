#pragma once

#include "engine/skeleton/skeleton_data.h"

#include <functional>
#include <memory>

namespace zorvak::skeleton {

/// One animation playing, or waiting to play, on a track of a figure's animation state.
struct TrackEntry {
    const Animation* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    float alpha = 1;       ///< how strongly it covers what the lower tracks set
    float mixDuration = 0; ///< seconds over which it fades in over the entry it replaces
    float startAt = 0;     ///< for a queued entry: the previous entry's track time at which it starts
    float trackTime = 0;   ///< seconds played, loops included
    float mixTime = 0;     ///< seconds since it began replacing another entry
    bool started = false;  ///< has had its first update, so events at time 0 have been sent
    bool finished = false; ///< a one-shot entry that has reached its end and holds its last pose
    std::function<void(const EventKey&)> onEvent;
    std::function<void()> onComplete;

    /// The time within the animation: wrapped for a loop, held at the end for a one-shot entry.
    float animationTime() const;
};

/// What the game holds of a track entry: it sets the entry's callbacks and tuning, and quietly does nothing when the
/// animation was unknown or the entry has since been replaced.
class TrackHandle {
public:
    TrackHandle() = default;
    explicit TrackHandle(const std::shared_ptr<TrackEntry>& entry) : entry_(entry) {}

    explicit operator bool() const { return !entry_.expired(); }

    const TrackHandle& onEvent(std::function<void(const EventKey&)> handler) const;
    const TrackHandle& onComplete(std::function<void()> handler) const;
    const TrackHandle& clearCallbacks() const;
    const TrackHandle& timeScale(float scale) const;
    const TrackHandle& alpha(float alpha) const;
    const TrackHandle& mixDuration(float seconds) const;

    /// The animation's name, or the empty text.
    std::string_view animationName() const;
    float trackTime() const;

private:
    std::weak_ptr<TrackEntry> entry_;
};

} // namespace zorvak::skeleton
