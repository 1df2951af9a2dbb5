/*
 * Shoots a ball of fire that flies straight and hurts each enemy it passes a single time. Init
 * loads the level's numbers, useSkill launches the ball, onStart fixes its heading, and onFrame
 * moves it and hands every new enemy in reach to strike. The ball looks up speed, lifetime, damage
 * and radius in the skill on each frame and cannot go on without it.
 */
#include "game/skills/projectile/fireball.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <fmt/format.h>

#include <array>

namespace zorvak {
namespace {

struct FireballRow {
    int damage;
    float hitRadius;
    float cdMax;
    float cdStart;
};

// The first row is level 0, which is why look-ups here pass 0 as the first level.
constexpr std::array kFireballRows{
    FireballRow{.damage = 30, .hitRadius = 0.75f, .cdMax = 10, .cdStart = 3},
    FireballRow{.damage = 120, .hitRadius = 0.75f, .cdMax = 13, .cdStart = 9.75f},
    FireballRow{.damage = 240, .hitRadius = 1, .cdMax = 11, .cdStart = 5.5f},
    FireballRow{.damage = 480, .hitRadius = 1.5f, .cdMax = 9, .cdStart = 2.25f},
};

constexpr float kRange = 6;
constexpr float kShowTime = 0.5f;
constexpr float kHitEffectSeconds = 2;
/// The art points down; a turn of a quarter more faces it along its heading.
constexpr float kArtTurn = 90;

// The result of the look-up is used without a test, so the level must have a row, 0 to 3.
std::string fireballText(int level)
{
    const FireballRow* row = levelRow(kFireballRows, level, 0);
    return SkillBase::InfoAutoColor(fmt::format("对目标位置发射一团火球,对经过的敌人造成{}魔法伤害\r\n冷却:{}秒",
                                                row->damage, static_cast<int>(row->cdMax)));
}

const SkillClassRegistration kClass{"Skill_HuoYanChongJi", [] { return std::make_unique<Skill_HuoYanChongJi>(); }};

} // namespace

Skill_HuoYanChongJi::Skill_HuoYanChongJi()
{
    SkillName = "火焰冲击";
    skillDemageType = DemageType::魔法;
    rang = kRange;
    SkillShowTime = kShowTime;
}

void Skill_HuoYanChongJi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_HuoYanChongJi::InitSkillLV()
{
    // A level without a row leaves damage and hit radius at the defaults of their declarations.
    if (const FireballRow* row = levelRow(kFireballRows, skillLv, 0)) {
        伤害量 = row->damage;
        命中距离判断 = row->hitRadius;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

bool Skill_HuoYanChongJi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    // Reports success only if a ball was really created.
    return launch<SO_HuoYanChongJi>(子弹, caster->transform().position(), *this, caster, target) != nullptr;
}

std::string Skill_HuoYanChongJi::InfoLV1()
{
    return fireballText(1);
}

std::string Skill_HuoYanChongJi::InfoLV2()
{
    return fireballText(2);
}

std::string Skill_HuoYanChongJi::InfoLV3()
{
    return fireballText(3);
}

void SO_HuoYanChongJi::onStart()
{
    // The hero's position is preferred, and the object's own is the fallback. Either is read once,
    // so a target that moves afterwards is not followed.
    if (HeroBase* target = targetUnit())
        tare_position = target->position();
    else if (tareObj)
        tare_position = tareObj->transform().position();
    direction = headingTowards(position(), tare_position);
    transform().setRotation(headingDegrees(tare_position - position()) + kArtTurn);
}

void SO_HuoYanChongJi::onFrame()
{
    const auto* skill = dynamic_cast<const Skill_HuoYanChongJi*>(skillManage.get());
    // Time is counted before the test and the move, so the frame that reaches the limit neither
    // moves the ball nor hits anyone. With the default speed of 6 and one second of life it covers
    // close to 6 units, the same as the cast range.
    timer += HeroBase::frameTime();
    // Without its skill or its caster the ball has no damage to give and no side to hurt.
    if (!skill || !obj || timer >= static_cast<float>(skill->子弹持续时间)) {
        End();
        return;
    }
    transform().translate(direction * HeroBase::frameTime() * skill->子弹速度);
    for (GameObject* victim : opponents()) {
        HeroBase* unit = teamManager->GetHeroBase(victim);
        // Skips opponents that are no heroes, are dead or were already burnt by this ball.
        if (!unit || !unit->isLive || bindHeroList.contains(*victim))
            continue;
        if (Common::比较距离(position(), unit->position(), skill->命中距离判断))
            strike(*victim, *unit, *skill);
    }
}

// Deals one enemy its hit and records it in bindHeroList. The record is essential: with a radius
// of 0.75 a ball can stay in reach for 1.5 units, a quarter of a second at speed 6, and would
// otherwise deal its damage on every frame of that time.
void SO_HuoYanChongJi::strike(GameObject& victim, HeroBase& unit, const Skill_HuoYanChongJi& skill)
{
    unit.BeAttack(obj, skill.伤害量, skill.skillDemageType, DemageShow朝向::反向攻击者, false);
    bindHeroList.add(victim);
    showHitEffect(skill.命中特效, unit, kHitEffectSeconds);
    // Cloned so that enemies hit by the same ball do not share one buff object.
    for (const auto& debuff : skill.子弹附带debuff())
        unit.AddBuff(debuff->Clone());
}

} // namespace zorvak
