/*
 * Runs one homing shot from set-up to impact. Setup stores the damage, speed and base angle,
 * onStart faces the target, and onFrame steps closer until flight::reached lets hit deal the
 * damage and destroy the shot. Losing the target ends the flight without damage, while losing the
 * shooter only skips the after-attack skills.
 */
#include "game/units/projectile/base_bullet.h"

#include "engine/scene/game_object.h"
#include "game/units/hero/hero_base.h"
#include "game/units/projectile/flight.h"

#include <utility>

namespace zorvak {
namespace {

constexpr int kSpinEvery = 3;
constexpr float kSpinDegrees = 30;
constexpr int kReaimEvery = 12;

} // namespace

void BaseBullet::Setup(Ref<GameObject> shooter, Ref<GameObject> target, int damage, bool critical)
{
    // Must read shooter before the next line moves it away.
    heroBase = HeroBase::carriedUnit(shooter.get());
    obj = std::move(shooter);
    tareObj = std::move(target);
    this->damage = critical ? damage * 2 : damage;
    is暴击 = critical;
    if (heroBase)
        speed = heroBase->子弹速度;
    srcRotation = transform().rotation();
    offset = {0, 0.5f, 0};
}

void BaseBullet::onStart()
{
    if (!tareObj) {
        P("tareObj null");
        return;
    }
    turnTowards(tareObj->transform().position() + offset);
}

void BaseBullet::turnTowards(glm::vec3 point)
{
    // The angle is built from srcRotation each time, not from the current rotation, so repeated
    // turns do not add up.
    transform().setRotation(srcRotation + flight::angleTowards(transform().position(), point));
}

void BaseBullet::onFrame()
{
    ++updateIndex;
    if (!tareObj) {
        object().destroy();
        return;
    }
    const glm::vec3 aim = tareObj->transform().position() + offset;
    // The index is raised before this test, so a critical shot turns 30 degrees on frames 1, 4, 7
    // and so on, and an ordinary one faces its target again on frames 1, 13, 25.
    if (is暴击 && updateIndex % kSpinEvery == 1)
        transform().setRotation(transform().rotation() + kSpinDegrees);
    else if (!is暴击 && updateIndex % kReaimEvery == 1)
        turnTowards(aim);
    const glm::vec3 at = flight::stepTowards(transform().position(), aim, HeroBase::frameTime() * speed);
    transform().setPosition(at);
    if (flight::reached(at, aim, maxRange))
        hit();
}

void BaseBullet::hit()
{
    HeroBase* victim = HeroBase::carriedUnit(tareObj.get());
    if (victim)
        victim->BeAttack(obj, damage, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    if (HeroBase* shooter = heroBase.get(); shooter && victim)
        shooter->Check攻击后法球(tareObj, victim);
    object().destroy();
}

} // namespace zorvak
