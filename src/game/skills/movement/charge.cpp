/*
 * Sends a unit at the farthest enemy it can find, knocking aside whoever it meets, as one cast
 * followed by a per-frame driver. useSkill picks the enemy and spawns the driver; Setup resolves
 * both units, takes the channel hold and sets the first heading; onFrame then moves, strikes and
 * tests for impact. The run lasts only while the holder's isSpellChannel stays set, so other code
 * can stop it by clearing that flag. Whatever stops it goes through End, so state that Setup puts
 * on the holder needs its undoing there.
 */
#include "game/skills/movement/charge.h"

#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kRunningState = unit_state::kRunning;
constexpr float kChargeSpeedStep = 0.2f;
constexpr float kChargeTopSpeed = 6;
// onFrame counts up before it tests for a remainder of 1, so the heading is renewed on frames 1,
// 16, 31 and so on. In between the runner keeps a straight line even if the target moves.
constexpr int kReaimEveryFrames = 15;
constexpr float kHitEffectSeconds = 0.5f;
constexpr float kWayStun = 2;
// Share of maxRange at which the run counts as a hit: 1.5 * 0.25 = 0.375 units. A step must stay
// small against this or the runner can jump across its target; at speed 6 and a frame of 0.02 s it
// is 0.12.
constexpr float kImpactReachFactor = 0.25f;
constexpr float kImpactStun = 1.5f;
constexpr float kImpactPushSeconds = 1;
constexpr float kImpactPushFactor = 0.9f;
constexpr Color kGoldTint{1, 0.843f, 0, 1};
constexpr float kChargeRange = 999;

} // namespace

Skill_YeManChongZhuang::Skill_YeManChongZhuang()
{
    kwList = {"冲撞", "持续", "倍伤", "晕眩"};
    SkillName = "野蛮冲撞";
    skillDemageType = DemageType::物理;
    cdMax = 12;
    cdCur = 6;
    rang = kChargeRange;
    SkillShowTime = 0.5f;
}

void Skill_YeManChongZhuang::onCreate()
{
    logInfo("野蛮冲撞 created");
    InitSkillLV();
}

void Skill_YeManChongZhuang::InitSkillLV()
{
    // Every card level charges with these: the values are set when the copy is made, before its level is known.
    撞击倍数 = 2;
    沿途倍数 = 2;
    cdMax = 10;
    cdCur = 2;
    RondomCurCD();
}

void Skill_YeManChongZhuang::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // caster has been moved from by now, so the owner is read from obj.
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_YeManChongZhuang, isSuperSkill);
}

std::string Skill_YeManChongZhuang::InfoLV1()
{
    return InfoAutoColor("发起加速冲锋,造成2倍基本伤害并2秒眩晕(冲锋途中能撞开敌人并造成2倍伤害)\r\n冷却:12秒");
}

std::string Skill_YeManChongZhuang::InfoLV2()
{
    return InfoAutoColor(kChargeText2);
}

std::string Skill_YeManChongZhuang::InfoLV3()
{
    return InfoAutoColor(kChargeText3);
}

bool Skill_YeManChongZhuang::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target) || !heroBase)
        return false;
    // The target passed in serves only the TryUseSkill check; the run itself goes for the farthest
    // enemy.
    GameObject* farthest = Common::最远敌人(*caster, *heroBase, kChargeRange);
    if (!farthest)
        return false;
    Ref<GameObject> driver = spawnDriverObject(nullObj);
    if (!driver)
        return false;
    driver->add<SO_YeManChongZhuang>().Setup(*this, caster, Ref<GameObject>(farthest));
    return true;
}

void SO_YeManChongZhuang::Setup(Skill_YeManChongZhuang& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    ChargeRun run = chargeRunOf(skill);
    // Both are needed: a super skill at level 1 runs untinted and open to control.
    run.golden = skill.skillLv >= 2 && skill.isSuperSkill;
    ChargeDriver::Setup(skill.teamManager, std::move(caster), std::move(target), std::move(run));
}

void ChargeDriver::Setup(MapTeamManager* registry, Ref<GameObject> caster, Ref<GameObject> target, ChargeRun run)
{
    obj = std::move(caster);
    tareObj = std::move(target);
    teamManager = registry;
    run_ = std::move(run);
    hb = HeroBase::carriedUnit(obj.get());
    tare_hb = teamManager ? teamManager->GetHeroBase(tareObj.get()) : HeroBase::carriedUnit(tareObj.get());
    curMoveSpeed = run_.startSpeed;
    HeroBase* holder = hb.get();
    HeroBase* aimed = tare_hb.get();
    // Read before the early exit and before the tint, because End writes ownColor_ back in either
    // case. Taken later, it would restore a default colour or the gold itself.
    if (holder)
        ownColor_ = holder->look().currentColor();
    if (!holder || !aimed) {
        End();
        return;
    }
    hold.hold(*holder, UnitHold::kChannel);
    if (run_.golden) {
        holder->is控制免疫 = true;
        holder->look().setColor(kGoldTint);
    }
    aim(*holder, *aimed);
    if (run_.dashAnimation && holder->hasSkeleton())
        holder->Skel_PlayDash();
    else
        holder->look().setState(kRunningState);
}

