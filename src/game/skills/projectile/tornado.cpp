/*
 * Sends a tornado in a straight line at the place where a random enemy stood when it was cast.
 * useSkill picks that enemy and launches the projectile, whose onFrame flies on and checks every
 * opponent near it. Buildings are hurt on contact; other units go to lift(), which disables them
 * and hands them to a ManualBlowEffect that deals with the landing. bindHeroList is kept for the
 * whole flight, so each unit is affected at most once per tornado.
 */
#include "game/skills/projectile/tornado.h"

#include "game/skills/common/skill_object.h"
#include "game/units/view/manual_blow_effect.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/projectile/random_enemy.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

struct TornadoRow {
    float cdMax;
    int damage;
    float stun;
};

// The first level has no stun. Damage and stun apply on landing for lifted units, but a building
// takes only the damage.
constexpr std::array kTornadoRows{
    TornadoRow{.cdMax = 12, .damage = 150, .stun = 0},
    TornadoRow{.cdMax = 10, .damage = 250, .stun = 1.5f},
    TornadoRow{.cdMax = 8, .damage = 450, .stun = 3},
};

// This limits the flight, through flyOn, while kCastRange only goes into the skill's rang.
constexpr float kRange = 28;
constexpr float kCastRange = 10000;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr float kStartCooldown = 2;
/// The lift: how high, how far it tilts and drifts at the top, and who around the landing is stunned too.
constexpr float kLiftHeight = 1.4f;
constexpr float kSwayDegrees = 30;
constexpr float kSwayDrift = 0.2f;
constexpr float kSwayTurns = 2;
constexpr float kSplashRange = 1.5f;
constexpr int kFirstStunLevel = 2;

const SkillClassRegistration kClass{"Skill_ChuiFeng", [] { return std::make_unique<Skill_ChuiFeng>(); }};

/// The kinds of unit by their value, as the log names them.
constexpr std::array<std::string_view, 4> kHeroTypeNames{"英雄", "小兵", "召唤物", "建筑"};

// Either mark is enough. useSkill refuses to aim at such a unit and onFrame never lifts one.
bool isBuilding(const HeroBase& unit)
{
    return unit.heroType == HeroType::建筑 || unit.isBuild;
}

} // namespace

Skill_ChuiFeng::Skill_ChuiFeng()
{
    SkillName = "吹风";
    skillDemageType = DemageType::魔法;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kCastRange;
    SkillShowTime = kShowTime;
}

void Skill_ChuiFeng::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_ChuiFeng::InitSkillLV()
{
    // Set for every level, so a distance given by the template is overwritten.
    子弹存活距离 = kRange;
    if (const TornadoRow* row = levelRow(kTornadoRows, skillLv)) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
        晕眩时间 = row->stun;
    }
    // This start is the same for all levels and does not depend on a row being found.
    cdCur = kStartCooldown;
    RondomCurCD();
}

bool Skill_ChuiFeng::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // The given target matters only for this check; the tornado's aim is chosen afresh below.
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    // The aimed object is dereferenced only after its unit has been found, so an empty choice ends
    // at the next check.
    GameObject* aimed = SelectRandomEnemy(teamManager->getCanFireOppoList(*caster));
    HeroBase* aimedUnit = teamManager->GetHeroBase(aimed);
    // Nobody to blow at, or only a building: no tornado, and the cooldown stays spent.
    if (!aimedUnit || isBuilding(*aimedUnit))
        return false;
    logInfo("发射");
    // The enemy's position is passed, not the enemy, so the tornado does not follow it and may
    // miss if it walks away.
    launch<SO_ChuiFeng>(子弹, caster->transform().position(), *this, caster, aimed->transform().position());
    logInfo("发射End");
    return true;
}

std::string Skill_ChuiFeng::InfoLV1()
{
    return InfoAutoColor("发射一个小型龙卷风,沿途敌人被吹上半空,跌落时造成150魔法伤害\r\n冷却:12秒");
}

std::string Skill_ChuiFeng::InfoLV2()
{
    return InfoAutoColor("发射一个小型龙卷风,沿途敌人被吹上半空,跌落时造成250魔法伤害与1.5秒晕眩, "
                         "对周边敌人造成2秒晕眩\r\n冷却:10秒");
}

std::string Skill_ChuiFeng::InfoLV3()
{
    return InfoAutoColor("发射一个小型龙卷风,沿途敌人被吹上半空,跌落时造成450魔法伤害与3秒晕眩, "
                         "对周边敌人造成3秒晕眩\r\n冷却:8秒");
}

void SO_ChuiFeng::Setup(Skill_ChuiFeng& manage, Ref<GameObject> caster, glm::vec3 aim)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster->name());
    // Read before the caster is moved into aimAt below; afterwards the reference could be empty.
    const glm::vec3 start = caster->transform().position();
    aimAt(manage, std::move(caster), aim, start);
}

void SO_ChuiFeng::onFrame()
{
    auto* skill = dynamic_cast<Skill_ChuiFeng*>(skillManage.get());
    if (!skill) {
        End();
        return;
    }
    // While flyOn returns false nothing is touched in that frame.
    if (!flyOn(skill->子弹存活距离))
        return;
    for (GameObject* victim : opponents()) {
        HeroBase* unit = teamManager->GetHeroBase(victim);
        // Units that are dead, already handled or farther than maxRange are passed over without
        // being recorded, so one that is out of reach now can still be caught later in the flight.
        if (!unit || !unit->isLive || bindHeroList.contains(*victim) ||
            !Common::比较距离(position(), unit->position(), maxRange))
            continue;
        // at() throws for a value beyond the four names, so a new kind of unit needs its name
        // added to kHeroTypeNames.
        logInfo("敌人:{}  heroBase .heroType: {}", victim->name(),
                kHeroTypeNames.at(static_cast<std::size_t>(unit->heroType)));
        if (isBuilding(*unit))
            unit->BeAttack(obj, skill->伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
        else
            lift(*victim, *unit, *skill);
        // Recorded whatever happened above: a unit whose carrier could not be made is not tried
        // again by this tornado.
        bindHeroList.add(*victim);
    }
}

void SO_ChuiFeng::lift(GameObject& victim, HeroBase& unit, Skill_ChuiFeng& skill)
{
    // The carrier must exist before the unit is disabled. Only the lift undoes the three flags, so
    // setting them without a carrier would leave the unit helpless and unhurtable for good.
    Ref<GameObject> carrier = world().instantiate(skill.子弹命中效果, unit.position());
    if (!carrier)
        return;
    // Caught: it cannot act, be found or be hurt while it flies; the lift gives all three back when it lands.
    unit.isSpellChannel = true;
    unit.IsBeFind = false;
    unit.is无敌 = true;
    // The landing comes after the touch, so the effect is given the numbers and the caster it
    // needs instead of the skill itself.
    carrier->add<ManualBlowEffect>().StartBlowEffect(victim, BlowSkill{.caster = skill.obj,
                                                                       .伤害量 = skill.伤害量,
                                                                       .skillDemageType = DemageType::魔法,
                                                                       .晕眩时间 = skill.晕眩时间,
                                                                       .skillLv = skill.skillLv});
}

} // namespace zorvak
