/*
 * Carries one shot through several hits by reusing the same object. onFrame homes on the target,
 * hit deals the damage, and bounce picks a new target and calls Setup again, so the next frame
 * simply flies on. The shot ends when its target is gone, its bounces are used up, or bounce finds
 * no shooter, team manager or further target.
 */
#include "game/units/projectile/bullet_catapult.h"

#include "engine/scene/game_object.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/projectile/flight.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <algorithm>
#include <utility>

namespace zorvak {
namespace {

/// The frames of its life in which the shot turns to face its target, once.
constexpr int kFaceFrom = 12;
constexpr int kFaceTo = 23;
constexpr int kPercent = 100;

} // namespace

void Bullet_Catapult::Setup(Ref<GameObject> shooter, HeroBase* shooterUnit, Ref<GameObject> target, int damage)
{
    logInfo("Setup tareObj {} ", target ? target->name() : std::string("null"));
    obj = std::move(shooter);
    heroBase = shooterUnit;
    tareObj = std::move(target);
    this->damage = damage;
    if (!tareObj) {
        object().destroy();
        return;
    }
    transform().setRotation(flight::angleTowards(transform().position(), aimPoint()));
}

// Needs a live tareObj, which it does not test; callers check it first.
glm::vec3 Bullet_Catapult::aimPoint() const
{
    return tareObj->transform().position() + fightContext().offset;
}

void Bullet_Catapult::onStart()
{
    if (!tareObj)
        P("tareObj null");
}

void Bullet_Catapult::onFrame()
{
    ++updateIndex;
    if (!tareObj) {
        object().destroy();
        return;
    }
    const glm::vec3 aim = aimPoint();
    // Setup does not reset updateIndex, so a leg that begins after frame 23 keeps the angle Setup
    // gave it.
    if (updateIndex >= kFaceFrom && updateIndex <= kFaceTo)
        transform().setRotation(flight::angleTowards(transform().position(), aim));
    const glm::vec3 at = flight::stepTowards(transform().position(), aim, HeroBase::frameTime() * speed);
    transform().setPosition(at);
    if (flight::reached(at, aim, maxRange))
        hit();
}

void Bullet_Catapult::hit()
{
    if (HeroBase* victim = HeroBase::carriedUnit(tareObj.get()))
        victim->BeAttack(obj, damage, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    // With two bounces the count goes 2, 1, 0 and the third hit destroys the shot, so it lands at
    // most three times.
    if (弹射次数 <= 0 || !bounce())
        object().destroy();
}

bool Bullet_Catapult::bounce()
{
    --弹射次数;
    HeroBase* shooter = heroBase.get();
    if (!shooter || !shooter->teamManager || !obj)
        return false;
    std::vector<GameObject*> candidates = shooter->teamManager->getOppoListByRang(obj->tag(), object(), rang);
    // Takes out only the unit just hit. One hit earlier may be chosen again, so a shot can go from
    // one enemy to a second and back.
    std::erase(candidates, tareObj.get());
    if (candidates.empty()) {
        logInfo("list.Count == 0");
        return false;
    }
    GameObject* next = rng().pick(candidates);
    logInfo("damage {}", damage);
    // Multiplies before dividing, because 50 / 100 would be 0 in whole numbers. Fractions are
    // dropped: 54 becomes 27, then 13.
    const int newDamage = (kPercent - 弹跳衰减Per) * damage / kPercent;
    logInfo("newDamage {}", newDamage);
    Setup(obj, shooter, Ref<GameObject>(next), newDamage);
    return true;
}

} // namespace zorvak
