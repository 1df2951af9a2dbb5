/*
 * Sets off the speed boost, stealth and heal, then blinks through the weakest enemy in reach. The
 * cast chooses that enemy once and stores it; the per-frame step makes the follow-up blinks
 * through the same enemy, wherever it has moved. A countdown paces them, while the boost runs out
 * on its own timer in the same step.
 */
#include "game/skills/teleport/skill_rh_chuan_s_re_x.h"

#include "game/skills/support/stealth.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

constexpr int kHeal = 150;
constexpr int kFollowUps = 2;
constexpr float kFirstPause = 1;

} // namespace

Skill_RH_ChuanS_ReX::Skill_RH_ChuanS_ReX()
{
    SkillName = "融合_传送热血";
}

Skill_RH_ChuanS_ReX::~Skill_RH_ChuanS_ReX() = default;

void Skill_RH_ChuanS_ReX::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    if (heroBase)
        boost_.remember(*heroBase);
    InitSkillLV();
}

void Skill_RH_ChuanS_ReX::InitSkillLV()
{
    攻速加成 = 1.6f;
    精灵变大 = 1.5f;
    cdMax = 9;
    cdCur = 4.5f;
    rang = 15;
    RondomCurCD();
}

std::string Skill_RH_ChuanS_ReX::InfoLV1()
{
    return InfoAutoColor("连续在目标周边闪烁3次;同时受到150治疗与3秒隐匿效果; 并且5秒内提高攻速60%\r\n冷却:9秒");
}

std::string Skill_RH_ChuanS_ReX::InfoLV2()
{
    return "融合技能: 无法升级";
}

std::string Skill_RH_ChuanS_ReX::InfoLV3()
{
    return InfoAutoColor("融合技能: 无法升级");
}

bool Skill_RH_ChuanS_ReX::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    HeroBase& holder = *heroBase;
    SkillLog(fmt::format("use ActivateSkill 攻速加成 {} heroBase.attackCD {}", 攻速加成, holder.attackCD));
    boost_.activate(holder, 攻速加成, 精灵变大);
    fadeStealth(holder, SkillShowTime, 隐匿持续时间);
    raiseHpUncapped(holder, kHeal);
    curTareObj = Common::索敌之最少血(holder.object(), holder, rang);
    if (curTareObj)
        blinkThrough(holder, curTareObj->transform().position(), effects);
    // The first follow-up waits kFirstPause, the second 冷却时间: 1 s and then 1.5 s more.
    闪烁点数 = kFollowUps;
    冷却剩余时间 = kFirstPause;
    技能冷却中 = true;
    return true;
}

void Skill_RH_ChuanS_ReX::onFrame()
{
    if (技能冷却中) {
        冷却剩余时间 -= HeroBase::frameTime();
        if (冷却剩余时间 <= 0)
            技能冷却中 = false;
    }
    // The follow-up blinks run whether or not the holder still lives, as long as holder and target are there.
    if (闪烁点数 > 0 && curTareObj && obj && heroBase && !技能冷却中) {
        --闪烁点数;
        // The line is taken afresh from where the holder stands now, so it swaps sides of a still
        // target: with the target at 0 and the holder at 1, it lands at -1.
        blinkThrough(*heroBase, curTareObj->transform().position(), effects);
        技能冷却中 = true;
        冷却剩余时间 = 冷却时间;
    }
    // Kept outside the blink's conditions, so the boost still runs out when the target is gone.
    if (boost_.tick(HeroBase::frameTime(), 持续时间))
        SkillLog("use DeactivateSkill");
}

void Skill_RH_ChuanS_ReX::onDestroy()
{
    // A skill destroyed in mid-boost gets no further tick to end the boost, so it is ended here.
    boost_.deactivate();
}

} // namespace zorvak
