/*
 * Runs a timed phase on the caster that ends in a full heal and an area attack, or in nothing if
 * the caster falls first. useSkill starts the two effects, the countdown and the running flag;
 * onFrame checks the caster and counts down each frame while the flag is set. Both endings clear
 * the flag and remove the effects, so a cast bursts at most once.
 */
#include "game/skills/support/skill_feng_huang_chong_sheng.h"

#include "game/skills/common/skill_effects.h"
#include "game/skills/support/skill_you_hun_xing_tai.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

namespace zorvak {
namespace {

constexpr float kStartCooldown = 3;
constexpr float kPhoenixSeconds = 6;
constexpr glm::vec3 kRingOffset{0.76f, -0.5f, 0};
constexpr int kBurstDamage = 200;
constexpr float kStunSeconds = 3;
constexpr float kFlameSeconds = 1;

} // namespace

Skill_FengHuangChongSheng::Skill_FengHuangChongSheng()
{
    skillDemageType = DemageType::魔法;
    SkillName = "凤凰重生";
    cdMax = 30;
    cdCur = 15;
    rang = 6;
    SkillShowTime = 0.8f;
}

void Skill_FengHuangChongSheng::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_FengHuangChongSheng::InitSkillLV()
{
    // Replaces the constructor's 15, and there is no level table here, so the opening cooldown
    // starts from 3 at every level.
    cdCur = kStartCooldown;
    RondomCurCD();
}

std::string Skill_FengHuangChongSheng::InfoLV1()
{
    return ghostFormInfo(1);
}

std::string Skill_FengHuangChongSheng::InfoLV2()
{
    return ghostFormInfo(2);
}

std::string Skill_FengHuangChongSheng::InfoLV3()
{
    return ghostFormInfo(3);
}

bool Skill_FengHuangChongSheng::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // onFrame counts this field down in place, so each cast has to fill it again.
    持续时间 = kPhoenixSeconds;
    GameObject& self = heroBase->object();
    // Clears the effects of an earlier cast before their references are overwritten; otherwise
    // those copies could no longer be removed early.
    endPhoenix();
    凤凰Obj = followEffect(凤凰动画, self, {0, 0, 0}, 持续时间);
    范围动画Obj = followEffect(范围动画, self, kRingOffset, 持续时间);
    使用ing = true;
    return true;
}

// More than a query: when the caster has fallen it also stops the countdown and removes the
// effects.
bool Skill_FengHuangChongSheng::CheckLive()
{
    if (obj && heroBase && heroBase->isLive)
        return true;
    SkillLog("凤凰ing-死亡");
    使用ing = false;
    endPhoenix();
    return false;
}

Routine Skill_FengHuangChongSheng::RestoreAfterDelay(float seconds)
{
    co_await wait(seconds);
    // The holder is looked up after the wait, not before, since it may have changed or gone in the
    // meantime.
    if (HeroBase* holder = heroBase) {
        if (obj) {
            holder->look().setSkeletonAlpha(1);
            holder->IsBeFind = true;
        }
    }
}

// Either reference may be empty, because the followers also remove themselves when their own time
// is up.
void Skill_FengHuangChongSheng::endPhoenix()
{
    if (凤凰Obj)
        凤凰Obj->destroy();
    if (范围动画Obj)
        范围动画Obj->destroy();
}

void Skill_FengHuangChongSheng::onFrame()
{
    // A fallen caster's phoenix stops here: no heal and no burst, even in the countdown's last frame.
    if (!使用ing || !CheckLive())
        return;
    持续时间 -= HeroBase::frameTime();
    logInfo("凤凰持续时间 {}", 持续时间);
    // The burst comes in the first frame that takes the time below zero; exactly 0 still waits one
    // more frame.
    if (持续时间 >= 0)
        return;
    使用ing = false;
    endPhoenix();
    burst(*heroBase);
}

void Skill_FengHuangChongSheng::burst(HeroBase& holder)
{
    // The heal stands before the registry check, so the caster is restored even when there is no
    // teamManager to find enemies with.
    holder.Hp = holder.HpMax;
    holder.UpdateHPBar();
    if (!teamManager)
        return;
    GameObject& self = holder.object();
    // The reach is the skill's own rang, 6 from the constructor. Each enemy with a unit gets a
    // flame, 200 damage and a 3 second stun.
    for (GameObject* enemy : teamManager->getOppoListByRang(self.tag(), self, rang)) {
        HeroBase* unit = teamManager->GetHeroBase(enemy);
        if (!unit)
            continue;
        fightShow().follower(天火动画, *enemy, enemy->transform().position(), 0, kFlameSeconds);
        unit->BeAttack(obj, kBurstDamage, skillDemageType, DemageShow朝向::向上, false);
        unit->AddBuff(BuffBase::Create_Stun(obj, kStunSeconds));
    }
}

} // namespace zorvak
