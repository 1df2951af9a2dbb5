/*
 * Stuns an enemy, throws it behind the holder and holds the holder until the flight ends. useSkill
 * stores the target in tareObj, which both Fire and SkillEnd read. Fire puts a BezierProjectile2
 * on the thrown unit, and that flight calls SkillEnd when it lands or is destroyed. SkillEnd also
 * runs when the skill itself is destroyed, so it has to cope with a missing holder, team or
 * target.
 */
#include "game/skills/movement/back_throw.h"

#include "game/skills/common/skill_effects.h"
#include "game/skills/movement/movement_drivers.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr float kStunSeconds = 2;
constexpr float kThrowAngle = 45;
constexpr float kThrowHeight = 1;
constexpr float kThrowSpeed = 7;
constexpr std::string_view kDashName = "巨力冲刺";

} // namespace

Skill_BeiShuai::Skill_BeiShuai()
{
    SkillName = "背摔";
    skillDemageType = DemageType::物理;
    cdMax = 12;
    cdCur = 6;
    rang = 2;
    SkillShowTime = 0.5f;
}

void Skill_BeiShuai::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

// Shortens the constructor's cooldown from 12 to 10 and its start from 6 to 5. The stun made here
// is a template that Fire clones for each throw.
void Skill_BeiShuai::InitSkillLV()
{
    cdMax = 10;
    cdCur = 5;
    子弹附带debuff = {BuffBase::Create_Stun(obj, kStunSeconds)};
    RondomCurCD();
}

std::string Skill_BeiShuai::InfoLV1()
{
    return InfoAutoColor("背摔");
}

bool Skill_BeiShuai::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    tareObj = target;
    Fire();
    // The cooldown starts and the dash is made ready even if Fire stopped early, for example at a
    // unit that is stunned but cannot be thrown.
    cdCur = cdMax;
    if (heroBase) {
        for (const Ref<SkillBase>& skill : heroBase->skillList) {
            if (SkillBase* present = skill.get(); present && present->SkillName == kDashName) {
                present->cdCur = 0;
                // Only the first skill of that name is made ready.
                break;
            }
        }
    }
    return true;
}

void Skill_BeiShuai::Fire()
{
    logInfo("背摔 Fire");
    HeroBase* thrown = teamManager ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
    if (!heroBase || !thrown)
        return;
    for (const auto& buff : 子弹附带debuff) {
        logInfo("buff~~");
        thrown->AddBuff(buff->Clone());
    }
    // Checked after the buffs, so an immovable unit is still stunned, but before the hold, so the
    // holder is not left waiting for a flight that never starts.
    if (staysPut(*thrown))
        return;
    hold_.hold(*heroBase, UnitHold::kChannel);
    const glm::vec3 p = heroBase->position();
    const glm::vec3 t = thrown->position();
    // A unit thrown before may still carry the component. It is reused, which lets Launch notice a
    // flight in progress.
    BezierProjectile2* flight = tareObj->get<BezierProjectile2>();
    if (!flight)
        flight = &tareObj->add<BezierProjectile2>();
    // The path runs from the thrown unit through the thrower and beyond. With the thrower at x 0
    // and the enemy at x 2, the landing point is 2 + (0 - 2) * 1.7 = -1.4.
    flight->Launch(*this, obj, t + (p - t) * kThrowBeyond, kThrowAngle, kThrowHeight, kThrowSpeed);
}

void Skill_BeiShuai::SkillEnd()
{
    hold_.releaseAll();
    if (heroBase && obj)
        heroBase->isSpellChannel = false;
    if (teamManager && tareObj) {
        if (HeroBase* thrown = teamManager->GetHeroBase(tareObj.get()))
            thrown->isSpellChannel = false;
    }
}

void BezierProjectile2::Launch(Skill_BeiShuai& skill, Ref<GameObject> start, glm::vec3 targetPoint, float angle,
                               float heightMult, float projectileSpeed)
{
    // A second throw of a unit in the air ends the first one, so that its thrower is let go.
    if (flight.isLaunched) {
        // A repeat by the same skill must not end here: Fire has just taken the hold for the new
        // throw, and SkillEnd would release it again.
        if (Skill_BeiShuai* earlier = skillManage.get(); earlier && earlier != &skill)
            earlier->SkillEnd();
    }
    skillManage = skill;
    flight.Launch(object(), std::move(start), targetPoint, angle, heightMult, projectileSpeed);
}

void BezierProjectile2::onFrame()
{
    flight.step(object(), [this] { OnHitTarget(); });
}

void BezierProjectile2::OnHitTarget()
{
    logInfo("Hit target with Bezier!");
    Skill_BeiShuai* skill = skillManage.get();
    // The skill may be gone before the landing, and then there is nobody to release.
    if (!skill) {
        logInfo("OnHitTarget   -------------- skillManage null");
        return;
    }
    skill->SkillEnd();
}

void BezierProjectile2::onDestroy()
{
    // After a normal landing there is nothing left to end. Only a flight still under way has a
    // thrower waiting for it.
    if (!flight.isLaunched)
        return;
    flight.isLaunched = false;
    if (Skill_BeiShuai* skill = skillManage.get())
        skill->SkillEnd();
}

} // namespace zorvak
