/*
 * Sends one homing bat at each opponent in range. Init loads the level's numbers, useSkill
 * launches the bats, and each bat then steers itself frame by frame until it bites or loses its
 * enemy or its caster. Bats read the damage from the skill at the moment of the bite, so they
 * depend on the skill still being there.
 */
#include "game/skills/projectile/bat_swarm.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

struct BatRow {
    float cdMax;
    float cdStart;
    int damage;
};

// The first row belongs to level 1: 90 damage and a cooldown of 14 seconds.
constexpr std::array kBatRows{
    BatRow{.cdMax = 14, .cdStart = 10.5f, .damage = 90},
    BatRow{.cdMax = 12, .cdStart = 6, .damage = 240},
    BatRow{.cdMax = 8, .cdStart = 2, .damage = 480},
};

constexpr float kCastRange = 6;
constexpr float kRange = 28;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr glm::vec3 kRaised{0, 0.4f, 0};

const SkillClassRegistration kClass{"Skill_BianFuQun", [] { return std::make_unique<Skill_BianFuQun>(); }};

// The row is dereferenced without a test, so the level must be 1, 2 or 3, as the InfoLV methods
// pass it.
std::string batText(int level)
{
    const BatRow* row = levelRow(kBatRows, level);
    return SkillBase::InfoAutoColor(
        fmt::format("召唤蝙蝠群攻击附近敌人, 造成{}魔法伤害\r\n冷却:{}秒", row->damage, static_cast<int>(row->cdMax)));
}

} // namespace

Skill_BianFuQun::Skill_BianFuQun()
{
    SkillName = "蝙蝠狂潮";
    skillDemageType = DemageType::魔法;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kCastRange;
    SkillShowTime = kShowTime;
}

void Skill_BianFuQun::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// A level without a row keeps the cooldown and damage already set. RondomCurCD comes last because
// it has to follow the assignment of cdCur.
void Skill_BianFuQun::InitSkillLV()
{
    子弹存活距离 = kRange;
    if (const BatRow* row = levelRow(kBatRows, skillLv)) {
        cdMax = row->cdMax;
        cdCur = row->cdStart;
        伤害量 = row->damage;
    }
    RondomCurCD();
}

bool Skill_BianFuQun::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    // The cooldown is spent before the search, so a cast that finds nobody in range still costs it
    // and still returns true.
    cdCur = cdMax;
    // The target only serves the check in TryUseSkill; the bats go to every listed opponent within
    // rang, each bound to its own.
    for (GameObject* enemy : teamManager->getCanFireOppoList(*caster)) {
        if (!Common::比较距离(caster.get(), enemy, rang))
            continue;
        launch<SO_BianFuQun>(子弹, caster->transform().position() + kRaised, *this, caster, enemy);
    }
    logInfo("发射End");
    return true;
}

std::string Skill_BianFuQun::InfoLV1()
{
    return batText(1);
}

std::string Skill_BianFuQun::InfoLV2()
{
    return batText(2);
}

std::string Skill_BianFuQun::InfoLV3()
{
    return batText(3);
}

void SO_BianFuQun::Setup(Skill_BianFuQun& manage, Ref<GameObject> caster, Ref<GameObject> enemy)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster->name());
    SkillObject::Setup(manage, std::move(caster), std::move(enemy));
}

void SO_BianFuQun::onStart()
{
    if (tareObj)
        faceEnemy(tareObj->transform().position() + kRaised);
}

void SO_BianFuQun::faceEnemy(glm::vec3 aim)
{
    mirrorTowards(object(), aim);
}

void SO_BianFuQun::onFrame()
{
    // The cast gives null both for a skill that is gone and for one of another type. The caster is
    // needed too, since the bite is dealt in its name.
    const auto* skill = dynamic_cast<const Skill_BianFuQun*>(skillManage.get());
    if (!skill || !obj || !tareObj) {
        End();
        return;
    }
    const glm::vec3 aim = tareObj->transform().position() + kRaised;
    faceEnemy(aim);
    // The bat steers for a point 0.4 above the enemy, but its reach is measured to the enemy's own
    // position. The raise therefore has to stay below maxRange (0.5), or a bat could arrive at its
    // aim and never bite.
    if (Common::比较距离(position(), tareObj->transform().position(), maxRange)) {
        // If no hero belongs to the target, the bat ends here all the same, without dealing
        // damage.
        if (HeroBase* unit = teamManager->GetHeroBase(tareObj.get()))
            unit->BeAttack(obj, skill->伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
        End();
        return;
    }
    // The aim is taken anew each frame, which makes the bat follow a moving enemy. Scaling by
    // frame time keeps the speed independent of the frame rate: 0.02 seconds at speed 4 moves it
    // 0.08 units.
    transform().translate(headingTowards(position(), aim) * HeroBase::frameTime() * speed);
}

} // namespace zorvak
