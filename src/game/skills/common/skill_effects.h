#pragma once

// How skills put their pictures on the field: an effect that stays a while where it was left, and a hit effect that
// follows a struck unit (through the fight's show, or kept by the skill when it must take it away early). The shared
// pool of short-lived pieces is the units' `BulletPool`.

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace zorvak {

class HeroBase;

/// A skill whose object is being removed (as between waves) starts nothing new in its last frame: what it started
/// would outlive it.
bool beingRemoved(const Behaviour& skill);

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

/// A copy of the template at the point that removes itself after `seconds`; empty for an empty path.
Ref<GameObject> spawnEffectFor(std::string_view templatePath, glm::vec3 at, float seconds);

/// A copy of the effect template made at `at` that then stays on `target` at the offset for `seconds`, or until the
/// target is gone; empty for an empty path. The skill may keep it to take it away early.
Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 at, glm::vec3 offset,
                             float seconds);
/// The same, made where it then stays.
Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 offset, float seconds);

/// Turns a bat's picture towards a point: the art faces right, and a bat with the point not to its right is
/// mirrored, never turned.
void mirrorTowards(GameObject& picture, glm::vec3 point);

/// The template shown on the unit through the fight's show, following it with the offset for `seconds`; nothing
/// for an empty path.
void showHitEffect(std::string_view templatePath, HeroBase& unit, float seconds, glm::vec3 offset = {0, 0, 0});

} // namespace zorvak
