/*
 * Makes pictures from templates and sees that they go away again. spawnEffectFor leaves a copy in
 * place with an EffectLifetime that counts its age, followEffect ties a copy to a target and
 * returns its handle, and showHitEffect leaves the whole job to the fight's show and returns
 * nothing.
 */
#include "game/skills/common/skill_effects.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/view/hit_effect_follower.h"

namespace zorvak {

bool beingRemoved(const Behaviour& skill)
{
    return skill.hasObject() && skill.object().isDestroyPending();
}

void EffectLifetime::onFrame()
{
    // Age grows by the units' frame time, the same clock the stones and other fight timers here
    // can read.
    age_ += HeroBase::frameTime();
    if (age_ >= seconds)
        object().destroy();
}

Ref<GameObject> spawnEffectFor(std::string_view templatePath, glm::vec3 at, float seconds)
{
    if (templatePath.empty())
        return nullptr;
    Ref<GameObject> effect = world().instantiate(templatePath, at);
    // The lifetime is set right after the behaviour is added, replacing its default of 1 second.
    if (effect)
        effect->add<EffectLifetime>().seconds = seconds;
    return effect;
}

Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 at, glm::vec3 offset,
                             float seconds)
{
    if (templatePath.empty())
        return nullptr;
    Ref<GameObject> effect = world().instantiate(templatePath, at);
    // The starting point and the offset are separate: the copy is made at one place and the
    // follower is given the other.
    if (effect)
        effect->add<HitEffectFollower>().Init(seconds, target, offset);
    return effect;
}

Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 offset, float seconds)
{
    return followEffect(templatePath, target, target.transform().position() + offset, offset, seconds);
}

void mirrorTowards(GameObject& picture, glm::vec3 point)
{
    // A point straight above or below has the same x and so mirrors the picture too. An object
    // without a sprite is left alone.
    if (auto* sprite = picture.get<SpriteRenderer>())
        sprite->flipX = point.x <= picture.transform().position().x;
}

void showHitEffect(std::string_view templatePath, HeroBase& unit, float seconds, glm::vec3 offset)
{
    if (templatePath.empty() || !unit.obj)
        return;
    fightShow().follower(templatePath, *unit.obj, unit.position() + offset, 0, seconds);
}

} // namespace zorvak
