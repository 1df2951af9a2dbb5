/*
 * Heals the holder, moves it to a weak enemy and starts a storm around it, all within one useSkill
 * call. The enemy for the blink is searched for separately and need not be the target passed in,
 * which serves the cast check and the storm. The storm's behaviour is added to a fresh effect
 * object and receives its numbers from this card's fields, so Init must have set them before the
 * first cast.
 */
#include "game/skills/fusion/skill_rh_xuan_fz_chuan_s.h"

#include "engine/scene/world.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/so_xuan_feng_zhan.h"
#include "game/skills/support/stealth.h"
#include "game/skills/teleport/blink.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"

namespace zorvak {
namespace {

constexpr int kHeal = 100;
constexpr glm::vec3 kStormOffset{0, 0.4f, 0};

} // namespace

// Name, damage type, range and hit radius are set here and not again in Init, which covers
// duration, damage and cooldown only.
void Skill_RH_XuanFZ_ChuanS::onCreate()
{
    SkillLog("旋风斩 Init");
    SkillName = "融合_旋风斩传送";
    skillDemageType = DemageType::物理;
    cdMax = 10;
    cdCur = 0;
    rang = 2;
    SkillShowTime = 0;
    命中范围 = 3;
}

void Skill_RH_XuanFZ_ChuanS::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    技能持续时间 = 5;
    // Replaces the field's default of 100. Over the 5 seconds set above, this comes to a nominal
    // 180 * 5 = 900 damage.
    每秒伤害 = 180;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

std::string Skill_RH_XuanFZ_ChuanS::InfoLV1()
{
    return InfoAutoColor("传送到敌人身边, 舞起具有巨大伤害的剑刃旋风(持续5秒)，对周围的敌方单位造成180物理伤害/"
                         "每秒。技能过程免疫晕眩\r\n冷却:10秒");
}

std::string Skill_RH_XuanFZ_ChuanS::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_XuanFZ_ChuanS::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_XuanFZ_ChuanS::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    HeroBase& holder = *heroBase;
    GameObject* weakest = Common::索敌之最少血(holder.object(), holder, rang);
    raiseHpUncapped(holder, kHeal);
    // With no enemy found within rang the blink is skipped, but the heal stands and the storm
    // starts where the holder is.
    if (weakest)
        blinkThrough(holder, weakest->transform().position(), {.departure = 传送走, .arrival = 传送来});
    // The position is read after the blink, so the storm appears where the holder arrives, raised
    // by 0.4. If no object is created, the cast still counts as done.
    Ref<GameObject> storm = world().instantiate(攻击特效, holder.position() + kStormOffset);
    if (storm)
        storm->add<SO_XuanFengZhan>().Setup(*this,
                                            {.seconds = 技能持续时间,
                                             .perSecond = 每秒伤害,
                                             .radius = 命中范围,
                                             .type = skillDemageType,
                                             .hitEffect = 击中特效},
                                            caster, target);
    return true;
}

} // namespace zorvak
