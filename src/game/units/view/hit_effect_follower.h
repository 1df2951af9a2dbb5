#pragma once

// Keeps an effect on a unit: a buff's sparkle, a revival glow, a speech bubble. It may wait out of sight before it
// shows, then follows the unit at an offset until its time runs out or the unit is gone. A lifetime of 999 seconds
// or more means as long as the unit.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;

class HitEffectFollower : public Behaviour {
public:
    static constexpr float kAsLongAsTheTarget = 999;
    /// Where a delayed effect waits, out of sight.
    static constexpr glm::vec3 kOutOfSight{100, 100, 0};

    /// Seconds of game time before the effect shows and follows; set before `Init`.
    float delayTime = 0;

    /// Follows at the offset it has; the delay is not handled, so a delayed effect simply stands still meanwhile.
    void Init(float desTime, GameObject& target);
    void Init(float desTime, GameObject& target, glm::vec3 randomOffset);

    std::string_view typeName() const override { return "HitEffectFollower"; }

protected:
    void onFrame() override;

private:
    void destroyAfter(float seconds);

    Ref<GameObject> target_;
    glm::vec3 randomOffset_{0, 0, 0};
    float startTime_ = 0;
};

} // namespace zorvak
