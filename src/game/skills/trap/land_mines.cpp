/*
 * Two mine skills on one shared base. Both check in useSkill that they may be used and that no
 * enemy is close, then pass on a MineCharge, a copy of the blast's numbers. The buried mine is
 * launched at once as an armed object. The thrown one runs a short routine in which Fire creates
 * an object with a BezierProjectile; that projectile keeps the charge during the flight and adds
 * the armed behaviour on landing.
 */
#include "game/skills/trap/land_mines.h"

#include "engine/scene/world.h"
#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <glm/vec2.hpp>

#include <cmath>

#include <array>

namespace zorvak {
namespace {

constexpr float kThrowAngle = 45;
constexpr float kThrowHeight = 1;
constexpr float kThrowSpeed = 7;
constexpr float kFullTurn = 6.2831853f;

struct MineLevel {
    int damage;
    float knockSpeed;
    float cdMax;
    float cdStart;
};

constexpr std::array<MineLevel, 3> kMineLevels{{
    {.damage = 120, .knockSpeed = 4, .cdMax = 10, .cdStart = 2},
    {.damage = 320, .knockSpeed = 5, .cdMax = 8, .cdStart = 2},
    {.damage = 900, .knockSpeed = 6, .cdMax = 6, .cdStart = 2},
}};

/// Uniform over the area of the unit disc.
glm::vec2 randomInUnitDisc()
{
    const float angle = rng().range(0.0f, kFullTurn);
    // The square root evens out the density: a draw of 0.25 gives distance 0.5, so a quarter of
    // the points fall within half the radius, which is a quarter of the area.
    const float distance = std::sqrt(rng().value());
    return {distance * std::cos(angle), distance * std::sin(angle)};
}

} // namespace

MineSkill::MineSkill(int damage, float knockSpeed) : 伤害(damage), 炸飞速度(knockSpeed)
{
    skillDemageType = DemageType::物理;
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.5f;
}

MineCharge MineSkill::charge() const
{
    return {.teamManager = teamManager,
            .holder = obj,
            .blastEffect = 子弹命中效果,
            .damage = 伤害,
            .knockSpeed = 炸飞速度,
            .damageType = skillDemageType};
}

bool MineSkill::enemyTooClose(const GameObject& caster) const
{
    return !unitsInArea(*teamManager, caster, caster.transform().position(), kTooClose, AreaReach::PlanarStrict,
                        AreaWho::CanFire)
                .empty();
}

Skill_DiLei::Skill_DiLei() : MineSkill(60, 2)
{
    SkillName = "地雷";
    kwList = {"陷阱", "爆炸"};
}

void Skill_DiLei::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_DiLei::InitSkillLV()
{
    if (const MineLevel* row = levelRow(kMineLevels, skillLv)) {
        伤害 = row->damage;
        炸飞速度 = row->knockSpeed;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    // Called last, because the row overwrites cdCur and would undo a change made to it earlier.
    RondomCurCD();
}

std::string Skill_DiLei::InfoLV1()
{
    return InfoAutoColor("原地埋下地雷，对敌方造成伤害120物理伤害（周围有敌人时无法释放）\r\n冷却:10秒");
}

std::string Skill_DiLei::InfoLV2()
{
    return InfoAutoColor("原地埋下地雷，对敌方造成伤害320物理伤害（周围有敌人时无法释放）\r\n冷却:8秒");
}

std::string Skill_DiLei::InfoLV3()
{
    return InfoAutoColor("原地埋下地雷，对敌方造成伤害900物理伤害（周围有敌人时无法释放）\r\n冷却:6秒");
}

bool Skill_DiLei::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    if (enemyTooClose(*caster))
        return false;
    cdCur = cdMax;
    const glm::vec3 from = caster->transform().position();
    const glm::vec3 at = from + headingTowards(from, target->transform().position());
    launch<SO_DiLei>(子弹, at, charge());
    return true;
}

Skill_ShouPaoDiLei::Skill_ShouPaoDiLei() : MineSkill(250, 5)
{
    SkillName = "手抛地雷";
}

void Skill_ShouPaoDiLei::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// No level table here: the numbers are the same at each level, and the damage stays at the 250
// given to the constructor.
void Skill_ShouPaoDiLei::InitSkillLV()
{
    炸飞速度 = 5;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

std::string Skill_ShouPaoDiLei::InfoLV1()
{
    return InfoAutoColor("向敌人周边连续投掷2~3颗地雷(地雷:250物理伤害)\r\n冷却:10秒");
}

std::string Skill_ShouPaoDiLei::InfoLV2()
{
    return InfoAutoColor("融合技能: 无法升级");
}

std::string Skill_ShouPaoDiLei::InfoLV3()
{
    return InfoAutoColor("融合技能: 无法升级");
}

bool Skill_ShouPaoDiLei::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    // Kept in a member because the throws are made by a routine that takes no arguments and
    // outlasts this call.
    tareObj = target;
    if (enemyTooClose(*caster))
        return false;
    cdCur = cdMax;
    startRoutine(DelayAttack());
    return true;
}

// Three throws come 0, 0.3 and 0.6 s into the routine. Fire reads both positions anew, so later
// mines follow a moving target; a throw skipped for a missing object still takes up its gap.
Routine Skill_ShouPaoDiLei::DelayAttack()
{
    const int throws = Common::Rand(2, 3);
    for (int i = 0; i < throws; ++i) {
        Fire();
        co_await wait(kThrowGap);
    }
}

void Skill_ShouPaoDiLei::Fire()
{
    // A holder or target removed from the scene leaves nothing to throw from or at.
    if (!obj || !tareObj)
        return;
    const glm::vec3 from = obj->transform().position();
    const glm::vec3 aim = tareObj->transform().position();
    // The place one unit ahead holds only until Launch below, which moves the mine to the holder's
    // own position, where the flight starts.
    Ref<GameObject> mine = world().instantiate(子弹, from + headingTowards(from, aim));
    if (!mine)
        return;
    const glm::vec2 u = randomInUnitDisc();
    // The scatter is in x and y only: with u at (0.5, -0.5), an aim of (6, 2) gives a landing at
    // (7, 1), at the target's own z.
    const glm::vec3 landing{aim.x + kScatter * u.x, aim.y + kScatter * u.y, aim.z};
    mine->add<BezierProjectile>().Launch(charge(), obj, landing, kThrowAngle, kThrowHeight, kThrowSpeed);
}

void BezierProjectile::Launch(const MineCharge& charge, Ref<GameObject> start, glm::vec3 targetPoint, float angle,
                              float heightMult, float projectileSpeed)
{
    charge_ = charge;
    flight.Launch(object(), std::move(start), targetPoint, angle, heightMult, projectileSpeed);
}

void BezierProjectile::onFrame()
{
    flight.step(object(), [this] { OnHitTarget(); });
}

// The armed behaviour joins the same object. This component stays beside it, but the flight is
// already marked as over, so further steps return at once.
void BezierProjectile::OnHitTarget()
{
    logInfo("Hit target with Bezier!");
    object().add<SO_ShouPaoDiLei>().Setup(charge_);
}

} // namespace zorvak
