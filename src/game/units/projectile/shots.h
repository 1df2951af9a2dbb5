#pragma once

// Firing a shot: a copy of the shooter's projectile template at a point, carrying one of the two shot behaviours,
// set up on the shooter's target. A template that already carries a homing shot keeps it. An empty template path
// fires nothing.

#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string_view>

namespace zorvak {

class GameObject;
class HeroBase;

namespace shots {

Ref<GameObject> homing(HeroBase& shooter, std::string_view templatePath, glm::vec3 from, Ref<GameObject> target,
                       int damage, bool critical);

Ref<GameObject> bouncing(HeroBase& shooter, std::string_view templatePath, glm::vec3 from, Ref<GameObject> target,
                         int damage);

/// A copy of a template left at a point for `seconds`, dealing nothing (a strike's flash).
Ref<GameObject> effect(std::string_view templatePath, glm::vec3 at, float seconds);

} // namespace shots
} // namespace zorvak
