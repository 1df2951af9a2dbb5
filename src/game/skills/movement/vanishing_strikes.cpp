/*
 * Splits each strike into a skill, which checks the cast and restarts the cooldown, and a launched
 * object, which carries the strike out frame by frame. Setup copies the skill's figures into the
 * object and hides the holder through Vanish; from then on the object decides when the holder
 * returns. The boulder ends when its roll has lasted its time, the shadow when its routine has
 * waited. Each object lists the units it has struck, because the area search repeats from frame to
 * frame.
 */
#include "game/skills/movement/vanishing_strikes.h"

#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvak {
namespace {

constexpr float kRange = 10;
constexpr float kHitEffectSeconds = 1;
/// A boulder turns by five times its heading's angle in radians, read as degrees, every frame.
constexpr float kSpinFactor = 5;

// Rows for levels 1 to 3. cdStart is the cooldown the skill begins with, cdMax the one set after a
// cast; reach stays 0 because the boulder hits within BoulderRoll::kHitRange instead.
constexpr std::array<StrikeLevel, 3> kBoulderLevels{{
    {.damage = 180, .reach = 0, .cdMax = 12, .cdStart = 9},
    {.damage = 360, .reach = 0, .cdMax = 10, .cdStart = 5},
    {.damage = 540, .reach = 0, .cdMax = 6, .cdStart = 1.5f},
}};

// Here damage is a bonus on top of the holder's own, and reach is the radius around the target's
// place: at level 2, 120 extra within 4.
constexpr std::array<StrikeLevel, 3> kShadowLevels{{
    {.damage = 30, .reach = 3, .cdMax = 12, .cdStart = 9},
    {.damage = 120, .reach = 4, .cdMax = 9, .cdStart = 4.5f},
    {.damage = 250, .reach = 5, .cdMax = 6, .cdStart = 1.5f},
}};

} // namespace

void Vanish::hide(HeroBase& unit, const MapTeamManager& registry)
{
    unit_ = unit;
    hidden_ = true;
    unit.IsBeFind = false;
    // Enemies already aiming at the unit drop it here; clearing IsBeFind does not touch the
    // targetObj they hold. Enemies with another target keep theirs.
    for (GameObject* enemy : registry.getCanFireOppoList(unit.object())) {
        if (HeroBase* hunter = registry.GetHeroBase(enemy); hunter && hunter->targetObj.get() == &unit.object())
            hunter->targetObj = nullptr;
    }
    unit.object().setActive(false);
}

void Vanish::show(const glm::vec3* at)
{
    // Later calls return here, so a second one from onDestroy cannot move or reactivate a holder
    // that has already come back.
    if (!hidden_)
        return;
    hidden_ = false;
    HeroBase* unit = unit_.get();
    if (!unit)
        return;
    if (at)
        unit->setPosition(*at);
    unit->IsBeFind = true;
    unit->object().setActive(true);
}

// --- The boulder

void BoulderRoll::aim(GameObject& rolling, glm::vec3 target, float speed)
{
    direction_ = headingTowards(rolling.transform().position(), target);
    const glm::vec3 beyond = target + direction_ * kBeyond;
    // Time, not distance, ends the roll. With the target 4.5 away at speed 3, the way is 4.5 + 1.5
    // = 6 and takes 2 s; a speed of 0 gives 0 s, so the roll ends as soon as any time has passed.
    rollSeconds_ = speed > 0 ? Common::计算到达时间(rolling, beyond, speed) : 0;
    rolledSeconds_ = 0;
}

