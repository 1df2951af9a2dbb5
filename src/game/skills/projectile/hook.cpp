/*
 * Throws a hook that flies out on a fixed line, catches a unit and drags it to the holder. On
 * casting, the skill walks the enemies in ascending hp order, takes the first in range whose lane
 * no other unit blocks, and launches at the spot where it stands. The projectile then has two
 * phases: `outward` moves and looks for contact, `catchUnit` sets `is勾到人`, and from the next frame
 * `back` steers home. Endings in the frame loop go through `finish`, which drops the hold flags
 * before the projectile ends.
 */
#include "game/skills/projectile/hook.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/common/d2_graphics_checker.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

struct HookRow {
    float cdMax;
    int damage;
    /// Levels 1 and 2 draw their cooldown twice, so the magic talent cuts them twice.
    int draws;
};

constexpr std::array kHookRows{
    HookRow{.cdMax = 9, .damage = 120, .draws = 2},
    HookRow{.cdMax = 8, .damage = 320, .draws = 2},
    HookRow{.cdMax = 5, .damage = 700, .draws = 1},
};

constexpr float kRange = 10;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr float kStartCooldown = 1;
constexpr float kLaneWidth = 1;
constexpr float kStunSeconds = 2;
/// The hook is home when it is this much closer than its catch radius plus half a unit.
constexpr float kHomeMargin = 0.5f;

constexpr const char* kText = "射出一个影刃,击中造成1秒眩晕,{}物理伤害, 并将其带回身边(也能勾中队友)\r\n冷却:{}秒";

const SkillClassRegistration kClass{"Skill_GouZi", [] { return std::make_unique<Skill_GouZi>(); }};

bool isBuilding(const HeroBase& unit)
{
    return unit.heroType == HeroType::建筑 || unit.isBuild;
}

// The row is dereferenced without a check, so `level` must have an entry in `kHookRows`; the three
// info methods pass 1, 2 and 3.
std::string hookText(int level)
{
    const HookRow* row = levelRow(kHookRows, level);
    return SkillBase::InfoAutoColor(fmt::format(fmt::runtime(kText), row->damage, static_cast<int>(row->cdMax)));
}

glm::vec2 planar(const GameObject& object)
{
    const glm::vec3 at = object.transform().position();
    return {at.x, at.y};
}

} // namespace

Skill_GouZi::Skill_GouZi()
{
    SkillName = "钩子";
    skillDemageType = DemageType::物理;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kRange;
    SkillShowTime = kShowTime;
}

void Skill_GouZi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_GouZi::InitSkillLV()
{
    子弹存活距离 = kRange;
    const HookRow* row = levelRow(kHookRows, skillLv);
    if (row) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
    }
    // This extra draw has to come before `cdCur` is assigned below: the start value of 1 replaces
    // whatever the draw leaves there, and the last draw then works from that 1.
    if (row && row->draws > 1)
        RondomCurCD();
    cdCur = kStartCooldown;
    RondomCurCD();
}

bool Skill_GouZi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    // The cooldown is spent only when a lane is found. With every lane blocked nothing is launched
    // and `cdCur` stays as it was, though the method still returns true.
    if (GameObject* chosen = firstFreeLane(*caster)) {
        cdCur = cdMax;
        launch<SO_GouZi>(子弹, caster->transform().position() + fightContext().offset, *this, caster,
                         chosen->transform().position());
    }
    logInfo("发射End");
    return true;
}

// Blockers are the living allies and the enemies that can be fired at. Say A has 50 hp and B has
// 80, both in range: A is tested first, and if someone stands in its lane, A joins the blockers
// again and B is tried. Returns nullptr when no candidate has a clear lane.
GameObject* Skill_GouZi::firstFreeLane(GameObject& caster) const
{
    std::vector<GameObject*> blockers = teamManager->getLiveMyTeamtList(&caster).value_or(std::vector<GameObject*>{});
    for (GameObject* enemy : teamManager->getCanFireOppoList(caster))
        blockers.push_back(enemy);
    // The caster stands at the start of the lane and would block it.
    std::erase(blockers, &caster);
    for (GameObject* candidate : teamManager->getOppoListOrderHp(caster, SortOrder::Ascending)) {
        if (!Common::比较距离(&caster, candidate, rang))
            continue;
        // A candidate must not count as an obstacle in its own lane.
        std::erase(blockers, candidate);
        logInfo("name: {}  hp: {}", candidate->name(), teamManager->GetHeroBase(candidate)->Hp);
        if (!D2GraphicsChecker::AreGameObjectsInRectangle(planar(caster), planar(*candidate), kLaneWidth, blockers))
            return candidate;
        // Once rejected, the candidate can stand in the way of the next one, so it goes back on
        // the list.
        blockers.push_back(candidate);
    }
    return nullptr;
}

std::string Skill_GouZi::InfoLV1()
{
    return hookText(1);
}

std::string Skill_GouZi::InfoLV2()
{
    return hookText(2);
}

std::string Skill_GouZi::InfoLV3()
{
    return hookText(3);
}

