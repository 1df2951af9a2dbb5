#include "content/skills/projectile/effect_template.h"

#include "engine/view/sprite_renderer.h"

namespace zorvak {

void addEffectPicture(GameObject& root, const std::string& picture, glm::vec2 size)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(picture);
    sprite.size = size;
}

} // namespace zorvak
