/*
 * Creates tweens and drives them. Each factory wraps its target in a tween and hands it to start,
 * which ties it to the token, lists it and returns a weak handle. A step adds the frame's delta to
 * each live tween's own clock, seeks it there, and afterwards erases the ended ones. Callbacks may
 * create or kill tweens during a step, so new ones wait in a second list and nothing is erased
 * until the loop is over.
 */
#include "engine/tween/tween_runner.h"

#include "engine/scene/fault.h"

#include "platform/log.h"

#include <algorithm>
#include <exception>

namespace zorvak::tween {
namespace {

// Nested tweens count as ended because their sequence drives them; they would otherwise advance
// twice.
bool ended(const std::shared_ptr<Tween>& tween)
{
    return tween->nested || !tween->alive() || tween->completed();
}

} // namespace

TweenHandle TweenRunner::start(LifetimeToken token, std::shared_ptr<Tween> tween)
{
    tween->token = std::move(token);
    // The handle is taken before the tween is moved away. During a step the tween goes to added_,
    // since growing tweens_ would invalidate the loop over it.
    TweenHandle handle(tween);
    (stepping_ ? added_ : tweens_).push_back(std::move(tween));
    return handle;
}

template <class Value>
TweenHandle TweenRunner::play(LifetimeToken token, Property<Value> property, Value to, float duration)
{
    std::shared_ptr<Tween> tween = std::make_shared<ValueTween<Value>>(std::move(property), std::move(to), duration);
    return start(std::move(token), std::move(tween));
}

TweenHandle TweenRunner::move(LifetimeToken token, Property<glm::vec3> position, glm::vec3 to, float duration)
{
    return play(std::move(token), std::move(position), to, duration);
}

TweenHandle TweenRunner::scale(LifetimeToken token, Property<glm::vec3> scale, glm::vec3 to, float duration)
{
    return play(std::move(token), std::move(scale), to, duration);
}

TweenHandle TweenRunner::fade(LifetimeToken token, Property<float> alpha, float to, float duration)
{
    return play(std::move(token), std::move(alpha), to, duration);
}

TweenHandle TweenRunner::rotate(LifetimeToken token, Property<float> degrees, float to, float duration)
{
    return play(std::move(token), std::move(degrees), to, duration);
}

TweenHandle TweenRunner::color(LifetimeToken token, Property<Color> color, const Color& to, float duration)
{
    return play(std::move(token), std::move(color), to, duration);
}

TweenHandle TweenRunner::value(LifetimeToken token, float from, float to, float duration,
                               std::function<void(const float&)> set)
{
    auto tween = std::make_shared<ValueTween<float>>(Property<float>{.set = std::move(set)}, to, duration);
    tween->startFrom(from);
    return start(std::move(token), std::move(tween));
}

TweenHandle TweenRunner::typeText(LifetimeToken token, std::function<void(const std::string&)> set, std::string text,
                                  float duration)
{
    return start(std::move(token), std::make_shared<TextTween>(std::move(set), std::move(text), duration));
}

TweenHandle TweenRunner::delayedCall(LifetimeToken token, float seconds, std::function<void()> callback)
{
    TweenHandle handle = start(std::move(token), std::make_shared<Interval>(seconds));
    // Setting this after start misses nothing: even a zero delay completes in a step, not on
    // creation.
    handle.onComplete(std::move(callback));
    return handle;
}

SequenceHandle TweenRunner::sequence(LifetimeToken token)
{
    // Left empty, it has a duration of 0 and completes in the first step that reaches it.
    auto sequence = std::make_shared<Sequence>();
    SequenceHandle handle(sequence);
    start(std::move(token), std::move(sequence));
    return handle;
}

// A setter that throws ends its tween, as a fault, and the others play on.
void TweenRunner::advance(Tween& tween)
{
    try {
        tween.seek(tween.elapsed);
    } catch (const std::exception& error) {
        reportFault("tween, which ends: {}", error.what());
        tween.killed = true;
    }
}

void TweenRunner::step(float gameDelta, float realDelta)
{
    if (tweens_.empty() && added_.empty())
        return;
    stepping_ = true;
    for (const std::shared_ptr<Tween>& tween : tweens_) {
        // A callback earlier in this step may have killed it.
        if (ended(tween))
            continue;
        tween->elapsed += tween->timeMode == TimeMode::Game ? gameDelta : realDelta;
        advance(*tween);
    }
    stepping_ = false;
    std::erase_if(tweens_, ended);
    // Joining after the loop, new tweens get no part of the delta of the step that made them.
    tweens_.insert(tweens_.end(), added_.begin(), added_.end());
    added_.clear();
}

void TweenRunner::killAll()
{
    for (const auto& tween : tweens_)
        tween->killed = true;
    for (const auto& tween : added_)
        tween->killed = true;
    // Within a step the loop still walks this list; the killed flags make that step erase them.
    if (!stepping_)
        tweens_.clear();
    added_.clear();
}

std::size_t TweenRunner::playing() const
{
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !ended(t); }));
}

} // namespace zorvak::tween
