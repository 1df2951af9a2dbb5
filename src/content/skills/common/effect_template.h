#pragma once

// The shape of the skills' effect templates: one picture on the root, sized in world units to the area the effect
// covers, optionally removing itself after a while.

#include <glm/vec2.hpp>

#include <string>

namespace zorvak {

class GameObject;

struct EffectLook {
    std::string picture;
    glm::vec2 size{1, 1};
    /// 0: the effect stays until whoever made it takes it away.
    float lifetime = 0;
};

void buildEffect(GameObject& root, const EffectLook& look);

} // namespace zorvak
