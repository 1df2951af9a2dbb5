#pragma once

#include "engine/base/color.h"
#include "engine/tween/lifetime.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/value_tween.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvak::tween {

/// Makes the game's tweens and steps them once a frame. A tween starts playing as soon as it is made, and ends when
/// it completes, is killed, or its target's token dies; a tween added to a sequence is played by the sequence from
/// then on. With nothing playing, a step costs one test.
class TweenRunner {
public:
    /// Moves a position to `to`.
    TweenHandle move(LifetimeToken token, Property<glm::vec3> position, glm::vec3 to, float duration);

    /// Takes a scale to `to`.
    TweenHandle scale(LifetimeToken token, Property<glm::vec3> scale, glm::vec3 to, float duration);

    /// Takes an alpha to `to`.
    TweenHandle fade(LifetimeToken token, Property<float> alpha, float to, float duration);

    /// Turns an angle in degrees to `to`, the long way round if that is what the numbers say.
    TweenHandle rotate(LifetimeToken token, Property<float> degrees, float to, float duration);

    TweenHandle color(LifetimeToken token, Property<Color> color, const Color& to, float duration);

    /// Runs a number from `from` to `to`, handing each value to `set`.
    TweenHandle value(LifetimeToken token, float from, float to, float duration, std::function<void(const float&)> set);

    /// Types `text` out into `set` over `duration`, one character at a time (linear unless eased otherwise).
    TweenHandle typeText(LifetimeToken token, std::function<void(const std::string&)> set, std::string text,
                         float duration);

    /// Calls `callback` after `seconds`.
    TweenHandle delayedCall(LifetimeToken token, float seconds, std::function<void()> callback);

    /// An empty sequence, to be filled through its handle in the same frame.
    SequenceHandle sequence(LifetimeToken token);

    /// Advances every game-time tween by `gameDelta` (already scaled by the game speed) and every real-time tween by
    /// `realDelta`, then drops the ended ones.
    void step(float gameDelta, float realDelta);

    /// Kills every tween, as when a scene is left.
    void killAll();

    /// Tweens still playing on their own (not those inside sequences).
    std::size_t playing() const;

private:
    template <class Value>
    TweenHandle play(LifetimeToken token, Property<Value> property, Value to, float duration);
    TweenHandle start(LifetimeToken token, std::shared_ptr<Tween> tween);
    static void advance(Tween& tween);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> added_; ///< made during a step, played from the next one
    bool stepping_ = false;
};

} // namespace zorvak::tween
