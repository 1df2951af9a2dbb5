#pragma once

// An effect that stays on a unit: each late frame it stands at the unit's place plus an offset, and it removes
// itself after its time, or at once when the unit is gone. Skills that must take their effect away early (the
// phoenix of a caster who fell) keep the copy and destroy it themselves.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace zorvak {

class EffectFollower : public Behaviour {
public:
    std::string_view typeName() const override { return "EffectFollower"; }

    Ref<GameObject> target;
    glm::vec3 offset{0, 0, 0};
    float seconds = 1;

protected:
    void onLateFrame() override;

private:
    float age_ = 0;
};

/// A copy of the effect template on `target` with the offset, for `seconds`; empty when the template is empty.
Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 offset, float seconds);

} // namespace zorvak

namespace zorvak {

/// An effect that removes itself after its time, wherever it was left.
class EffectLifetime : public Behaviour {
public:
    std::string_view typeName() const override { return "EffectLifetime"; }

    float seconds = 1;

protected:
    void onFrame() override;

private:
    float age_ = 0;
};

} // namespace zorvak
