/*
 * Throws a javelin on a fixed line that skewers the enemies it passes. The skill copies range,
 * damage, type and aim offset into a `SkewerCharge`, so the shared `SkewerShot` flies without
 * reading the skill again. The heading is set once at the start; after that each frame moves the
 * shot, tests its range, gathers the living enemies in reach that it has not yet struck, and
 * skewers them. Struck units stay held until `finish` or destruction releases them all together.
 */
#include "game/skills/projectile/javelin.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <array>

namespace zorvak {
namespace {

struct JavelinRow {
    float cdMax;
    int damage;
};

constexpr std::array kJavelinRows{
    JavelinRow{.cdMax = 14, .damage = 120},
    JavelinRow{.cdMax = 12, .damage = 240},
    JavelinRow{.cdMax = 6, .damage = 360},
};

constexpr float kCastRange = 4;
constexpr float kFlightRange = 8;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr float kStartCooldown = 1;
constexpr float kStunSeconds = 2;
constexpr float kCarrySeconds = 1;

const SkillClassRegistration kClass{"Skill_ChuanChuanXiang", [] { return std::make_unique<Skill_ChuanChuanXiang>(); }};

} // namespace

Skill_ChuanChuanXiang::Skill_ChuanChuanXiang()
{
    SkillName = "串串香";
    skillDemageType = DemageType::魔法;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kCastRange;
    SkillShowTime = kShowTime;
}

// The two ranges differ on purpose of play: a target is accepted within 4 units, while the javelin
// flies 8 and so carries on past it to others behind.
void Skill_ChuanChuanXiang::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    rang = kCastRange;
    子弹存活距离 = kFlightRange;
}

void Skill_ChuanChuanXiang::InitSkillLV()
{
    // A level without a row leaves the cooldown and damage as they were; the start cooldown is set
    // either way.
    if (const JavelinRow* row = levelRow(kJavelinRows, skillLv)) {
        cdMax = row->cdMax;
        伤害量 = row->damage;
    }
    cdCur = kStartCooldown;
    RondomCurCD();
}

bool Skill_ChuanChuanXiang::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    launch<SO_ChuanChuanXiang>(子弹, caster->transform().position() + fightContext().offset, *this, caster, target);
    return true;
}

std::string Skill_ChuanChuanXiang::InfoLV1()
{
    return InfoAutoColor("技能:射出一个短剑,将敌人击退造成120物理伤害,冷却:14秒");
}

std::string Skill_ChuanChuanXiang::InfoLV2()
{
    return InfoAutoColor("技能:射出一个短剑,将敌人击退造成240物理伤害,冷却:12秒");
}

std::string Skill_ChuanChuanXiang::InfoLV3()
{
    return InfoAutoColor("技能:射出一个短剑,将敌人击退造成360物理伤害, 冷却6秒");
}

void SO_ChuanChuanXiang::Setup(Skill_ChuanChuanXiang& manage, Ref<GameObject> caster, Ref<GameObject> target)
{
    throwWith(manage, std::move(caster), std::move(target),
              {.range = manage.子弹存活距离,
               .damage = manage.伤害量,
               .type = manage.skillDemageType,
               .aimOffset = fightContext().offset});
}

// The range is measured from where the caster stands at the throw, not from the shot's own offset
// position; without a caster the shot's position serves. The charge has to be stored here, before
// the first frame reads its range.
void SkewerShot::throwWith(SkillBase& skill, Ref<GameObject> caster, Ref<GameObject> target, SkewerCharge charge)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster ? caster->name() : std::string());
    logInfo("tareObj{}", target ? target->name() : std::string());
    SkillObject::Setup(skill, caster, std::move(target));
    charge_ = charge;
    start_position = caster ? caster->transform().position() : position();
}

void SkewerShot::onStart()
{
    // Without a target `vector3` stays zero and the shot hovers where it was launched. It can
    // still skewer units that come within reach, until the time limit ends it: 8 units at speed 5
    // make 1.6 seconds.
    if (!tareObj) {
        logInfo("tareObj null");
        return;
    }
    const glm::vec3 aim = tareObj->transform().position() + charge_.aimOffset;
    transform().setRotation(headingDegrees(aim - position()));
    vector3 = headingTowards(position(), aim);
}

void SkewerShot::onFrame()
{
    timer += HeroBase::frameTime();
    // The step comes before the range test, so the frame that carries the shot out of range ends
    // it without striking anyone there.
    transform().translate(vector3 * HeroBase::frameTime() * speed);
    // However it ends, the throw lets its catch go.
    if (!obj || !teamManager ||
        hasFlownItsRange(timer, position(), start_position, charge_.range, speed, RangeTest::Spatial)) {
        finish();
        return;
    }
    const TeamMap* opponents = teamManager->GetOpponentTeam(*obj);
    if (!opponents)
        return;
    // Targets are collected first and struck afterwards, so buffs and damage are not applied while
    // `forEach` is still walking the team's map. Each one is then looked up again, and an object
    // that no longer has a unit is passed over.
    std::vector<GameObject*> passing;
    opponents->forEach([&](GameObject& object, HeroBase& unit) {
        if (unit.isLive && !bindHeroList.contains(object) && glm::length(unit.position() - position()) <= maxRange)
            passing.push_back(&object);
    });
    for (GameObject* object : passing)
        if (HeroBase* unit = teamManager->GetHeroBase(object)) {
            // A unit stays in reach for several frames; listing it before the strike keeps it to
            // one hit per throw.
            bindHeroList.add(*object);
            skewer(*unit);
            // `firstStruck` runs once per throw, after the first unit has been skewered, and gets
            // the shot's position rather than the unit's.
            if (!struckOne_) {
                struckOne_ = true;
                firstStruck(position());
            }
        }
}

// Holds the unit, then breaks its channelling, so a spell being charged is interrupted. The push
// uses the throw's own heading and speed: 1 second at speed 5 is 5 units, which keeps the unit
// moving along with the shot. The stun of 2 seconds outlasts the push.
void SkewerShot::skewer(HeroBase& unit)
{
    held.hold(unit, UnitHold::kStatic);
    unit.isSpellChannel = false;
    unit.AddBuff(BuffBase::Create_Stun(obj, kStunSeconds));
    unit.AddBuff(BuffBase::Create_PosControl(obj, kCarrySeconds, vector3, speed));
    unit.BeAttack(obj, charge_.damage, charge_.type, DemageShow朝向::反向攻击者, false);
}

void SkewerShot::finish()
{
    held.releaseAll();
    End();
}

// Without this, units held by a shot that is destroyed in mid-flight would keep their static flag.
void SkewerShot::onDestroy()
{
    held.releaseAll();
}

} // namespace zorvak
