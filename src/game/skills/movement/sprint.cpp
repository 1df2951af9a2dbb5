/*
 * Each useSkill call looks for a hittable unit close to the caster and, if one is found, raises
 * the holder's speeds and starts a routine that puts them back, with isRuning keeping a second
 * sprint from starting in between.
 */
#include "game/skills/movement/sprint.h"

#include "game/skills/common/area_tick.h"
#include "game/skills/common/skill_effects.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

namespace zorvak {

Skill_JiPao::Skill_JiPao()
{
    SkillName = "疾跑";
}

void Skill_JiPao::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
}

bool Skill_JiPao::useSkill(Ref<GameObject> caster, Ref<GameObject> /*target*/)
{
    if (beingRemoved(*this))
        return false;
    if (使用次数 <= 0 || isRuning || !caster || !teamManager || !heroBase)
        return false;
    const auto near = unitsInArea(*teamManager, *caster, caster->transform().position(), kTrigger,
                                  AreaReach::PlanarStrict, AreaWho::CanFire);
    if (!near.empty()) {
        logInfo("===isNeedRun=====");
        开始逃跑();
    }
    // False even when a sprint has just begun, so no caller can take it for a cast.
    return false;
}

void Skill_JiPao::开始逃跑()
{
    isRuning = true;
    --使用次数;
    runner_ = heroBase;
    // Both speeds are saved before they are raised, since restore() writes back these copies: 2
    // becomes 5 for the sprint, then 2 again.
    src_moveSpeed = heroBase->moveSpeed;
    src_animationSpeed = heroBase->look().currentAnimatorSpeed();
    heroBase->moveSpeed = src_moveSpeed * kSpeedFactor;
    heroBase->look().setAnimatorSpeed(src_animationSpeed * kSpeedFactor);
    heroBase->逃跑计算参数();
    startRoutine(ResetMoveSpeedAfterDelay(runner_, kSprintSeconds));
}

Routine Skill_JiPao::ResetMoveSpeedAfterDelay(Ref<HeroBase> unit, float delaySeconds)
{
    co_await wait(delaySeconds);
    if (HeroBase* present = unit.get())
        restore(*present);
    isRuning = false;
}

void Skill_JiPao::restore(HeroBase& unit)
{
    unit.moveSpeed = src_moveSpeed;
    unit.look().setAnimatorSpeed(src_animationSpeed);
    runner_ = nullptr;
}

void Skill_JiPao::onDestroy()
{
    // Destruction in mid-sprint restores the speeds here, without waiting for the routine.
    if (HeroBase* present = runner_.get(); present && isRuning)
        restore(*present);
    isRuning = false;
}

} // namespace zorvak
