/*
 * Turns the caster into a half-clear ghost with its physical resistance held for a few seconds.
 * One cast starts a timed stealth, a resistance buff and two animations that follow the caster;
 * nothing here ticks or cleans up afterwards, as each of them is given its own duration. The level
 * texts live in a free function so that another card can show them too.
 */
#include "game/skills/support/skill_you_hun_xing_tai.h"

#include "game/skills/support/stealth.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

constexpr float kStartCooldown = 2;
constexpr float kGhostAlpha = 0.5f;
constexpr int kHeldResist = 100;
constexpr glm::vec3 kFormOffset{0.08f, 1.45f, 1};
constexpr glm::vec3 kRingOffset{0.7f, 0.5f, 0};

void solidAgain(HeroBase& holder)
{
    holder.look().setSkeletonAlpha(1);
}

} // namespace

// Any level other than 1 or 2 gets the text of level 3, so there is always a text to show.
std::string ghostFormInfo(int level)
{
    switch (level) {
    case 1:
        return SkillBase::InfoAutoColor("切换幽魂状态3秒,物理抗性70%,受到技能伤害增加,700码范围减速敌人(20%)");
    case 2:
        return SkillBase::InfoAutoColor("切换幽魂状态3.5秒,物理抗性80%,受到技能伤害增加,700码范围减速敌人(25%)");
    default:
        return SkillBase::InfoAutoColor("切换幽魂状态4秒,物理抗性90%,受到技能伤害增加,700码范围减速敌人(30%)");
    }
}

Skill_YouHunXingTai::Skill_YouHunXingTai()
{
    skillDemageType = DemageType::魔法;
    SkillName = "幽魂形态";
    cdMax = 10;
    cdCur = 5;
    rang = 6;
    SkillShowTime = 0.8f;
}

void Skill_YouHunXingTai::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_YouHunXingTai::InitSkillLV()
{
    // Replaces the 5 of the constructor: the first cast comes up from the same 2 at every level.
    cdCur = kStartCooldown;
    RondomCurCD();
}

std::string Skill_YouHunXingTai::InfoLV1()
{
    return ghostFormInfo(1);
}

std::string Skill_YouHunXingTai::InfoLV2()
{
    return ghostFormInfo(2);
}

std::string Skill_YouHunXingTai::InfoLV3()
{
    return ghostFormInfo(3);
}

bool Skill_YouHunXingTai::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    HeroBase& holder = *heroBase;
    holder.look().setSkeletonAlpha(kGhostAlpha);
    // The stealth, the buff and both animations take the same 持续时间, so that the ghost look, the
    // resistance and the pictures run out together. Give a new part of the form this value too.
    timedStealth(holder, 持续时间, solidAgain);
    holder.AddBuff(BuffBase::Create_HoldPhy(obj, 持续时间, kHeldResist));
    GameObject& self = holder.object();
    fightShow().follower(形态动画, self, holder.position() + kFormOffset, 0, 持续时间);
    fightShow().follower(范围动画, self, holder.position() + kRingOffset, 0, 持续时间);
    return true;
}

} // namespace zorvak
