/*
 * Lets the skill object itself carry out the run, with no separate driver. A cast goes through
 * SkillStart, which resets the timers and sets isStart; from then on onFrame advances two clocks,
 * one for the whole run and one for the flames, and moves the holder from enemy to enemy. okList
 * remembers who has been reached and 子弹List which flames must be put out. SkillEnd undoes all of
 * it, both when time is up and when the skill is destroyed.
 */
#include "game/skills/movement/flame_run.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

constexpr glm::vec3 kFlameOffset{0, 0.3f, 0};
constexpr float kStartCooldown = 2;

struct FlameLevel {
    int damage;
    float duration;
    float cdMax;
};

constexpr std::array<FlameLevel, 3> kFlameLevels{{
    {.damage = 40, .duration = 6, .cdMax = 14},
    {.damage = 80, .duration = 7, .cdMax = 12},
    {.damage = 150, .duration = 8, .cdMax = 10},
}};

} // namespace

Skill_RanShaoLuJing::Skill_RanShaoLuJing()
{
    SkillName = "燃烧路径";
    skillDemageType = DemageType::魔法;
    cdMax = 14;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_RanShaoLuJing::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_RanShaoLuJing::InitSkillLV()
{
    // These values stand when the level has no row; the first cooldown is the same at every level.
    持续时间 = 6;
    伤害量 = 35;
    if (const FlameLevel* row = levelRow(kFlameLevels, skillLv)) {
        伤害量 = row->damage;
        持续时间 = row->duration;
        cdMax = row->cdMax;
    }
    cdCur = kStartCooldown;
    RondomCurCD();
}

std::string Skill_RanShaoLuJing::InfoLV1()
{
    return InfoAutoColor(
        "向敌人奔跑, 沿途造成持续燃烧的火焰, 火焰对敌人造成40魔法伤害/每秒\r\n冷却:14秒; 持续时间:6秒");
}

std::string Skill_RanShaoLuJing::InfoLV2()
{
    return InfoAutoColor("向敌人奔跑, 沿途造成持续燃烧的火焰, 火焰对敌人造成80魔法伤害/每秒\r\n冷却:12秒;持续时间:7秒");
}

std::string Skill_RanShaoLuJing::InfoLV3()
{
    return InfoAutoColor(
        "向敌人奔跑, 沿途造成持续燃烧的火焰, 火焰对敌人造成150魔法伤害/每秒\r\n冷却:10秒; 持续时间:8秒");
}

bool Skill_RanShaoLuJing::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target) || !heroBase)
        return false;
    cdCur = cdMax;
    logInfo("燃烧路径 useSkill");
    okList.clear();
    SkillStart();
    return true;
}

void Skill_RanShaoLuJing::SkillStart()
{
    skillFireTimer = 0;
    skillSumTimer = 0;
    if (heroBase) {
        heroBase->SetAnimator_Move();
        hold_.hold(*heroBase, UnitHold::kChannel);
    }
    nearDiren = nullptr;
    okList.clear();
    isStart = true;
}

void Skill_RanShaoLuJing::onFrame()
{
    if (!isStart)
        return;
    // Tested before the clocks advance, so the frame that passes 持续时间 still burns and runs, and
    // the next one ends the skill.
    if (skillSumTimer > 持续时间 || !obj) {
        SkillEnd();
        return;
    }
    const float frameTime = HeroBase::frameTime();
    skillFireTimer += frameTime;
    skillSumTimer += frameTime;
    HeroBase* holder = teamManager ? teamManager->GetHeroBase(obj.get()) : nullptr;
    dropFlameAndBurn(holder);
    if (holder)
        run(*holder);
}

void Skill_RanShaoLuJing::dropFlameAndBurn(HeroBase* holder)
{
    if (skillFireTimer <= kFlameEvery)
        return;
    // Subtracting instead of zeroing keeps the remainder: a timer at 0.52 goes on from 0.02, so
    // the beat does not drift with the frame rate.
    skillFireTimer -= kFlameEvery;
    // A dead or missing holder drops no new flames, but those already lying there go on burning
    // below.
    if (holder && holder->isLive) {
        Ref<GameObject> flame = world().instantiate(子弹, holder->position() + kFlameOffset);
        if (flame)
            子弹List.push_back(flame);
    }
    std::vector<glm::vec3> flames;
    for (const Ref<GameObject>& flame : 子弹List) {
        if (flame)
            flames.push_back(flame->transform().position());
    }
    if (flames.empty() || !teamManager)
        return;
    const auto burnt = unitsInArea(*teamManager, *obj, flames, kBurnReach, AreaReach::PlanarStrict, AreaWho::CanFire);
    for (const AreaHitUnit& victim : burnt) {
        // Burns come twice a second, so each deals half the damage per second: 40 becomes two
        // burns of 20. The division is between integers and drops any fraction.
        if (HeroBase* unit = victim.unit.get())
            unit->BeAttack(obj, 伤害量 / 2, skillDemageType, DemageShow朝向::向上, false);
    }
}

void Skill_RanShaoLuJing::run(HeroBase& holder)
{
    // With no target the search is repeated each frame, which is how an enemy that turns up later
    // is noticed.
    if (!nearDiren)
        FindNear();
    if (!nearDiren) {
        // Nobody left to run to: let the holder act again, once, and leave its later casts alone.
        hold_.releaseAll();
        return;
    }
    if (!holder.isLive)
        return;
    // Empty here means the holder was let go while there was nobody to run to, so it is taken hold
    // of again.
    if (hold_.empty())
        hold_.hold(holder, UnitHold::kChannel);
    holder.SetAnimator_Move();
    const glm::vec3 way = headingTowards(holder.position(), nearDiren->transform().position());
    holder.setPosition(holder.position() + way * HeroBase::frameTime() * (holder.moveSpeed * kRunFactor));
    holder.Set朝向(way.x > 0);
    // Being within one unit is enough. The enemy goes on okList before the search, or FindNear
    // would pick the same one again.
    if (Common::比较距离(holder.position(), nearDiren->transform().position(), kArrival)) {
        logInfo("到达  nearDiren{}", nearDiren->name());
        okList.push_back(nearDiren);
        FindNear();
    }
}

void Skill_RanShaoLuJing::FindNear()
{
    nearDiren = nullptr;
    if (!teamManager || !obj)
        return;
    const glm::vec3 from = obj->transform().position();
    float best = 0;
    for (GameObject* candidate : teamManager->getCanFireOppoList(*obj)) {
        if (struckAlready(okList, candidate))
            continue;
        const float d = glm::distance(from, candidate->transform().position());
        // The first candidate is taken whatever its distance, since best holds no real value yet.
        // Later ones must be strictly nearer: with distances 4, 3 and 3 the second wins.
        if (!nearDiren || d < best) {
            nearDiren = candidate;
            best = d;
        }
    }
}

// May run again after the skill has ended, as onDestroy calls it too; by then the hold and the
// flame list are empty.
void Skill_RanShaoLuJing::SkillEnd()
{
    hold_.releaseAll();
    isStart = false;
    for (const Ref<GameObject>& flame : 子弹List) {
        if (flame)
            flame->destroy();
    }
    子弹List.clear();
}

void Skill_RanShaoLuJing::onDestroy()
{
    SkillEnd();
}

} // namespace zorvak
