#pragma once

// A short effect that stays on a unit while it fades out, such as the splash of a drunk potion: it follows the
// unit at an offset and is gone within a second, or sooner with the unit.

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

namespace zorvak {

class GameObject;

class PotionEffectFollower : public Behaviour {
public:
    static constexpr float kFadeSeconds = 1;

    void Init(float desTime, GameObject& target);
    /// Ends after `desTime` whatever its value.
    void Init(float desTime, GameObject& target, glm::vec3 randomOffset);

    std::string_view typeName() const override { return "PotionEffectFollower"; }

protected:
    void onFrame() override;

private:
    void destroyAfter(float seconds);

    Ref<GameObject> target_;
    glm::vec3 randomOffset_{0, 0, 0};
    float elapsedTime_ = 0;
};

} // namespace zorvak
