#pragma once

// How the area, trap and movement skills put their pictures on the field: an effect that stays a few seconds and
// goes, a hit effect that follows a struck unit, (the shared pool of short-lived pieces is
// the units' `BulletPool`).
// shared helper: merge with common/skill_object at integration

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/units/projectile/bullet_pool.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace zorvak {

class HeroBase;

/// A skill whose object is being removed (as between waves) starts nothing new in its last frame: what it started
/// would outlive it.
bool beingRemoved(const Behaviour& skill);

/// A copy of the template at the point that removes itself after `seconds`; empty for an empty path.
Ref<GameObject> spawnEffectFor(std::string_view templatePath, glm::vec3 at, float seconds);

/// The template shown on the unit, following it with the offset for `seconds`; nothing for an empty path.
void showHitEffect(std::string_view templatePath, HeroBase& unit, float seconds, glm::vec3 offset = {0, 0, 0});

} // namespace zorvak
