#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>

namespace zorvak::tween {

/// What the game holds of a tween: it sets the tween up (in a chain, right after making it) and may stop it later.
/// Every operation quietly does nothing once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : tween_(tween) {}

    const TweenHandle& ease(Ease kind) const;
    const TweenHandle& delay(float seconds) const;
    const TweenHandle& loops(int count, LoopMode mode = LoopMode::Restart) const;
    const TweenHandle& timeMode(TimeMode mode) const;
    const TweenHandle& onComplete(std::function<void()> callback) const;
    const TweenHandle& onStep(std::function<void()> callback) const;

    /// Stops the tween where it is; its completion is never reported.
    void kill() const;

    /// Jumps to the end, reports completion and ends the tween.
    void complete() const;

    /// Not yet ended: neither killed, completed nor dead with its target.
    bool active() const;

    std::shared_ptr<Tween> tween() const { return tween_.lock(); }

private:
    std::weak_ptr<Tween> tween_;
};

/// A handle to a sequence, which can also place pieces on it.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence) : TweenHandle(sequence), sequence_(sequence) {}

    const SequenceHandle& append(const TweenHandle& piece) const;
    const SequenceHandle& join(const TweenHandle& piece) const;
    const SequenceHandle& insert(float time, const TweenHandle& piece) const;
    const SequenceHandle& appendInterval(float seconds) const;
    const SequenceHandle& appendCallback(std::function<void()> callback) const;
    const SequenceHandle& insertCallback(float time, std::function<void()> callback) const;

private:
    std::weak_ptr<Sequence> sequence_;
};

} // namespace zorvak::tween
