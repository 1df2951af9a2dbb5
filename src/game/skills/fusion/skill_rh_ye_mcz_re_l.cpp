/*
 * Strengthens the holder once and, on each successful cast, sends it charging at the farthest
 * enemy. The order matters: onCreate sets the base multiples, Init reads the player's super
 * skills, and PassiveInit then uses isSuperSkill to raise the multiple for units along the way. A
 * cast launches an empty object with the driver, whose Setup takes the common charge settings of
 * the card and changes a few before handing them to ChargeDriver.
 */
#include "game/skills/fusion/skill_rh_ye_mcz_re_l.h"

#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/core/records/player_data.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kAttackBonus = 50;
constexpr float kSearch = 999;
constexpr float kTopSpeed = 6;
constexpr float kShoveSeconds = 1;
constexpr float kShoveShare = 0.9f;

} // namespace

Skill_RH_YeMCZ_ReL::Skill_RH_YeMCZ_ReL()
{
    cdMax = 12;
    cdCur = 6;
    rang = 999;
    SkillShowTime = 0.5f;
}

// Replaces the constructor's cooldown of 12 with 10, and the field defaults of 2 and 1.2 with
// multiples of 4 and 3.
void Skill_RH_YeMCZ_ReL::onCreate()
{
    SkillLog("融合_野蛮_热烈 created");
    撞击倍数 = 4;
    沿途倍数 = 3;
    cdMax = 10;
    cdCur = 5;
    RondomCurCD();
}

void Skill_RH_YeMCZ_ReL::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    野蛮冲撞Super1 = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_YeManChongZhuang, 野蛮冲撞Super1);
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_RH_YeMCZ_ReL, isSuperSkill);
}

std::string Skill_RH_YeMCZ_ReL::InfoLV1()
{
    return InfoAutoColor("向远处敌人发起加速冲锋,造成基本伤害的4倍伤害并2秒眩晕(冲锋途中能撞开敌人并造成3倍伤害)"
                         "\r\n被动:增加攻击力50点\r\n冷却:10秒");
}

std::string Skill_RH_YeMCZ_ReL::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_YeMCZ_ReL::InfoLV3()
{
    return fusionLockedInfo();
}

void Skill_RH_YeMCZ_ReL::PassiveInit()
{
    InitHeroArrt();
}

// Adds to the current values rather than setting them, so it must run once per unit: a second call
// would give another 50 attack. With the super skill 沿途倍数 goes from 3 to 4, level with 撞击倍数.
void Skill_RH_YeMCZ_ReL::InitHeroArrt()
{
    if (!heroBase)
        return;
    SkillLog(fmt::format("热烈 damage {}", heroBase->damage));
    heroBase->damage += kAttackBonus;
    SkillLog(fmt::format("热烈2 damage {}", heroBase->damage));
    if (isSuperSkill)
        沿途倍数 += 1;
}

bool Skill_RH_YeMCZ_ReL::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    GameObject* farthest = Common::最远敌人(heroBase->object(), *heroBase, kSearch);
    // The passed target only serves the cast check. If no enemy is found the cast still reports
    // success, though no charge starts.
    if (!farthest)
        return true;
    // The origin will do as a place, since the object launched here only carries the driver.
    launch<SO_RH_YeMCZ_ReL>(nullObj, glm::vec3{0, 0, 0}, *this, caster, *farthest);
    return true;
}

void SO_RH_YeMCZ_ReL::Setup(Skill_RH_YeMCZ_ReL& skill, Ref<GameObject> holder, Ref<GameObject> target)
{
    ChargeRun run = chargeRunOf(skill);
    run.startSpeed = kTopSpeed;
    run.wayPushSeconds = kShoveSeconds;
    run.wayPushShare = kShoveShare;
    run.wayPushFromRunner = true;
    run.dashAnimation = false;
    // Both conditions are needed: a level 1 card stays without gold even when the player owns the
    // super charge.
    run.golden = skill.skillLv > 1 && skill.野蛮冲撞Super1;
    ChargeDriver::Setup(skill.teamManager, std::move(holder), std::move(target), std::move(run));
}

} // namespace zorvak
