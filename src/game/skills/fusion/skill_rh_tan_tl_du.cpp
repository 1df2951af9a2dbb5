/*
 * Prepares and throws a staff that stuns and poisons the enemies it strikes. Init fills in the
 * numbers and builds the debuff list through InitSkillLV; useSkill then launches a SORH_TanTL_Du,
 * whose Setup hands them to the bouncing staff it derives from. The flight and the bounces are
 * that base class's work.
 */
#include "game/skills/fusion/skill_rh_tan_tl_du.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/fusion/counter_fusions.h"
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

constexpr float kStun = 1.5f;
constexpr std::array kPoisonTicks{0.2f, 1.6f, 3.0f};
constexpr float kPoisonShowSeconds = 0.7f;
constexpr float kEvolvedSearch = 2;
constexpr glm::vec3 kLaunchOffset{0, 0.4f, 0};

} // namespace

Skill_RH_TanTL_Du::Skill_RH_TanTL_Du()
{
    skillDemageType = DemageType::魔法;
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_RH_TanTL_Du::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    if (obj)
        SkillLog(obj->name());
    InitSkillLV();
    // Widens the bounce search from 5 to 7 for this hero with its first evolution. InitSkillLV
    // does not reset the range, so a second Init would add 2 again.
    if (heroBase && heroBase->HeroName == "木乃伊" && heroBase->HasEvolution1) {
        SkillLog("木乃伊 并且有天赋  增加反射范围");
        反弹的搜索范围 += kEvolvedSearch;
    }
}

void Skill_RH_TanTL_Du::InitSkillLV()
{
    伤害_毒爆 = 60;
    弹的次数 = 6;
    cdMax = 10;
    // Emptied first, so that calling this again replaces the four debuffs instead of doubling
    // them.
    子弹附带debuff_.clear();
    子弹附带debuff_.push_back(BuffBase::Create_Stun(obj, kStun));
    // The poison is three separate debuffs of 60 with times of 0.2, 1.6 and 3 seconds, 180 in all.
    // 伤害_毒爆 starts at 0 in the class, so it must be set before this loop.
    for (float seconds : kPoisonTicks) {
        auto poison = BuffBase::Create_Damage中毒(obj, 伤害_毒爆, skillDemageType, seconds);
        poison->SetBuffShow(毒爆命中效果, kPoisonShowSeconds, BuffShowType::EndShow);
        子弹附带debuff_.push_back(std::move(poison));
    }
    cdCur = 3;
    RondomCurCD();
}

std::string Skill_RH_TanTL_Du::InfoLV1()
{
    return InfoAutoColor("发射一把法杖,在敌人之间连续弹射(最多6次);每次弹射成60魔法伤害, 1.5秒眩晕, "
                         "2次中毒(3秒内造成180毒伤)\r\n弹射范围:500码; 冷却10秒\r\n<color=#84638A>木乃伊天赋激活时</"
                         "color>: 弹射范围+200");
}

std::string Skill_RH_TanTL_Du::InfoLV2()
{
    return fusionLockedInfo();
}

std::string Skill_RH_TanTL_Du::InfoLV3()
{
    return fusionLockedInfo();
}

bool Skill_RH_TanTL_Du::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    // Reached only once TryUseSkill agrees, so a refused cast keeps the cooldown as it was.
    cdCur = cdMax;
    launch<SORH_TanTL_Du>(子弹, heroBase->position() + kLaunchOffset, *this, caster, target);
    return true;
}

void SORH_TanTL_Du::Setup(Skill_RH_TanTL_Du& skill, Ref<GameObject> holder, Ref<GameObject> target)
{
    throwWith(skill, std::move(holder), std::move(target),
              {.damage = skill.伤害,
               .hits = skill.弹的次数,
               .search = skill.反弹的搜索范围,
               .speed = skill.子弹速度,
               .type = skill.skillDemageType,
               .buffs = skill.debuffs()});
}

} // namespace zorvak
