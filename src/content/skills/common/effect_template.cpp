#include "content/skills/common/effect_template.h"

#include "engine/scene/game_object.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/skill_effects.h"

namespace zorvak {

// Effects draw over the units and the scenery, which sort among themselves by height, and under the bars.
constexpr int kEffectLayer = 1;

void buildEffect(GameObject& root, const EffectLook& look)
{
    auto& sprite = root.add<SpriteRenderer>();
    sprite.setPicture(look.picture);
    sprite.size = look.size;
    sprite.sortingLayer = kEffectLayer;
    if (look.lifetime > 0)
        root.add<EffectLifetime>().seconds = look.lifetime;
}

} // namespace zorvak
