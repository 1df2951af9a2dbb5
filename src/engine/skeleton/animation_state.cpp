/*
 * Plays animations on numbered tracks and mixes them into a pose. update() moves the entries'
 * track time on, brings queued entries forward and collects notices of the events and completions
 * passed; it calls the listeners after the last track has advanced. apply() changes no playback
 * state: it samples the entries where update() left them and lays them over the caller's pose, so
 * a frame calls update() first.
 */
#include "engine/skeleton/animation_state.h"

#include "engine/scene/fault.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zorvak::skeleton {
namespace {

// A huge frame step on a short loop would otherwise report thousands of passes at once.
constexpr int kMaxPassesPerUpdate = 64;

// Below this weight an entry no longer decides which picture a slot shows.
constexpr float kAttachmentThreshold = 0.5f;

// Keeps the leftover of a frozen entry finite when its queued successor takes over.
constexpr float kSmallestTimeScale = 1e-6f;

// Bone keys are offsets from the set-up pose: rotation and position are added to it, scale
// multiplies it. A rotate key of 10 on a set-up rotation of 30 aims at 40. A value without keys
// stays as the pose already has it, which lets a lower track show through.
void applyBones(const SkeletonData& data, const Animation& animation, float time, float alpha, Pose& pose)
{
    for (const BoneTimelines& timelines : animation.bones) {
        BonePose& bone = pose.bones[timelines.bone];
        const BonePose& setup = data.bones[timelines.bone].setup;
        if (!timelines.rotate.empty())
            bone.rotation = blend(bone.rotation, setup.rotation + timelines.rotate.sample(time), alpha);
        if (!timelines.translate.empty())
            bone.position = blend(bone.position, setup.position + timelines.translate.sample(time), alpha);
        if (!timelines.scale.empty())
            bone.scale = blend(bone.scale, setup.scale * timelines.scale.sample(time), alpha);
    }
}

// Keys must be sorted by time. A key counts from its exact time on: with keys at 0.2 and 0.5, time
// 0.5 gives the second, 0.4 the first, and 0.1 gives null.
const AttachmentKey* attachmentAt(const std::vector<AttachmentKey>& keys, float time)
{
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float at, const AttachmentKey& key) { return at < key.time; });
    return next == keys.begin() ? nullptr : &*(next - 1);
}

void applySlots(const Animation& animation, float time, float alpha, Pose& pose)
{
    for (const SlotTimelines& timelines : animation.slots) {
        SlotPose& slot = pose.slots[timelines.slot];
        // Unlike bone keys, colour keys are taken as they are, not relative to the set-up pose.
        if (!timelines.color.empty())
            slot.color = blend(slot.color, timelines.color.sample(time), alpha);
        if (alpha < kAttachmentThreshold)
            continue;
        // Before the first key the slot keeps the picture it already shows.
        if (const AttachmentKey* key = attachmentAt(timelines.attachment, time))
            slot.attachment = key->attachment;
    }
}

void applyEntry(const SkeletonData& data, const TrackEntry& entry, float alpha, Pose& pose)
{
    const float time = entry.animationTime();
    applyBones(data, *entry.animation, time, alpha, pose);
    applySlots(*entry.animation, time, alpha, pose);
}

// Crossfades two poses made from the same base, value by value; the pictures switch halfway.
void blendPoses(const Pose& from, const Pose& to, float share, Pose& out)
{
    for (std::size_t i = 0; i < out.bones.size(); ++i) {
        out.bones[i].position = blend(from.bones[i].position, to.bones[i].position, share);
        out.bones[i].rotation = blend(from.bones[i].rotation, to.bones[i].rotation, share);
        out.bones[i].scale = blend(from.bones[i].scale, to.bones[i].scale, share);
    }
    for (std::size_t i = 0; i < out.slots.size(); ++i) {
        out.slots[i].color = blend(from.slots[i].color, to.slots[i].color, share);
        out.slots[i].attachment = share < kAttachmentThreshold ? from.slots[i].attachment : to.slots[i].attachment;
    }
}

} // namespace

AnimationState::AnimationState(SharedSkeletonData data) : data_(std::move(data)) {}