void SO_GouZi::Setup(Skill_GouZi& manage, Ref<GameObject> caster, glm::vec3 aim)
{
    SkillObject::Setup(manage, caster, nullptr);
    tarePos = aim;
    start_position = caster->transform().position();
}

// The heading is worked out once, from the place stored at launch, so an enemy that walks off is
// not followed. The aim gets the same offset as the launch point, which keeps the flight parallel
// to the line from caster to target.
void SO_GouZi::onStart()
{
    const glm::vec3 aim = tarePos + fightContext().offset;
    transform().setRotation(headingDegrees(aim - position()));
    vector3 = headingTowards(position(), aim);
}

void SO_GouZi::onFrame()
{
    const auto* skill = dynamic_cast<const Skill_GouZi*>(skillManage.get());
    HeroBase* holder = casterUnit();
    phaseTime += HeroBase::frameTime();
    // Each way is limited to the time the hook needs for its range, so a hook with no line to fly ends too.
    const bool tooLong = !skill || phaseTime >= flightSeconds(skill->子弹存活距离, speed);
    // `is勾到人` stays true when the caught object disappears, so an empty `勾中Obj` means a lost catch
    // here and not a hook that is still empty.
    const bool caughtGone = is勾到人 && !勾中Obj;
    // The order matters: a missing skill makes `tooLong` true, so the last test never dereferences
    // a null `skill`. That test also ends a hook dragged out of range of its launch point.
    if (!holder || tooLong || caughtGone || !Common::比较距离(position(), start_position, skill->子弹存活距离)) {
        finish();
        return;
    }
    if (is勾到人)
        back(*holder);
    else
        outward(*skill, *holder);
}

// Moves first, then checks contact at the new position. Allies are looked at before opponents, and
// the holder is skipped because the hook starts beside it. The opponent loop stops after its first
// contact, so one enemy at most is hurt in a frame.
void SO_GouZi::outward(const Skill_GouZi& skill, HeroBase& holder)
{
    transform().translate(vector3 * HeroBase::frameTime() * speed);
    const auto allies = teamManager->getLiveMyTeamtList(obj.get()).value_or(std::vector<GameObject*>{});
    for (GameObject* ally : allies) {
        HeroBase* unit = teamManager->GetHeroBase(ally);
        if (!unit || unit == &holder || !Common::比较距离(position(), unit->position(), maxRange))
            continue;
        if (isBuilding(*unit)) {
            finish();
            continue;
        }
        catchUnit(*unit);
    }
    for (GameObject* victim : opponents()) {
        HeroBase* unit = teamManager->GetHeroBase(victim);
        if (!unit || !Common::比较距离(position(), unit->position(), maxRange))
            continue;
        logInfo("命中!!1");
        if (!isBuilding(*unit))
            catchUnit(*unit);
        unit->BeAttack(obj, skill.伤害量, DemageType::物理, DemageShow朝向::反向攻击者, false);
        unit->AddBuff(BuffBase::Create_Stun(obj, kStunSeconds));
        if (isBuilding(*unit))
            finish();
        break;
    }
}

void SO_GouZi::catchUnit(HeroBase& unit)
{
    // A unit caught before in this frame is let go: only the last one is pulled.
    if (HeroBase* earlier = 勾中Obj ? HeroBase::carriedUnit(勾中Obj.get()) : nullptr; earlier && earlier != &unit)
        held.release(*earlier);
    is勾到人 = true;
    // The way back gets a time limit of its own. At speed 6 a range of 10 takes about 1.67
    // seconds, so a catch made after 1.5 seconds would otherwise time out almost at once.
    phaseTime = 0;
    勾中Obj = unit.object();
    held.hold(unit, UnitHold::kChannel);
}

// The heading is renewed every frame because the holder may walk. Home is 0.5 + 0.5 = 1 unit from
// the holder, tested before the step and again after it, so a hook that arrives with this step
// ends in the same frame.
void SO_GouZi::back(HeroBase& holder)
{
    const float home = maxRange + kHomeMargin;
    const glm::vec3 offset = fightContext().offset;
    if (Common::比较距离(position(), holder.position(), home))
        finish();
    const glm::vec3 aim = holder.position() + offset;
    transform().setRotation(headingDegrees(aim - position()));
    vector3 = headingTowards(position(), aim);
    transform().translate(vector3 * HeroBase::frameTime() * speed);
    // The hook flies at the fight offset from the ground position, so the offset is taken off
    // again before the caught unit is placed.
    if (HeroBase* caught = HeroBase::carriedUnit(勾中Obj.get()); caught && !isBuilding(*caught))
        caught->setPosition(position() - offset);
    if (Common::比较距离(position(), holder.position(), home))
        finish();
}

void SO_GouZi::finish()
{
    held.releaseAll();
    End();
}

// Covers a hook destroyed without passing through `finish`, whose catch would otherwise keep its
// flag.
void SO_GouZi::onDestroy()
{
    held.releaseAll();
}

} // namespace zorvak
