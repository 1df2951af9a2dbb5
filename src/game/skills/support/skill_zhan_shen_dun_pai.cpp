/*
 * Throws three shields in a fan, each of which drags the enemies it touches along and hurts them
 * when it stops. The skill only works out the aim points and launches; every shield copies what it
 * needs in Setup, turns to its heading in onStart, and moves, sweeps and ends itself in onFrame. A
 * touched unit is held through its isStatic flag, so each way a shield can end must pass through
 * release, which clears it.
 */
#include "game/skills/support/skill_zhan_shen_dun_pai.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvak {
namespace {

struct ShieldThrowLevel {
    int 伤害;
    float 子弹移动速度;
    float cdMax;
    float cdCur;
};

constexpr std::array<ShieldThrowLevel, 3> kLevels{{
    {.伤害 = 100, .子弹移动速度 = 5, .cdMax = 10, .cdCur = 7.5f},
    {.伤害 = 200, .子弹移动速度 = 7, .cdMax = 10, .cdCur = 5},
    {.伤害 = 600, .子弹移动速度 = 9, .cdMax = 6, .cdCur = 1.5f},
}};

// Degrees to either side of the middle shield.
constexpr float kFan = 30;
// Distance in units, not seconds: at the speed 5 of level 1 a shield flies for about 0.6 seconds.
constexpr float kFlight = 3;

} // namespace

Skill_ZhanShenDunPai::Skill_ZhanShenDunPai()
{
    SkillName = "战神盾牌";
    TargetDamage = 100;
    cdMax = 10;
    cdCur = 2;
    rang = 3;
    SkillShowTime = 0.5f;
}

void Skill_ZhanShenDunPai::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_ZhanShenDunPai::InitSkillLV()
{
    if (const ShieldThrowLevel* row = levelRow(kLevels, skillLv)) {
        伤害 = row->伤害;
        子弹移动速度 = row->子弹移动速度;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_ZhanShenDunPai::InfoLV1()
{
    return InfoAutoColor("召唤3个盾牌,将敌人推开, 造成120物理伤害\r\n冷却:10秒");
}

std::string Skill_ZhanShenDunPai::InfoLV2()
{
    return InfoAutoColor("召唤3个盾牌,将敌人推开, 造成250物理伤害\r\n冷却:8秒");
}

std::string Skill_ZhanShenDunPai::InfoLV3()
{
    return InfoAutoColor("召唤3个盾牌,将敌人推开, 造成500物理伤害\r\n冷却:6秒");
}

bool Skill_ZhanShenDunPai::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    if (子弹.empty())
        SkillLog("神盾抗拒 -  bullet nil");
    // Set before the prefab name is tested: a cast with an empty 子弹 still costs the cooldown and
    // counts as made, but throws nothing.
    cdCur = cdMax;
    const glm::vec3 from = heroBase->position();
    // The target gives only the direction; the distance is rang. With the caster at (0, 0) and a
    // target at (10, 0), aim is (3, 0) and the outer shields head for about (2.6, 1.5) and (2.6,
    // -1.5).
    const glm::vec3 aim = from + headingTowards(from, target->transform().position()) * rang;
    if (子弹.empty())
        return true;
    for (const glm::vec3 point : {aim, Common::绕点旋转(from, aim, kFan), Common::绕点旋转(from, aim, -kFan)})
        launch<SO_ZhanShenDunPai>(子弹, from, *this, caster, point);
    return true;
}

// Must run before onStart, which reads tarePos and start_position. Speed, damage and type are
// copied, so the shield needs nothing from the skill once it flies.
void SO_ZhanShenDunPai::Setup(Skill_ZhanShenDunPai& manage, Ref<GameObject> caster, glm::vec3 aim)
{
    obj = std::move(caster);
    tarePos = aim;
    speed_ = manage.子弹移动速度;
    damage_ = manage.伤害;
    type_ = manage.skillDemageType;
    if (obj) {
        logInfo("obj{}", obj->name());
        start_position = obj->transform().position();
    }
    logInfo("tarePos({}, {}, {})", aim.x, aim.y, aim.z);
}

void SO_ZhanShenDunPai::onStart()
{
    object().transform().setRotation(std::atan2(tarePos.y - start_position.y, tarePos.x - start_position.x) * 180 /
                                     std::numbers::pi_v<float>);
    direction = headingTowards(object().transform().position(), tarePos);
}

void SO_ZhanShenDunPai::onFrame()
{
    const glm::vec3 step = direction * speed_ * HeroBase::frameTime();
    object().transform().translate(step);
    // A shield with no heading would never fly its distance: it stops when its flight would have.
    const bool done = glm::length(object().transform().position() - start_position) > kFlight;
    // Looked up anew each frame because the caster may vanish in mid-flight. The shield then ends
    // as well, but frees its units without damage, as there is nobody left to deal it.
    HeroBase* caster = HeroBase::carriedUnit(obj.get());
    if (done || !caster || !caster->teamManager || speed_ <= 0 || direction == glm::vec3{0, 0, 0}) {
        logInfo("盾牌结束");
        release(caster != nullptr);
        object().destroy();
        return;
    }
    const TeamMap* opponents = caster->teamManager->GetOpponentTeam(*obj);
    if (!opponents)
        return;
    for (const TeamMap::Entry& entry : opponents->entries()) {
        HeroBase* unit = entry.unit.get();
        if (!unit || !unit->isLive || glm::length(unit->position() - object().transform().position()) > maxRange)
            continue;
        const glm::vec3 was = unit->position();
        if (unit->heroType != HeroType::建筑 && !unit->isBuild) {
            // The unit moves by the very step the shield made, which keeps it in reach from frame
            // to frame. A step into a wall is taken back; buildings are not moved at all, yet are
            // still held and hurt.
            unit->setPosition(was + step);
            if (Common::IsCollidingWithWall(unit->object()))
                unit->setPosition(was);
        }
        // Each unit is listed once however many frames it is touched, so release hurts it once.
        const bool held = std::any_of(bindHeroList.begin(), bindHeroList.end(),
                                      [&](const Ref<HeroBase>& hit) { return hit.get() == unit; });
        if (!held)
            bindHeroList.emplace_back(unit);
        unit->isStatic = true;
    }
}

void SO_ZhanShenDunPai::release(bool hurt)
{
    if (released_)
        return;
    // Set before the loop, so that a second call does nothing: destroying the shield leads to
    // onDestroy, which calls release again.
    released_ = true;
    for (const Ref<HeroBase>& unit : bindHeroList) {
        HeroBase* held = unit.get();
        if (!held)
            continue;
        logInfo("修改isStatic");
        if (hurt && obj)
            held->BeAttack(obj, damage_, type_, DemageShow朝向::反向攻击者, false);
        held->isStatic = false;
    }
}

void SO_ZhanShenDunPai::onDestroy()
{
    release(false);
}

} // namespace zorvak
