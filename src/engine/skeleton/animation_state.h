#pragma once

#include "engine/skeleton/pose.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/track_entry.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvak::skeleton {

/// The animations a figure is playing, on numbered tracks. Track 0 carries the body's main motion (idle, run,
/// attack); higher tracks lay a hit flash or a poison tint over it and win where they key the same values.
///
/// On track 0 a one-shot animation that ends holds its last pose until something replaces it, so a fallen figure
/// stays down. On the tracks above, a one-shot that ends leaves its track empty, so that a flinch or a flash laid
/// over the body never freezes the bones it touched. Completion is reported at the end of every pass (once for a
/// one-shot entry, each loop for a looping one); events once per pass. Callbacks run after
/// all tracks have advanced, so they may set new animations freely. An unknown animation name changes nothing.
class AnimationState {
public:
    static constexpr int kBaseTrack = 0;

    explicit AnimationState(SharedSkeletonData data);

    // A copy would share its track entries with the original and advance them twice.
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    AnimationState(AnimationState&&) = default;
    AnimationState& operator=(AnimationState&&) = default;

    /// Plays `name` on `track` from its start, replacing what the track played and dropping what was queued.
    TrackHandle setAnimation(int track, std::string_view name, bool loop);

    /// Queues `name` to follow the last entry of `track`, `delay` seconds after that entry's end (for a loop, the
    /// end of the pass it is in). On an empty track it plays at once.
    TrackHandle addAnimation(int track, std::string_view name, bool loop, float delay = 0);

    /// Empties the track; what it set falls back to the lower tracks and the set-up pose.
    void clearTrack(int track);
    void clearTracks();

    TrackHandle current(int track) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    /// Listeners for every track, called after the entry's own callback.
    std::function<void(int track, const EventKey&)> onEvent;
    std::function<void(int track, std::string_view animation)> onComplete;

    /// Advances every track by `delta` seconds of the figure's clock, then sends the events and completions met.
    void update(float delta);

    /// Writes the tracks' current values over `pose`, lowest track first.
    void apply(Pose& pose) const;

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;

    struct Track {
        EntryPtr current;
        EntryPtr mixingFrom;
        std::deque<EntryPtr> queue;
    };

    struct Notice {
        int track = 0;
        EntryPtr entry;
        const EventKey* event = nullptr; ///< none for a completion
    };

    EntryPtr makeEntry(std::string_view name, bool loop) const;
    static void start(Track& track, EntryPtr entry);
    static bool mixing(const Track& track);
    static float passEnd(const TrackEntry& entry, bool playing);
    void advanceTrack(int number, Track& track, float delta);
    void advanceEntry(int number, const EntryPtr& entry, float delta, bool notify);
    void notePass(int number, const EntryPtr& entry, float passStart, float from, float to);
    void dispatch(const Notice& notice) const;

    SharedSkeletonData data_;
    std::map<int, Track> tracks_;
    std::vector<Notice> notices_;
    float timeScale_ = 1;
};

} // namespace zorvak::skeleton