AnimationState::EntryPtr AnimationState::makeEntry(std::string_view name, bool loop) const
{
    const Animation* animation = data_->findAnimation(name);
    if (!animation) {
        reportFault("skeleton {} has no animation \"{}\"", data_->name, name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    return entry;
}

// The replaced entry is kept for a fade until the new one's mix duration has passed (at once when it is 0).
void AnimationState::start(Track& track, EntryPtr entry)
{
    // An entry that was itself still fading out is dropped here, so at most two entries mix on a
    // track. On an empty track there is nothing to fade from and the new entry shows at full
    // strength.
    track.mixingFrom = track.current;
    track.current = std::move(entry);
}

// A mix duration of 0 gives false at once, which also keeps apply() from dividing by it. Where
// mixingFrom is set, current is set too.
bool AnimationState::mixing(const Track& track)
{
    return track.mixingFrom && track.current->mixTime < track.current->mixDuration;
}

TrackHandle AnimationState::setAnimation(int track, std::string_view name, bool loop)
{
    // The entry is made before the track is looked up, because the lookup creates a missing track
    // and the next steps drop what was playing.
    EntryPtr entry = makeEntry(name, loop);
    if (!entry)
        return {};
    Track& slot = tracks_[track];
    slot.queue.clear();
    start(slot, entry);
    return TrackHandle(entry);
}

// Where, in its own track time, an entry ends: the end of the pass it is playing, for a loop that has begun.
float AnimationState::passEnd(const TrackEntry& entry, bool playing)
{
    const float duration = entry.animation->duration;
    if (!playing || !entry.loop || duration <= 0)
        return duration;
    // With a duration of 2 and a track time of 5, the third pass is playing and ends at 6.
    return (std::floor(entry.trackTime / duration) + 1) * duration;
}

TrackHandle AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay)
{
    EntryPtr entry = makeEntry(name, loop);
    if (!entry)
        return {};
    Track& slot = tracks_[track];
    if (!slot.current) {
        slot.current = entry;
        return TrackHandle(entry);
    }
    const bool behindCurrent = slot.queue.empty();
    const TrackEntry& previous = behindCurrent ? *slot.current : *slot.queue.back();
    // startAt is measured in the track time of the entry before it, not of this one. Entries still
    // in the queue have not begun, so a loop among them counts as one pass. A negative delay
    // starts the new entry before that end.
    entry->startAt = passEnd(previous, behindCurrent) + delay;
    slot.queue.push_back(entry);
    return TrackHandle(entry);
}

void AnimationState::clearTrack(int track)
{
    tracks_.erase(track);
}

void AnimationState::clearTracks()
{
    tracks_.clear();
}

TrackHandle AnimationState::current(int track) const
{
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? TrackHandle() : TrackHandle(found->second.current);
}

void AnimationState::update(float delta)
{
    // A negative delta counts as 0.
    delta = std::max(delta, 0.0f) * timeScale_;
    for (auto& [number, track] : tracks_)
        advanceTrack(number, track, delta);
    // The list is taken out first, so a callback that ends up adding notices cannot disturb this
    // loop. A notice shares its entry, which therefore outlives being replaced by an earlier
    // callback.
    std::vector<Notice> notices;
    notices.swap(notices_);
    for (const Notice& notice : notices)
        dispatch(notice);
}

void AnimationState::advanceTrack(int number, Track& track, float delta)
{
    if (!track.current)
        return;
    if (mixing(track)) {
        // The outgoing entry keeps moving during the fade but reports no more events or
        // completions.
        advanceEntry(number, track.mixingFrom, delta, false);
        track.current->mixTime += delta * track.current->timeScale;
    }
    if (!mixing(track))
        track.mixingFrom = nullptr;
    advanceEntry(number, track.current, delta, true);
    while (!track.queue.empty()) {
        const EntryPtr& next = track.queue.front();
        const float overrun = track.current->trackTime - next->startAt;
        if (overrun < 0)
            break;
        // The time past startAt is turned back into clock seconds, since advanceEntry() scales it
        // again by the new entry's own time scale. At scale 2, an overrun of 0.3 hands on 0.15
        // seconds. The loop repeats because that leftover may also carry past the next entry's
        // successor.
        const float leftover = overrun / std::max(track.current->timeScale, kSmallestTimeScale);
        // Copied before the pop, which destroys the queue's element that `next` refers to.
        EntryPtr entry = next;
        track.queue.pop_front();
        start(track, entry);
        advanceEntry(number, entry, leftover, true);
    }
    // While a delayed successor is waiting, the finished entry stays and holds its last pose.
    if (number != kBaseTrack && track.current->finished && track.queue.empty()) {
        track.current = nullptr;
        track.mixingFrom = nullptr;
    }
}

void AnimationState::advanceEntry(int number, const EntryPtr& entry, float delta, bool notify)
{
    const float from = entry->trackTime;
    const float to = from + delta * entry->timeScale;
    const bool first = !entry->started;
    // Track time runs on after the entry has finished, because a queued entry waits for it to
    // reach startAt.
    entry->trackTime = to;
    entry->started = true;
    if (!notify || entry->finished)
        return;
    const float duration = entry->animation->duration;
    // The span checked leaves out its start, which the update before has already covered. The
    // first update has none before it, so the bound is lowered a hair to let a key at time 0 fire.
    const float lower = first ? std::nextafter(from, -1.0f) : from;
    // An animation without length is treated as a single pass, which also avoids dividing by 0
    // below.
    if (!entry->loop || duration <= 0) {
        notePass(number, entry, 0, lower, to);
        return;
    }
    // Going from 0.9 to 2.1 on a loop of length 1 visits passes 0, 1 and 2 and reports completions
    // at 1 and 2. The lowered bound is raised to 0 so that the first update does not begin at pass
    // -1.
    const int firstPass = static_cast<int>(std::floor(std::max(lower, 0.0f) / duration));
    const int lastPass = std::min(static_cast<int>(std::floor(to / duration)), firstPass + kMaxPassesPerUpdate);
    for (int pass = firstPass; pass <= lastPass; ++pass)
        notePass(number, entry, static_cast<float>(pass) * duration, lower, to);
}

// Notes the events and the completion of the pass that starts at `passStart` (in track time) and lie in (from, to].
void AnimationState::notePass(int number, const EntryPtr& entry, float passStart, float from, float to)
{
    const Animation& animation = *entry->animation;
    for (const EventKey& event : animation.events) {
        const float at = passStart + event.time;
        if (at > from && at <= to)
            notices_.push_back({number, entry, &event});
    }
    // Checked after the events, so a pass reports its events before its completion.
    const float end = passStart + animation.duration;
    if (end > from && end <= to) {
        notices_.push_back({number, entry, nullptr});
        entry->finished = !entry->loop;
    }
}

void AnimationState::dispatch(const Notice& notice) const
{
    // An exception is caught for each notice, so the remaining ones still go out. If the entry's
    // own callback throws, the shared listener is not called for that notice.
    try {
        if (notice.event) {
            if (notice.entry->onEvent)
                notice.entry->onEvent(*notice.event);
            if (onEvent)
                onEvent(notice.track, *notice.event);
            return;
        }
        if (notice.entry->onComplete)
            notice.entry->onComplete();
        if (onComplete)
            onComplete(notice.track, notice.entry->animation->name);
    } catch (const std::exception& error) {
        reportFault("animation callback of {}: {}", notice.entry->animation->name, error.what());
    } catch (...) {
        reportFault("animation callback of {}", notice.entry->animation->name);
    }
}

void AnimationState::apply(Pose& pose) const
{
    for (const auto& [number, track] : tracks_) {
        if (!track.current)
            continue;
        const TrackEntry& current = *track.current;
        if (!mixing(track)) {
            applyEntry(*data_, current, current.alpha, pose);
            continue;
        }
        // Both entries start from what the lower tracks left, each on its own copy, so neither
        // sees the other's values. With a mix time of 0.05 out of 0.2, the share of the new entry
        // is 0.25.
        Pose from = pose;
        applyEntry(*data_, *track.mixingFrom, track.mixingFrom->alpha, from);
        Pose to = pose;
        applyEntry(*data_, current, current.alpha, to);
        blendPoses(from, to, std::clamp(current.mixTime / current.mixDuration, 0.0f, 1.0f), pose);
    }
}

} // namespace zorvak::skeleton
