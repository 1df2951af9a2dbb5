/*
 * Creates projectiles and effects from templates and attaches the behaviour that runs them. Each
 * function goes through copyAt and returns null when that yields no object; otherwise it sets up
 * the behaviour and returns the new object. TimedRemoval's countdown, which ends the effects, is
 * here too.
 */
#include "game/units/projectile/shots.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/units/hero/hero_base.h"
#include "game/units/projectile/base_bullet.h"
#include "game/units/projectile/bullet_catapult.h"
#include "game/units/projectile/timed_removal.h"

#include <utility>

namespace zorvak {

void TimedRemoval::onFrame()
{
    left_ -= HeroBase::frameTime();
    if (left_ <= 0)
        object().destroy();
}

namespace shots {
namespace {

Ref<GameObject> copyAt(std::string_view templatePath, glm::vec3 at)
{
    if (templatePath.empty())
        return nullptr;
    return world().instantiate(templatePath, at);
}

} // namespace

Ref<GameObject> homing(HeroBase& shooter, std::string_view templatePath, glm::vec3 from, Ref<GameObject> target,
                       int damage, bool critical)
{
    Ref<GameObject> shot = copyAt(templatePath, from);
    if (!shot)
        return nullptr;
    // A second BaseBullet on the same object would move it twice per frame and could hit twice, so
    // one from the template is reused.
    BaseBullet* bullet = shot->get<BaseBullet>();
    if (!bullet)
        bullet = &shot->add<BaseBullet>();
    // Has to happen before the shot's first frame, because a BaseBullet without a target destroys
    // itself there.
    bullet->Setup(shooter.obj, std::move(target), damage, critical);
    return shot;
}

Ref<GameObject> bouncing(HeroBase& shooter, std::string_view templatePath, glm::vec3 from, Ref<GameObject> target,
                         int damage)
{
    Ref<GameObject> shot = copyAt(templatePath, from);
    if (!shot)
        return nullptr;
    // With a null target Setup destroys the object at once, so the returned shot may already be on
    // its way out.
    shot->add<Bullet_Catapult>().Setup(shooter.obj, &shooter, std::move(target), damage);
    return shot;
}

Ref<GameObject> effect(std::string_view templatePath, glm::vec3 at, float seconds)
{
    Ref<GameObject> shot = copyAt(templatePath, at);
    if (shot)
        shot->add<TimedRemoval>(seconds);
    return shot;
}

} // namespace shots
} // namespace zorvak
