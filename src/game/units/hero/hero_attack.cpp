/*
 * Runs the basic attack as a timed sequence. Attack takes the ready flag, starts the animation and
 * schedules the rest; for melee, AttackRaising lands the hit on the target stored at the swing,
 * and AttackEnd gives the flag back. The hit is a talent charge, a blow from behind, or a plain
 * blow that may splash. Damage goes through the victim's BeAttack, and a rise in TotalKillCount
 * tells that a blow killed.
 */
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <glm/geometric.hpp>

namespace zorvak {
namespace {

constexpr int kMeleeAttack = 1;
constexpr int kChargeChance = 20;
constexpr int kEvolvedMummyChargeChance = 25;
constexpr std::string_view kMummy = "木乃伊";
constexpr float kChargeKnockSeconds = 0.3f;
constexpr float kChargeKnockSpeed = 9;
constexpr float kChargeStunSeconds = 1;
constexpr float kChargeDamageFactor = 1.5f;
constexpr std::string_view kSlash = "Prefabs/SkillObj/动画_刀光";
constexpr float kSlashSeconds = 0.5f;
constexpr float kSlashAngles[] = {-45, -135};
constexpr float kSplashReach = 3;
constexpr float kSplashAngle = 60;
constexpr float kTinyLength = 0.00001f;

glm::vec3 unitDirection(glm::vec3 from, glm::vec3 to)
{
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    // Two units on the same spot give a zero direction; dividing by that length would give NaN and
    // spoil the position of a pushed unit.
    return length < kTinyLength ? glm::vec3(0, 0, 0) : offset / length;
}

} // namespace

void HeroBase::playIdle()
{
    if (isSkel)
        Skel_PlayIdle();
    else
        look().setState(unit_state::kIdle);
}

bool HeroBase::Attack()
{
    look().setState(unit_state::kIdle);
    if (!IsCanAttack) {
        playIdle();
        return false;
    }
    IsCanAttack = false;
    if (isSkel)
        Skel_PlayAttack();
    else
        look().setState(unit_state::kActing);
    if (heroAttackType == kMeleeAttack) {
        // Stored because targetObj may change during the wind-up; the hit still goes to the unit
        // aimed at.
        attackTargetObj = targetObj;
        invoke(attackRaisingTime, [this] { AttackRaising(); });
    }
    // Counted from the swing, not the hit: with a wind-up of 0.5 and attackCD 2, the unit is ready
    // 1.5 seconds after the blow.
    invoke(attackCD, [this] { AttackEnd(); });
    StandIng(AttackStanding);
    return true;
}

void HeroBase::AttackEnd()
{
    playIdle();
    IsCanAttack = true;
}

bool HeroBase::isBehind(const HeroBase& target) const
{
    // A skeleton shows its facing by `skel朝向`; a sprite faces left when flipped. Behind is the side it does not
    // face, for both.
    const bool facesRight = target.isSkel ? target.skel朝向 == 1 : !target.look().flipX();
    const float ownX = position().x;
    const float targetX = target.position().x;
    // Strict on both sides, so equal x is not behind. A target at 5 facing right is hit from
    // behind by a unit at 3.
    return facesRight ? ownX < targetX : ownX > targetX;
}

void HeroBase::meleeTalentHit(HeroBase& target)
{
    const int chance = HeroName == kMummy && HasEvolution1 ? kEvolvedMummyChargeChance : kChargeChance;
    int amount = damage;
    if (Common::百分比概率(chance)) {
        const glm::vec3 direction = unitDirection(position(), target.position());
        target.AddBuff(BuffBase::Create_PosControl(obj, kChargeKnockSeconds, direction, kChargeKnockSpeed));
        target.AddBuff(BuffBase::Create_Stun(obj, kChargeStunSeconds));
        // The fraction is cut off: damage 15 becomes 22.
        amount = static_cast<int>(static_cast<float>(damage) * kChargeDamageFactor);
    }
    target.BeAttack(obj, obj, amount, DemageType::物理, DemageShow朝向::反向攻击者, false);
}

void HeroBase::AttackRaising()
{
    // The wind-up has passed since the swing, so the target may be gone or this unit dead.
    if (!attackTargetObj || !isLive)
        return;
    HeroBase* target = unitOf(attackTargetObj.get());
    if (!target)
        return;
    // The charge talent replaces the ordinary blow; backstab and splash are not tried.
    if (heroTalent.talentName == TalentName::蛮力冲撞) {
        meleeTalentHit(*target);
        return;
    }
    const int killsBefore = TotalKillCount;
    if (backstabPer > 0 && isBehind(*target)) {
        for (float angle : kSlashAngles)
            fightShow().follower(kSlash, *attackTargetObj, target->position() + fightContext().offset, angle,
                                 kSlashSeconds);
        target->BeAttack(obj, obj, damage + percentOf(damage, backstabPer), DemageType::基本攻击,
                         DemageShow朝向::反向攻击者, false);
        if (TotalKillCount > killsBefore)
            KillAfter();
        return;
    }
    target->BeAttack(obj, obj, damage, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    if (TotalKillCount > killsBefore)
        KillAfter();
    if (splashPer > 0)
        splash(*target);
}

void HeroBase::splash(const HeroBase& target)
{
    // The main hit has just run and can set off further effects, so the target reference is tested
    // again before its position is read.
    if (!obj || !teamManager || !attackTargetObj)
        return;
    const glm::vec3 here = position();
    const glm::vec3 direction = unitDirection(here, attackTargetObj->transform().position());
    const int amount = percentOf(damage, splashPer);
    for (GameObject* candidate : teamManager->getCanFireOppoList(*obj)) {
        // The main target already took the full blow. Reach and angle are both measured from this
        // unit, not from the victim.
        if (candidate == target.obj.get() || !Common::比较距离(obj.get(), candidate, kSplashReach))
            continue;
        if (!Common::Is溅射范围内(here, candidate->transform().position(), direction, kSplashAngle))
            continue;
        if (HeroBase* unit = unitOf(candidate))
            unit->BeAttack(obj, obj, amount, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    }
}

} // namespace zorvak