bool BoulderRoll::step(GameObject& rolling, const Blow& blow, std::vector<Ref<GameObject>>& struck)
{
    const float frameTime = HeroBase::frameTime();
    Transform& place = rolling.transform();
    place.setPosition(place.position() + direction_ * blow.speed * frameTime);
    if (blow.registry && blow.caster) {
        const auto met = unitsInArea(*blow.registry, *blow.caster, place.position(), kHitRange, AreaReach::PlanarStrict,
                                     AreaWho::CanFire);
        for (const AreaHitUnit& victim : met) {
            HeroBase* unit = victim.unit.get();
            // A unit can stay within range for many frames of the roll; the list lets it take only
            // one blow.
            if (!unit || !victim.object || struckAlready(struck, victim.object.get()))
                continue;
            struck.push_back(victim.object);
            unit->BeAttack(blow.caster, blow.damage, blow.type, DemageShow朝向::反向攻击者, false);
        }
    }
    place.setRotation(place.rotation() + std::atan2(direction_.y, direction_.x) * kSpinFactor);
    rolledSeconds_ += frameTime;
    return rolledSeconds_ > rollSeconds_;
}

Skill_GunShi::Skill_GunShi()
{
    SkillName = "滚石";
    skillDemageType = DemageType::物理;
    rang = kRange;
    SkillShowTime = 0.5f;
}

