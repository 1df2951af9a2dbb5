#include "content/skills/projectile/effect_template.h"

#include "engine/view/sprite_renderer.h"

namespace zorvak {

// Effects draw over the units and the scenery, which sort among themselves by height, and under the bars.
constexpr int kEffectLayer = 1;

void addEffectPicture(GameObject& root, const std::string& picture, glm::vec2 size)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(picture);
    sprite.size = size;
    sprite.sortingLayer = kEffectLayer;
}

} // namespace zorvak
