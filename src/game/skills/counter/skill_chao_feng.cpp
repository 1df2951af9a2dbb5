/*
 * Casts a taunt and keeps its per-level numbers. Init runs the base set-up, then InitSkillLV
 * copies the level's row into the fields, and useSkill reads those fields when it hands the work
 * to tauntAround. The super flag changes one thing here: the thorns percentage passed along.
 */
#include "game/skills/counter/skill_chao_feng.h"

#include "game/core/records/player_data.h"
#include "game/skills/counter/taunt.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/support/player_super.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

struct TauntLevel {
    float 持续时间;
    float rang;
    float cdMax;
    float cdCur;
};

// Rows for levels 1 to 3. The InfoLV texts spell out the seconds and cooldowns, so a change here
// needs the same change there.
constexpr std::array<TauntLevel, 3> kLevels{{
    {.持续时间 = 3, .rang = 3, .cdMax = 12, .cdCur = 6},
    {.持续时间 = 4, .rang = 3.5f, .cdMax = 10, .cdCur = 5},
    {.持续时间 = 5, .rang = 4, .cdMax = 8, .cdCur = 4},
}};

constexpr int kResistPerEnemy = 10;
constexpr int kSuperThornsPer = 80;
constexpr float kHitEffectSeconds = 1;

} // namespace

Skill_ChaoFeng::Skill_ChaoFeng()
{
    SkillName = "嘲讽";
    cdMax = 12;
    cdCur = 6;
    rang = 4;
    SkillShowTime = 0.5f;
}

void Skill_ChaoFeng::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    // The caster is moved away here, so the super check below reads obj instead.
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    isSuperSkill = superOnPlayerSide(obj.get(), &SuperSkill::has_Super_ChaoFeng, isSuperSkill);
}

void Skill_ChaoFeng::InitSkillLV()
{
    // Level 2 finds the second row: 4 s, reach 3.5, cooldown 10, first wait 5. Without a row the
    // fields stay as they were.
    if (const TauntLevel* row = levelRow(kLevels, skillLv)) {
        持续时间 = row->持续时间;
        rang = row->rang;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_ChaoFeng::InfoLV1()
{
    return InfoAutoColor("嘲讽周边敌人, 令其在3秒内强制攻击嘲讽者,每嘲讽一个敌人获得10%的物理豁免\r\n冷却:12秒");
}

std::string Skill_ChaoFeng::InfoLV2()
{
    return InfoAutoColor("嘲讽周边敌人, 令其在4秒内强制攻击嘲讽者,每嘲讽一个敌人获得10%的物理豁免\r\n冷却:10秒");
}

std::string Skill_ChaoFeng::InfoLV3()
{
    return InfoAutoColor("嘲讽周边敌人, 令其在5秒内强制攻击嘲讽者,每嘲讽一个敌人获得10%的物理豁免\r\n冷却:8秒");
}

bool Skill_ChaoFeng::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    // Only a cooldown of exactly 0 lets the cast through, so the countdown has to stop on 0.
    // heroBase and teamManager are tested because both are dereferenced below.
    if (cdCur != 0 || !Common::比较距离(caster.get(), target.get(), rang) || !heroBase || !teamManager)
        return false;
    // The cooldown starts even if tauntAround then catches nobody, as its count is not read.
    cdCur = cdMax;
    tauntAround(*heroBase, *teamManager,
                {.radius = rang,
                 .seconds = 持续时间,
                 .resistPerEnemy = kResistPerEnemy,
                 .thornsPer = isSuperSkill ? kSuperThornsPer : 0,
                 .casterEffect = 技能特效,
                 .markEffect = 技能命中效果,
                 .markSeconds = kHitEffectSeconds});
    return true;
}

} // namespace zorvak
