/*
 * Answers hits on the holder with a chance of a counter blow. FanJi does the work: it rolls the
 * chance, turns away hits from units that are not melee, flashes the skin and leaves the blows to
 * counterStrike. InitSkillLV must have run before, since it fills in the damage, chance and limit
 * of the level.
 */
#include "game/skills/counter/skill_fan_ji.h"

#include "game/skills/counter/taunt.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <array>

namespace zorvak {
namespace {

struct CounterLevel {
    int 伤害;
    int 几率;
    int 反击上限人数;
    float cdMax;
};

// The card texts repeat the damage, chance and limit, so both have to change together.
constexpr std::array<CounterLevel, 3> kLevels{{
    {.伤害 = 120, .几率 = 50, .反击上限人数 = 2, .cdMax = 12},
    {.伤害 = 250, .几率 = 50, .反击上限人数 = 4, .cdMax = 10},
    {.伤害 = 520, .几率 = 50, .反击上限人数 = 6, .cdMax = 8},
}};

// The counter measures with this reach; rang plays no part in FanJi.
constexpr float kReach = 2.2f;
constexpr float kSkinSeconds = 0.3f;
constexpr int kMelee = 1;

} // namespace

Skill_FanJi::Skill_FanJi()
{
    hasBeDamage = true;
    SkillName = "反击";
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.3f;
}

void Skill_FanJi::useCounterSkin()
{
    bladeStromTrackIndex = 2;
    skelSkinName = "技能特效/sk_bladeStrom";
    bladeStromAnimName = "FX/sk_bladeStrom";
}

void Skill_FanJi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    skillTrigger = SkillTrigger::被动触发;
    InitSkillLV();
}

void Skill_FanJi::InitSkillLV()
{
    if (const CounterLevel* row = levelRow(kLevels, skillLv)) {
        伤害 = row->伤害;
        几率 = row->几率;
        反击上限人数 = row->反击上限人数;
        cdMax = row->cdMax;
    }
    // Set for every level, with or without a row, so the constructor's 6 does not outlast Init.
    cdCur = 0;
}

std::string Skill_FanJi::InfoLV1()
{
    return InfoAutoColor("被攻击时几率发动反击,对周边敌人造成120物理伤害\r\n发动几率:50%; 反击上限:2人");
}

std::string Skill_FanJi::InfoLV2()
{
    return InfoAutoColor("被攻击时几率发动反击,对周边敌人造成250物理伤害\r\n发动几率:50%; 反击上限:4人");
}

std::string Skill_FanJi::InfoLV3()
{
    return InfoAutoColor("被攻击时几率发动反击,对周边敌人造成520物理伤害\r\n发动几率:50%; 反击上限:6人");
}

bool Skill_FanJi::useSkill(Ref<GameObject>, Ref<GameObject>)
{
    // Refusing every cast leaves FanJi as the one way this skill strikes.
    return false;
}

void Skill_FanJi::FanJi(const Ref<GameObject>& hit, const Ref<GameObject>& attacker)
{
    // A counter attached without a registry takes the running campaign fight's.
    if (!teamManager)
        teamManager = fightContext().campaignRegistry;
    // At level 2 half of the hits pass the roll, and each one that passes may strike up to 4
    // enemies for 250.
    if (!Common::百分比概率(几率) || !teamManager || !heroBase || !hit)
        return;
    // An attacker without a unit gives a null source and is still answered; only a known unit of
    // another attack type ends the counter here.
    const HeroBase* source = teamManager->GetHeroBase(attacker.get());
    if (source && source->heroAttackType != kMelee)
        return;
    HeroBase& holder = *heroBase;
    // The skin and its timed removal start before the blows, because the holder may die during
    // counterStrike.
    AddSkin(skelSkinName, true);
    startRoutine(RemoveSkinAfterDelay(skelSkinName, Ref<HeroBase>(holder), kSkinSeconds));
    counterStrike(holder, *teamManager,
                  {.damage = 伤害, .type = skillDemageType, .reach = kReach, .limit = 反击上限人数});
}

} // namespace zorvak
