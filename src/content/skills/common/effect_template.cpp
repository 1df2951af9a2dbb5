#include "content/skills/common/effect_template.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/skill_effects.h"

namespace zorvak {

void buildEffect(GameObject& root, const EffectLook& look)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(look.picture);
    sprite.size = look.size;
    if (look.lifetime > 0)
        root.add<EffectLifetime>().seconds = look.lifetime;
}

} // namespace zorvak
