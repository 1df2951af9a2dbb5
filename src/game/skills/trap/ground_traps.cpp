/*
 * Two skills and the hazards they leave on the ground. Each skill takes its numbers from a level
 * table in Init and on use copies them into a SnareCharge for the hazards it places, so a hazard
 * keeps its numbers even if the skill's change later. After that the hazard's own onFrame looks
 * for units in reach, passes them to catchUnit and destroys its object. A trap springs on one
 * unit; a puddle takes everyone it finds in one frame, or runs out of time.
 */
#include "game/skills/trap/ground_traps.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>

namespace zorvak {
namespace {

constexpr float kHitEffectSeconds = 2;
constexpr std::string_view kTrapHero = "羽毛印第安";
constexpr int kFirstEvolutionBonus = 20;

struct TrapLevel {
    int count;
    int damage;
    float root;
};

// Rows count from level 0, the last argument of levelRow: the text for level 1 quotes 120 damage
// and 6 traps, which is the second row.
constexpr std::array<TrapLevel, 4> kTrapLevels{{
    {.count = 2, .damage = 50, .root = 2},
    {.count = 6, .damage = 120, .root = 2},
    {.count = 9, .damage = 240, .root = 2},
    {.count = 12, .damage = 360, .root = 3},
}};

struct PuddleLevel {
    float cdMax;
    int damage;
    float root;
};

constexpr std::array<PuddleLevel, 3> kPuddleLevels{{
    {.cdMax = 14, .damage = 100, .root = 1},
    {.cdMax = 11, .damage = 200, .root = 1.5f},
    {.cdMax = 8, .damage = 500, .root = 2},
}};

constexpr float kPuddleStartCooldown = 0.5f;

} // namespace

// The effect shows first, then the damage lands, then the debuffs go on. The list holds patterns
// shared by the hazards of one cast, so each unit gets a clone that counts its own time.
void SnareCharge::catchUnit(HeroBase& unit) const
{
    showHitEffect(hitEffect, unit, kHitEffectSeconds, fightContext().offset);
    unit.BeAttack(holder, damage, damageType, DemageShow朝向::反向攻击者, false);
    for (const auto& debuff : debuffs)
        unit.AddBuff(debuff->Clone());
}

Skill_XianJin::Skill_XianJin()
{
    SkillName = "陷阱";
    skillDemageType = DemageType::物理;
    cdMax = 12;
    rang = 10000;
    SkillShowTime = 0.5f;
    kwList = {"陷阱", "开场", "缠绕"};
}

void Skill_XianJin::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    if (heroBase && heroBase->HeroName == kTrapHero && heroBase->HasEvolution1)
        AddDamagePer += kFirstEvolutionBonus;
    InitSkillLV();
    // Scaled after InitSkillLV, since the level row overwrites the damage, and after the evolution
    // bonus, which feeds the percentage: with no other bonus, 120 becomes 144.
    陷阱伤害 = percentOf(陷阱伤害, AddDamagePer + 100);
}

void Skill_XianJin::InitSkillLV()
{
    if (const TrapLevel* row = levelRow(kTrapLevels, skillLv, 0)) {
        陷阱数量 = row->count;
        陷阱伤害 = row->damage;
        子弹附带debuff.push_back(BuffBase::Create_MoveStop(obj, row->root));
    }
    cdCur = 0;
}

std::string Skill_XianJin::InfoLV1()
{
    return InfoAutoColor("开场随机布置一些陷阱，踩到造成120物理伤害,2秒缠绕\r\n陷阱数量:6");
}

std::string Skill_XianJin::InfoLV2()
{
    return InfoAutoColor("开场随机布置一些陷阱，踩到造成240物理伤害,2秒缠绕\r\n陷阱数量:9");
}

std::string Skill_XianJin::InfoLV3()
{
    return InfoAutoColor("开场随机布置一些陷阱，踩到造成360物理伤害,3秒缠绕\r\n陷阱数量:12");
}

bool Skill_XianJin::useSkill(Ref<GameObject> caster, Ref<GameObject> /*target*/)
{
    if (beingRemoved(*this))
        return false;
    // The use count limits this skill: with the default of 1, a second call returns false here.
    if (释放次数 == 0 || !caster || !teamManager)
        return false;
    --释放次数;
    std::vector<const BoxCollider*> trees;
    for (GameObject* tree : world().findAllWithTag("Tree"))
        trees.push_back(tree->get<BoxCollider>());
    const glm::vec3 centre = teamManager->Get敌我中心点(*caster);
    logInfo("陷阱中心  ({}, {}, {})", centre.x, centre.y, centre.z);
    // Bounds the search where trees crowd the square: 12 traps get 60 tries, and fewer are laid if
    // too many points fall on trees.
    const int attempts = kAttemptsPerTrap * 陷阱数量;
    const SnareCharge charge{.teamManager = teamManager,
                             .holder = caster,
                             .hitEffect = 子弹命中效果,
                             .damage = 陷阱伤害,
                             .damageType = skillDemageType,
                             .debuffs = 子弹附带debuff};
    int laid = 0;
    for (int attempt = 0; attempt < attempts && laid < 陷阱数量; ++attempt) {
        const glm::vec2 p = Common::GetRandomPointInSquare({centre.x, centre.y}, kScatter);
        const bool onTree = std::any_of(trees.begin(), trees.end(),
                                        [&](const BoxCollider* tree) { return CheckCollision(p, kTrapSize, tree); });
        if (onTree)
            continue;
        launch<SO_XianJin>(子弹, glm::vec3(p.x, p.y, 0), charge);
        ++laid;
    }
    return true;
}

