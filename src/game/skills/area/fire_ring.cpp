/*
 * Lights a ring at the target's position and leaves the later strike to the ring itself. Level
 * rows set damage, cooldown and stun at Init; a cast that passes TryUseSkill instantiates the
 * template and copies the skill's values into a SO_HuoQuan added to it. From then on the ring's
 * own timer decides when it strikes and when it is removed. Setup must follow the add before the
 * first frame, because a lifetime still at 0 would end the ring at once.
 */
#include "game/skills/area/fire_ring.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

constexpr float kStrikeDelay = 1;
constexpr float kHitEffectSeconds = 2;

struct RingLevel {
    int damage;
    float cdMax;
    float cdStart;
    float stun;
};

constexpr std::array<RingLevel, 3> kRingLevels{{
    {.damage = 90, .cdMax = 12, .cdStart = 9, .stun = 1},
    {.damage = 180, .cdMax = 10, .cdStart = 5, .stun = 1.5f},
    {.damage = 600, .cdMax = 8, .cdStart = 2, .stun = 2},
}};

} // namespace

Skill_HuoQuan::Skill_HuoQuan()
{
    SkillName = "火圈";
    skillDemageType = DemageType::魔法;
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_HuoQuan::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_HuoQuan::InitSkillLV()
{
    // No row for the level leaves the earlier values as they are and adds no stun.
    if (const RingLevel* row = levelRow(kRingLevels, skillLv)) {
        伤害量 = row->damage;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
        // The stun is appended, not replaced, so each call that finds a row lengthens the list by
        // one.
        子弹附带debuff.push_back(BuffBase::Create_Stun(obj, row->stun));
    }
    RondomCurCD();
}

std::string Skill_HuoQuan::InfoLV1()
{
    return InfoAutoColor("在敌人脚下生成一个火圈, 1秒后对范围内敌人造成90魔法伤害与1秒眩晕\r\n冷却:12秒");
}

std::string Skill_HuoQuan::InfoLV2()
{
    return InfoAutoColor("在敌人脚下生成一个火圈, 1秒后对范围内敌人造成180魔法伤害与1.5秒眩晕\r\n冷却:10秒");
}

std::string Skill_HuoQuan::InfoLV3()
{
    return InfoAutoColor("在敌人脚下生成一个火圈, 1秒后对范围内敌人造成270魔法伤害与2秒眩晕\r\n冷却:8秒");
}

bool Skill_HuoQuan::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    Ref<GameObject> ring = world().instantiate(子弹, target->transform().position());
    // TryUseSkill has already accepted the cast, so it counts as made even when no ring could be
    // created.
    if (!ring)
        return true;
    ring->add<SO_HuoQuan>().Setup(*this, caster, target);
    return true;
}

void SO_HuoQuan::Setup(Skill_HuoQuan& skill, Ref<GameObject> caster, Ref<GameObject> target)
{
    obj = std::move(caster);
    tareObj = std::move(target);
    teamManager = skill.teamManager;
    hitEffect = skill.命中特效;
    lifetime = skill.子弹持续时间;
    radius = skill.命中距离判断;
    damage = skill.伤害量;
    damageType = skill.skillDemageType;
    // Copies the pointers only: ring and skill share these buff objects, which is why the strike
    // hands out clones.
    debuffs = skill.子弹附带debuff;
}

void SO_HuoQuan::End()
{
    object().destroy();
}

void SO_HuoQuan::onFrame()
{
    timer += HeroBase::frameTime();
    // The end is tested before the strike, so the lifetime must exceed the one-second delay. With
    // a lifetime of 2, the first frame at which the timer is at least 1 but below 2 strikes.
    if (timer >= lifetime) {
        End();
        return;
    }
    if (timer >= kStrikeDelay && !isDamage) {
        // Set before the strike, so the ring gets one attempt even if strike() returns early
        // because the caster is gone.
        isDamage = true;
        strike();
    }
}

void SO_HuoQuan::strike()
{
    if (!teamManager || !obj)
        return;
    const auto victims = unitsInArea(*teamManager, *obj, object().transform().position(), radius,
                                     AreaReach::PlanarStrict, AreaWho::Living);
    strikeEach(victims, [&](HeroBase& unit, GameObject&) {
        unit.BeAttack(obj, damage, damageType, DemageShow朝向::反向攻击者, false);
        showHitEffect(hitEffect, unit, kHitEffectSeconds);
        // Each victim gets its own clone, so no two units share one buff object.
        for (const auto& debuff : debuffs)
            unit.AddBuff(debuff->Clone());
    });
}

} // namespace zorvak
