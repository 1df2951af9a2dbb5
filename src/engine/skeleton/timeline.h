#pragma once

#include "engine/base/color.h"
#include "engine/tween/ease.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvak::skeleton {

/// How a key leads to the next one: a straight blend, a hold until the next key, or a soft start and stop.
enum class Curve { Linear, Stepped, Smooth };

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    Curve curve = Curve::Linear;
};

inline float blend(float from, float to, float t)
{
    return from + (to - from) * t;
}

inline glm::vec2 blend(glm::vec2 from, glm::vec2 to, float t)
{
    return {blend(from.x, to.x, t), blend(from.y, to.y, t)};
}

inline Color blend(const Color& from, const Color& to, float t)
{
    return {blend(from.r, to.r, t), blend(from.g, to.g, t), blend(from.b, to.b, t), blend(from.a, to.a, t)};
}

/// The keys of one animated value, in time order. Before the first key the first value holds, after the last the last.
template <class Value>
struct Timeline {
    std::vector<Key<Value>> keys;

    bool empty() const { return keys.empty(); }

    Value sample(float time) const
    {
        const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float at, const Key<Value>& key) { return at < key.time; });
        if (next == keys.begin())
            return keys.front().value;
        if (next == keys.end())
            return keys.back().value;
        const Key<Value>& key = *(next - 1);
        return blend(key.value, next->value, progress(key, next->time, time));
    }

private:
    static float progress(const Key<Value>& key, float nextTime, float time)
    {
        if (key.curve == Curve::Stepped || nextTime <= key.time)
            return 0;
        const float share = (time - key.time) / (nextTime - key.time);
        return key.curve == Curve::Smooth ? tween::ease(tween::Ease::InOutSine, share) : share;
    }
};

/// A change of a slot's picture; an empty name hides the slot.
struct AttachmentKey {
    float time = 0;
    std::string attachment;
};

} // namespace zorvak::skeleton
