/*
 * Runs one blade storm, from its spin round the caster to its end or, in the super form, a throw
 * at a weak enemy. Setup must come first, since it stores the caster and makes it immune to stun.
 * onFrame then calls either spin or fly according to skillMode; spin cuts on a fixed beat, and
 * endSpin chooses between End and the throw. release and End can be reached by several routes, and
 * a flag in each makes repeated calls harmless.
 */
#include "game/skills/support/so_xuan_feng_zhan.h"

#include "game/core/state/constant.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"
#include "platform/random.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {
namespace {

constexpr float kTickSeconds = 0.5f;
constexpr float kSuperSearch = 5;
constexpr float kFlightSpeed = 6;
constexpr float kScatter = 0.5f;
constexpr float kHitEffectSeconds = 1;
constexpr std::string_view kThrown = "投掷";

glm::vec3 scatter()
{
    return {rng().range(-kScatter, kScatter), rng().range(-kScatter, kScatter), rng().range(-kScatter, kScatter)};
}

} // namespace

void SO_XuanFengZhan::Setup(SkillBase& skill, const StormValues& values, Ref<GameObject> caster, Ref<GameObject> target)
{
    logInfo("SO_XuanFengZhan Setup");
    manage = skill;
    values_ = values;
    obj = std::move(caster);
    tareObj = std::move(target);
    teamManager = skill.teamManager;
    startTime = HeroBase::now();
    userHeroBase = skill.heroBase;
    if (HeroBase* user = userHeroBase.get()) {
        user->is晕眩免疫 = true;
        user->allow逃跑 = false;
    }
}

void SO_XuanFengZhan::onFrame()
{
    HeroBase* caster = userHeroBase.get();
    // Without a caster there is no place to spin round and nobody to deal the damage, so the storm
    // ends before either step.
    if (!caster || !obj) {
        End();
        return;
    }
    // A fallen caster ends the storm, which goes at the end of the frame: this frame's step still runs.
    if (!caster->isLive)
        End();
    if (skillMode == kThrown)
        fly();
    else
        spin(*caster);
}

void SO_XuanFengZhan::spin(HeroBase& caster)
{
    object().transform().setPosition(caster.position() + values_.spinOffset);
    if (HeroBase::now() - startTime > values_.seconds)
        endSpin(caster);
    // The frame that ends the spin still ticks: a storm of six seconds cuts twelve times, not eleven.
    timeSinceLastCollisionCheck += HeroBase::frameTime();
    if (timeSinceLastCollisionCheck >= kTickSeconds) {
        PerformCollisionCheck();
        // Subtracting instead of resetting keeps the beat even: a check made at 0.52 carries 0.02
        // over to the next. A frame makes one check at most, so after a long frame the rest is
        // caught up in the following ones.
        timeSinceLastCollisionCheck -= kTickSeconds;
    }
}

void SO_XuanFengZhan::endSpin(HeroBase& caster)
{
    // Immunity goes and fleeing is allowed again before the throw is decided, so the caster is
    // already free while the storm flies.
    release();
    caster.allow逃跑 = true;
    if (!values_.flies || !teamManager) {
        End();
        return;
    }
    std::vector<GameObject*> near = teamManager->getOppoListByRang(caster.object(), kSuperSearch);
    GameObject* weakest = teamManager->GetLowestHPObj(&near);
    if (!weakest) {
        End();
        return;
    }
    // Worked out once: the storm flies straight on and does not follow the enemy if it moves.
    direction = headingTowards(object().transform().position(), weakest->transform().position() + Constant::offset);
    skillMode = kThrown;
}

void SO_XuanFengZhan::fly()
{
    子弹timer += HeroBase::frameTime();
    if (子弹timer >= static_cast<float>(子弹持续时间)) {
        End();
        return;
    }
    object().transform().translate(direction * kFlightSpeed * HeroBase::frameTime());
    if (!teamManager)
        return;
    for (GameObject* enemy : teamManager->getCanFireOppoList(*obj)) {
        HeroBase* unit = teamManager->GetHeroBase(enemy);
        const bool struck = std::any_of(bindHeroList.begin(), bindHeroList.end(),
                                        [&](const Ref<GameObject>& hit) { return hit.get() == enemy; });
        if (!unit || !unit->isLive || struck || !Common::比较距离(enemy, &object(), values_.radius))
            continue;
        // The throw deals the full perSecond in one blow, 90 at level 1, against 45 for a cut of
        // the spin. bindHeroList limits it to one blow for each enemy; cuts of the spin are not
        // listed, so an enemy hit by them can still be struck here.
        unit->BeAttack(obj, values_.perSecond, values_.type, DemageShow朝向::反向攻击者, false);
        bindHeroList.emplace_back(enemy);
    }
}

void SO_XuanFengZhan::PerformCollisionCheck()
{
    if (!teamManager || !obj)
        return;
    const TeamMap* opponents = teamManager->GetOpponentTeam(*obj);
    if (!opponents)
        return;
    // Gathered first and hit afterwards, so that a blow which changes the team's entries cannot
    // upset the walk over them. The second loop looks each unit up again, as an earlier blow may
    // have removed it.
    std::vector<Ref<GameObject>> inReach;
    for (const auto& entry : opponents->entries()) {
        HeroBase* unit = entry.object ? teamManager->GetHeroBase(entry.object.get()) : nullptr;
        if (unit && unit->isLive && Common::比较距离(entry.object.get(), &object(), values_.radius))
            inReach.push_back(entry.object);
    }
    for (const Ref<GameObject>& enemy : inReach) {
        HeroBase* unit = enemy ? teamManager->GetHeroBase(enemy.get()) : nullptr;
        if (!unit)
            continue;
        // Made at the body's height, the spark is then held at the unit's feet plus the same scatter.
        const glm::vec3 r = scatter();
        followEffect(values_.hitEffect, *enemy, enemy->transform().position() + Constant::offset + r, r,
                     kHitEffectSeconds);
        // Half the rate because there are two checks a second; whole-number division drops the
        // half of an odd value, so 101 cuts for 50.
        unit->BeAttack(obj, values_.perSecond / 2, values_.type, DemageShow朝向::反向攻击者, false);
    }
}

// Called when the spin ends, from End and on destruction. The flag lets only the first call clear
// the immunity, so a storm still flying or being destroyed later does not take away immunity that
// the caster has gained since.
void SO_XuanFengZhan::release()
{
    if (released_)
        return;
    released_ = true;
    if (HeroBase* user = userHeroBase.get())
        user->is晕眩免疫 = false;
}

void SO_XuanFengZhan::End()
{
    if (ended_)
        return;
    ended_ = true;
    logInfo("旋风斩 End");
    release();
    SkillBase* skill = manage.get();
    HeroBase* user = userHeroBase.get();
    // The skill put the skin on and has to take it off; this is skipped if the skill or the caster
    // is already gone.
    if (skill && user && !values_.skin.empty())
        skill->RemoveSkin(values_.skin, *user);
    object().destroy();
}

void SO_XuanFengZhan::onDestroy()
{
    release();
}

} // namespace zorvak
