#pragma once

#include "engine/tween/ease.h"
#include "engine/tween/lifetime.h"

#include <functional>
#include <limits>

namespace zorvak::tween {

enum class TimeMode {
    Game, ///< scaled with the game speed, standing still while the game is paused
    Real, ///< wall-clock time, for menus that move while the game is paused
};

enum class LoopMode {
    Restart, ///< every pass runs from the start
    Yoyo,    ///< every second pass runs backwards
};

inline constexpr int kEndless = -1;

/// A change over time: of one value (a position, a scale, an alpha, a text), or a sequence of such changes. Its time
/// runs from its creation; it waits `delay` seconds, then plays `loops` passes of `passDuration` each.
///
/// Tweens are made and driven by a `TweenRunner`, and adjusted through a `TweenHandle`.
class Tween {
public:
    virtual ~Tween() = default;

    float delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = kDefaultEase;
    TimeMode timeMode = TimeMode::Game;
    LifetimeToken token;
    std::function<void()> onComplete;
    std::function<void()> onStep; ///< after every change of the value

    virtual float passDuration() const = 0;

    /// Delay plus all passes; infinite for an endless loop.
    float totalDuration() const;

    /// Shows the state at `time` seconds after creation. Reaching the end for the first time since going below it
    /// reports completion.
    void seek(float time);

    /// Jumps to the end of the last pass (of the current pass when endless) and reports completion.
    void finish();

    bool alive() const { return !killed && token.alive(); }
    bool completed() const { return completed_; }

    float elapsed = 0;   ///< seconds of its own clock, kept by whoever drives it
    bool killed = false; ///< stopped without completing
    bool nested = false; ///< driven by a sequence, not by the runner

protected:
    /// First reached the end of the delay: the place to read the value it starts from.
    virtual void begin() {}

    /// Shows the state at `passTime` (0 to `passDuration`) within a pass; `forward` is false in a backward yoyo pass.
    virtual void show(float passTime, int pass, bool forward) = 0;

    /// The share of a pass that `passTime` stands for, eased.
    float progress(float passTime) const;

private:
    void complete();

    bool begun_ = false;
    bool completed_ = false;
};

/// Runs a callback, logging a fault instead of letting an exception out of a step.
void invokeSafely(const std::function<void()>& callback) noexcept;

} // namespace zorvak::tween
