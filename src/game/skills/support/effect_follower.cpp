/*
 * Gives effects a limited life by adding up frame time and destroying their own object when it is
 * spent. followEffect creates the copy and attaches the follower, whose late frame then does the
 * rest.
 */
#include "game/skills/support/effect_follower.h"

#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {

void EffectFollower::onLateFrame()
{
    age_ += HeroBase::frameTime();
    // The missing target is tested first, since the last line dereferences it.
    if (!target || age_ >= seconds) {
        object().destroy();
        return;
    }
    object().transform().setPosition(target->transform().position() + offset);
}

Ref<GameObject> followEffect(std::string_view templatePath, GameObject& target, glm::vec3 offset, float seconds)
{
    if (templatePath.empty())
        return nullptr;
    Ref<GameObject> effect = world().instantiate(templatePath, target.transform().position() + offset);
    if (!effect)
        return nullptr;
    auto& follower = effect->add<EffectFollower>();
    follower.target = target;
    follower.offset = offset;
    follower.seconds = seconds;
    return effect;
}

} // namespace zorvak

namespace zorvak {

void EffectLifetime::onFrame()
{
    age_ += HeroBase::frameTime();
    if (age_ >= seconds)
        object().destroy();
}

} // namespace zorvak
