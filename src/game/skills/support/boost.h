#pragma once

// The red attack-speed boost that hot blood and the blink dance give their holder: faster attacks, a bigger figure
// tinted red and quicker animations for a while, then exactly the look it had before. A recast while the boost runs
// only restarts its timer, so the boost is applied once and undone once.

#include "engine/base/color.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class HeroBase;

class AttackBoost {
public:
    /// Remembers the holder's size as it is now: what the boost returns to.
    void remember(HeroBase& holder);
    void activate(HeroBase& holder, float speedFactor, float growFactor);
    /// Counts the boost down; true in the frame it ran out.
    bool tick(float seconds, float length);
    void deactivate();
    bool active() const { return active_; }

private:
    Ref<HeroBase> holder_;
    float speedFactor_ = 1;
    float originalAnimationSpeed_ = 1;
    Color originalColor_{1, 1, 1, 1};
    glm::vec3 srcLocalScale_{1, 1, 1};
    float timer_ = 0;
    bool active_ = false;
};

} // namespace zorvak