void Skill_GunShi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_GunShi::InitSkillLV()
{
    // A level without a row keeps the damage and cooldowns already set.
    if (const StrikeLevel* row = levelRow(kBoulderLevels, skillLv)) {
        伤害 = row->damage;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string Skill_GunShi::InfoLV1()
{
    return InfoAutoColor("变作巨石,向目标滚动, 沿途造成180物理伤害\r\n冷却:12秒");
}

std::string Skill_GunShi::InfoLV2()
{
    return InfoAutoColor("变作巨石,向目标滚动, 沿途造成360物理伤害\r\n冷却:10秒");
}

std::string Skill_GunShi::InfoLV3()
{
    return InfoAutoColor("变作巨石,向目标滚动, 沿途造成540物理伤害\r\n冷却:6秒");
}

bool Skill_GunShi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    launch<SO_GunShi>(子弹, caster->transform().position(), *this, caster, target);
    return true;
}

void SO_GunShi::Setup(Skill_GunShi& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    obj = std::move(caster);
    tareObj = std::move(target);
    lastTargetPosition = tareObj ? tareObj->transform().position() : object().transform().position();
    teamManager = skill.teamManager;
    // Filled once, after obj is set, so a change to the skill after launch does not alter a strike
    // under way.
    blow = {.registry = teamManager,
            .caster = obj,
            .speed = skill.子弹速度,
            .damage = skill.伤害,
            .type = skill.skillDemageType};
    if (HeroBase* holder = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr)
        vanish.hide(*holder, *teamManager);
}

void SO_GunShi::onFrame()
{
    elapsedTime += HeroBase::frameTime();
    // For the first second the boulder only waits. The target's place is read when the wait ends,
    // so the roll allows for a target that walked meanwhile but not for one that walks later. The
    // first step falls in the same frame.
    if (!isFire && elapsedTime >= kWait) {
        // A target removed meanwhile still gives where it was last seen.
        if (tareObj)
            lastTargetPosition = tareObj->transform().position();
        roll.aim(object(), lastTargetPosition, blow.speed);
        isFire = true;
    }
    if (isFire)
        Fire();
}

void SO_GunShi::Fire()
{
    if (roll.step(object(), blow, hitHeroList))
        DestroyMe();
}

void SO_GunShi::DestroyMe()
{
    // The place is read and the holder shown before the object is destroyed; onDestroy then finds
    // nothing left to show.
    const glm::vec3 at = object().transform().position();
    vanish.show(&at);
    object().destroy();
}

// Covers a boulder removed before its roll is over: the holder comes back at the boulder's place
// instead of staying inactive.
void SO_GunShi::onDestroy()
{
    const glm::vec3 at = object().transform().position();
    vanish.show(&at);
}

// --- The shadow strike

Skill_WuYingYiJi::Skill_WuYingYiJi()
{
    SkillName = "无影一击";
    skillDemageType = DemageType::物理;
    rang = kRange;
    SkillShowTime = 0.5f;
}

void Skill_WuYingYiJi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_WuYingYiJi::InitSkillLV()
{
    if (const StrikeLevel* row = levelRow(kShadowLevels, skillLv)) {
        伤害 = row->damage;
        伤害范围 = row->reach;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string Skill_WuYingYiJi::InfoLV1()
{
    return InfoAutoColor(
        "化身粒子,攻击范围内的所有单位造成普通攻击,并附加额30物理伤害, 随后返回原来的位置\r\n冷却12秒");
}

std::string Skill_WuYingYiJi::InfoLV2()
{
    return InfoAutoColor("化身粒子,攻击范围内的所有单位造成普通攻击,并附加120物理伤害, 随后返回原来的位置\r\n冷却9秒");
}

std::string Skill_WuYingYiJi::InfoLV3()
{
    return InfoAutoColor("化身粒子,攻击范围内的所有单位造成普通攻击,并附加250物理伤害, 随后返回原来的位置\r\n冷却6秒");
}

bool Skill_WuYingYiJi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    launch<SO_WuYingYiJi>(消失效果, caster->transform().position() + glm::vec3(0, 0.4f, 0), *this, caster, target);
    return true;
}

void SO_WuYingYiJi::Setup(Skill_WuYingYiJi& skill, Ref<GameObject> caster, const Ref<GameObject>& target)
{
    obj = std::move(caster);
    tareObj = target;
    teamManager = skill.teamManager;
    hitEffect = skill.子弹命中效果;
    bonus = skill.伤害;
    reach = skill.伤害范围;
    speed = skill.子弹速度;
    damageType = skill.skillDemageType;
    // Fixed at launch: a target that walks away afterwards leaves the circle behind. Without a
    // target the circle lies around the object itself.
    攻击中心点 = target ? target->transform().position() : object().transform().position();
    if (HeroBase* holder = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr)
        vanish.hide(*holder, *teamManager);
}

void SO_WuYingYiJi::onStart()
{
    startRoutine(DeleteAndActivateAfterDelay());
}

Routine SO_WuYingYiJi::DeleteAndActivateAfterDelay()
{
    co_await wait(kAway);
    // No place is passed, so the holder is not moved and reappears where it vanished.
    vanish.show();
    DestroyMe();
}

void SO_WuYingYiJi::Fire()
{
    if (!isFire) {
        roll.aim(object(), tareObj ? tareObj->transform().position() : 攻击中心点, speed);
        isFire = true;
    }
    const BoulderRoll::Blow blow{
        .registry = teamManager, .caster = obj, .speed = speed, .damage = bonus, .type = damageType};
    if (roll.step(object(), blow, bindHeroList)) {
        const glm::vec3 at = object().transform().position();
        vanish.show(&at);
        DestroyMe();
    }
}

void SO_WuYingYiJi::DestroyMe()
{
    object().destroy();
}

void SO_WuYingYiJi::onFrame()
{
    if (!teamManager || !obj)
        return;
    HeroBase* holder = teamManager->GetHeroBase(obj.get());
    // A holder with 50 damage strikes for 50 + 30 = 80 at level 1; if no unit is found for it, the
    // bonus alone counts.
    const int blow = (holder ? holder->damage : 0) + bonus;
    const auto met = unitsInArea(*teamManager, *obj, 攻击中心点, reach, AreaReach::PlanarStrict, AreaWho::CanFire);
    for (const AreaHitUnit& victim : met) {
        HeroBase* unit = victim.unit.get();
        // The search runs on each frame of the second away, so a unit that steps into the circle
        // late is struck too, while one already in bindHeroList is passed over.
        if (!unit || !victim.object || !victim.object->activeInHierarchy() ||
            struckAlready(bindHeroList, victim.object.get()))
            continue;
        bindHeroList.push_back(victim.object);
        unit->BeAttack(obj, blow, damageType, DemageShow朝向::反向攻击者, false);
        spawnEffectFor(hitEffect, unit->position() + offset, kHitEffectSeconds);
    }
}

} // namespace zorvak
