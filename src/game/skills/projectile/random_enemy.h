#pragma once

// The random choice of several projectile skills: any attackable enemy of the caster, anywhere on the field, not
// necessarily the caster's target.

#include "engine/scene/game_object.h"

#include <vector>

namespace zorvak {

/// One of the list, uniformly, or nullptr for an empty list.
GameObject* SelectRandomEnemy(const std::vector<GameObject*>& enemyList);

} // namespace zorvak
