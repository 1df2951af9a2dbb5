/*
 * Supplies the straight flight for shots thrown at a point: `aimAt` must run before `onStart`,
 * which fixes the heading, and the derived shot then calls `flyOn` each frame and `firstMet` to
 * find whom it hits.
 */
#include "game/skills/projectile/line_shot.h"

#include "game/skills/common/flight.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {

void LineShot::aimAt(SkillBase& skill, Ref<GameObject> caster, glm::vec3 aim, glm::vec3 start)
{
    SkillObject::Setup(skill, std::move(caster), nullptr);
    tarePos = aim;
    start_position = start;
}

void LineShot::onStart()
{
    // The turn is added to the art's own: a template may lay its picture at an angle.
    transform().setRotation(transform().rotation() + headingDegrees(tarePos - position()));
    vector3 = headingTowards(position(), tarePos);
}

// Steps before testing the range. After false, `End` has already been called, so the caller should
// return without looking for a hit.
bool LineShot::flyOn(float range)
{
    timer += HeroBase::frameTime();
    transform().translate(vector3 * HeroBase::frameTime() * speed);
    if (hasFlownItsRange(timer, position(), start_position, range, speed, RangeTest::Planar)) {
        logInfo("子弹超过距离, 销毁");
        End();
        return false;
    }
    if (!obj) {
        End();
        return false;
    }
    return true;
}

// First means first in the order of `opponents()`, not the nearest one.
HeroBase* LineShot::firstMet(float radius) const
{
    for (GameObject* victim : opponents()) {
        HeroBase* unit = teamManager->GetHeroBase(victim);
        if (unit && unit->isLive && Common::比较距离(position(), unit->position(), radius))
            return unit;
    }
    return nullptr;
}

} // namespace zorvak
