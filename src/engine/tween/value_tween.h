#pragma once

#include "engine/base/color.h"
#include "engine/tween/tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <utility>

namespace zorvak::tween {

/// A value of some target, read and written through two callbacks, so that tweens need not know the target's type.
template <class Value>
struct Property {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

inline float mix(float from, float to, float t)
{
    return from + (to - from) * t;
}

inline glm::vec2 mix(glm::vec2 from, glm::vec2 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

inline glm::vec3 mix(glm::vec3 from, glm::vec3 to, float t)
{
    return {mix(from.x, to.x, t), mix(from.y, to.y, t), mix(from.z, to.z, t)};
}

inline Color mix(const Color& from, const Color& to, float t)
{
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

/// Takes a value from where it stands when the tween begins (or from a given start) to an end value.
template <class Value>
class ValueTween final : public Tween {
public:
    ValueTween(Property<Value> property, Value end, float duration)
        : property_(std::move(property)), end_(std::move(end)), duration_(duration)
    {
    }

    /// Starts from `start` instead of the value read when the tween begins.
    void startFrom(Value start)
    {
        start_ = std::move(start);
        fixedStart_ = true;
    }

    float passDuration() const override { return duration_; }

private:
    void begin() override
    {
        if (!fixedStart_ && property_.get)
            start_ = property_.get();
    }

    void show(float passTime, int, bool) override { property_.set(mix(start_, end_, progress(passTime))); }

    Property<Value> property_;
    Value start_{};
    Value end_;
    float duration_;
    bool fixedStart_ = false;
};

/// Types a text out: the characters (whole UTF-8 code points) appear one by one over the duration.
class TextTween final : public Tween {
public:
    TextTween(std::function<void(const std::string&)> set, std::string text, float duration);

    float passDuration() const override { return duration_; }

private:
    void show(float passTime, int pass, bool forward) override;

    std::function<void(const std::string&)> set_;
    std::string text_;
    std::vector<std::size_t> ends_; ///< byte length of the text up to each character
    float duration_;
    std::size_t shown_ = std::string::npos;
};

/// Nothing but time: a delayed call, or a pause in a sequence.
class Interval final : public Tween {
public:
    explicit Interval(float duration) : duration_(duration) {}

    float passDuration() const override { return duration_; }

private:
    void show(float, int, bool) override {}

    float duration_;
};

} // namespace zorvak::tween