void ChargeDriver::aim(HeroBase& holder, const HeroBase& target)
{
    direction = headingTowards(holder.position(), target.position());
    faceAlong(holder, direction);
}

void ChargeDriver::onFrame()
{
    if (ended)
        return;
    HeroBase* holder = hb.get();
    if (!holder || !holder->isSpellChannel || !holder->isLive) {
        logInfo("被打断 - 1");
        End();
        return;
    }
    HeroBase* target = tare_hb.get();
    if (!target || !tareObj || !target->isLive) {
        logInfo("被打断 - 2");
        End();
        return;
    }
    ++updateIndex;
    if (updateIndex % kReaimEveryFrames == 1)
        aim(*holder, *target);
    const float frameTime = HeroBase::frameTime();
    const int puffs = dust.step(run_.puff, *holder->obj, frameTime, &smokeObjects);
    // Speed grows with the puffs, not with the frames: each one that dust.step reports adds 0.2,
    // so a start at 5 takes about five of them to reach the cap of 6.
    for (int i = 0; i < puffs; ++i)
        curMoveSpeed = std::min(curMoveSpeed + kChargeSpeedStep, kChargeTopSpeed);
    holder->look().setState(kRunningState);
    holder->setPosition(holder->position() + direction * frameTime * curMoveSpeed);
    strikeOnTheWay(*holder, *target);
    // The strikes may have led to End or emptied the target's reference, and impact must not
    // follow either.
    if (ended || !tare_hb)
        return;
    if (glm::distance(holder->position(), target->position()) <= maxRange * kImpactReachFactor)
        impact(*holder, *target);
}

void ChargeDriver::strikeOnTheWay(HeroBase& holder, const HeroBase& target)
{
    if (!teamManager)
        return;
    const auto near =
        unitsInArea(*teamManager, *obj, holder.position(), maxRange, AreaReach::SpatialInclusive, AreaWho::Living);
    for (const AreaHitUnit& met : near) {
        HeroBase* unit = met.unit.get();
        // The target is left to impact. This sweep reaches 1.5 units and impact only 0.375, so
        // without the exception the target would take a way strike first and the final one on top.
        if (!unit || !met.object || unit == &target || struckAlready(bindHeroList, met.object.get()))
            continue;
        showHitEffect(run_.hitEffect, *unit, kHitEffectSeconds);
        bindHeroList.push_back(met.object);
        // The cast drops the fraction: a factor of 1.5 on damage 75 gives 112.
        const int amount = static_cast<int>(run_.wayFactor * static_cast<float>(holder.damage));
        unit->BeAttack(obj, amount, run_.damageType, DemageShow朝向::反向攻击者, false);
        unit->AddBuff(BuffBase::Create_Stun(obj, kWayStun));
        const glm::vec3 away = headingTowards(holder.position(), unit->position());
        logInfo("  buff.controlDirection ({}, {}, {})", away.x, away.y, away.z);
        logInfo("   buff.controlMoveSpeed {}", curMoveSpeed * run_.wayPushShare);
        unit->AddBuff(BuffBase::Create_PosControl(run_.wayPushFromRunner ? obj : nullptr, run_.wayPushSeconds, away,
                                                  curMoveSpeed * run_.wayPushShare));
    }
}

void ChargeDriver::impact(HeroBase& holder, HeroBase& target)
{
    showHitEffect(run_.hitEffect, target, kHitEffectSeconds);
    target.AddBuff(BuffBase::Create_Stun(obj, kImpactStun));
    const glm::vec3 away = headingTowards(holder.position(), target.position());
    target.AddBuff(BuffBase::Create_PosControl(obj, kImpactPushSeconds, away, curMoveSpeed * kImpactPushFactor));
    const int amount = static_cast<int>(run_.impactFactor * static_cast<float>(holder.damage));
    target.BeAttack(obj, amount, run_.damageType, DemageShow朝向::反向攻击者, false);
    End();
}

void ChargeDriver::End()
{
    if (ended)
        return;
    // Set before anything else, since destroying the driver leads back here through onDestroy, and
    // that second call must find nothing to do.
    ended = true;
    if (HeroBase* holder = hb.get()) {
        holder->is控制免疫 = false;
        // The holder's own colour: a side's tint or a drag warning must survive the gold.
        holder->look().setColor(ownColor_);
        holder->isSpellChannel = false;
    }
    hold.releaseAll();
    for (const Ref<GameObject>& smoke : smokeObjects) {
        if (smoke)
            smoke->destroy();
    }
    smokeObjects.clear();
    destroyDriver(*this);
}

} // namespace zorvak