// Tests the box against a square of half side `radius`, not a circle, and touching edges count:
// with radius 0.5, a centre at x 0.5 meets a box that begins at x 1. A tree without a collider
// blocks nothing.
bool Skill_XianJin::CheckCollision(glm::vec2 center, float radius, const BoxCollider* collider)
{
    if (!collider)
        return false;
    const Rect box = collider->bounds();
    return box.x <= center.x + radius && box.x + box.width >= center.x - radius && box.y <= center.y + radius &&
           box.y + box.height >= center.y - radius;
}

void SO_XianJin::onFrame()
{
    if (sprung_ || !charge_.teamManager || !charge_.holder)
        return;
    const glm::vec3 at = object().transform().position();
    for (const AreaHitUnit& candidate :
         unitsInArea(*charge_.teamManager, *charge_.holder, at, kReach, AreaReach::PlanarStrict, AreaWho::CanFire)) {
        HeroBase* unit = candidate.unit.get();
        if (!unit || unit->heroMoveType == HeroMoveType::飞行)
            continue;
        logInfo("陷阱命中");
        // Set before the hit, so that the trap cannot spring again on a later frame or from within
        // the hit itself. Flying units were passed over above without using it up.
        sprung_ = true;
        charge_.catchUnit(*unit);
        DestroyMe();
        return;
    }
}

void SO_XianJin::DestroyMe()
{
    object().destroy();
}

Skill_ChanRaoShuiWa::Skill_ChanRaoShuiWa()
{
    SkillName = "缠绕水洼";
    skillDemageType = DemageType::魔法;
    cdMax = 15;
    cdCur = 7.5f;
    rang = 8;
    SkillShowTime = 0.5f;
    kwList = {"陷阱", "水系", "缠绕"};
}

void Skill_ChanRaoShuiWa::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// With no row for the level, cooldown and damage keep their earlier values and, as the list is
// cleared first, the puddles do not root.
void Skill_ChanRaoShuiWa::InitSkillLV()
{
    logInfo("InitSkillLV 33333333");
    子弹附带debuff.clear();
    if (const PuddleLevel* row = levelRow(kPuddleLevels, skillLv)) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
        子弹附带debuff.push_back(BuffBase::Create_MoveStop(obj, row->root));
    }
    cdCur = kPuddleStartCooldown;
}

std::string Skill_ChanRaoShuiWa::InfoLV1()
{
    return InfoAutoColor("在目标中间创造3个章鱼水洼, 踩到的敌人遭受100魔法伤害与1秒缠绕\r\n冷却:14秒");
}

std::string Skill_ChanRaoShuiWa::InfoLV2()
{
    return InfoAutoColor("在目标中间创造3个章鱼水洼, 踩到的敌人遭受200魔法伤害与1.5秒缠绕\r\n冷却:11秒");
}

std::string Skill_ChanRaoShuiWa::InfoLV3()
{
    return InfoAutoColor("在目标中间创造3个章鱼水洼, 踩到的敌人遭受300魔法伤害与2秒缠绕\r\n冷却:8秒");
}

bool Skill_ChanRaoShuiWa::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    const glm::vec3 from = caster->transform().position();
    const glm::vec3 to = target->transform().position();
    const glm::vec3 d = headingTowards(from, to);
    const float v = rng().value();
    const float s = rng().range(1.0f, 1 + v);
    // With the caster at x 0 and the target at x 8 the middle is 4, and a shift s of 1.5 puts the
    // centre at 5.5. Drawing s between 1 and 1 + v makes it lean towards 1.
    const glm::vec3 c = (from + to) * 0.5f + d * s;
    const float planar = std::sqrt(d.x * d.x + d.y * d.y);
    // The heading turned a quarter in the plane and brought to unit length, so the row lies across
    // the line of attack. A heading with no planar part gives zero, and all three puddles share
    // one centre.
    const glm::vec3 q = planar > 0 ? glm::vec3(-d.y, d.x, 0) / planar : glm::vec3(0, 0, 0);
    const SnareCharge charge{.teamManager = teamManager,
                             .holder = caster,
                             .hitEffect = 命中特效,
                             .damage = 伤害量,
                             .damageType = skillDemageType,
                             .debuffs = 子弹附带debuff};
    const std::array<glm::vec3, kPuddles> centres{c, c + kPuddleSpacing * q, c - kPuddleSpacing * q};
    for (const glm::vec3& at : centres) {
        launch<SO_ChanRaoShuiWa>(子弹, at, charge, static_cast<float>(子弹持续时间));
    }
    return true;
}

void SO_ChanRaoShuiWa::Setup(SnareCharge charge, float lifetime)
{
    charge_ = std::move(charge);
    lifetime_ = lifetime;
}

void SO_ChanRaoShuiWa::End()
{
    object().destroy();
}

void SO_ChanRaoShuiWa::onFrame()
{
    if (object().isDestroyPending())
        return;
    timer += HeroBase::frameTime();
    // Age is checked before the catch, so the frame that reaches the lifetime catches nobody.
    // Without Setup the lifetime is 0 and the first frame ends the puddle.
    if (timer >= lifetime_) {
        End();
        return;
    }
    if (!charge_.teamManager || !charge_.holder)
        return;
    const auto caught = unitsInArea(*charge_.teamManager, *charge_.holder, object().transform().position(),
                                    命中距离判断, AreaReach::PlanarStrict, AreaWho::Living);
    // End does not break the loop, so the rest of the units found in this frame are caught too;
    // the pending check at the top stops later frames.
    for (const AreaHitUnit& victim : caught) {
        if (HeroBase* unit = victim.unit.get()) {
            charge_.catchUnit(*unit);
            End();
        }
    }
}

} // namespace zorvak
