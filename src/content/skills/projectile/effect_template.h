#pragma once

// Effect templates of the projectile cards: a root with one picture at a size in world units. The skill code adds
// the flying behaviour to each copy; the pictures point right (the fireball down) before they are turned.

#include "engine/scene/game_object.h"

#include <glm/vec2.hpp>

#include <string>

namespace zorvak {

void addEffectPicture(GameObject& root, const std::string& picture, glm::vec2 size);

} // namespace zorvak
