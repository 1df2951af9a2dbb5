/*
 * Gives the caster a timed boost to attack speed and size, with the state of that boost kept in
 * one `AttackBoost`. Init hands the holder over and loads the numbers of the level, useSkill
 * starts the boost, onFrame runs its clock, and onDestroy ends it early. Init has to come before
 * the first cast, because the boost must know the holder it changes.
 */
#include "game/skills/support/skill_re_xue.h"

#include "game/skills/frame/level_rows.h"
#include "game/units/hero/hero_base.h"

#include <fmt/format.h>

#include <array>

namespace zorvak {
namespace {

struct HotBloodLevel {
    float 攻速加成;
    float 精灵变大;
    float 持续时间;
    float cdMax;
    float cdCur;
};

// 攻速加成 and 精灵变大 are factors, not additions: the 1.2 of level 1 is the 20 % its text announces.
constexpr std::array<HotBloodLevel, 3> kLevels{{
    {.攻速加成 = 1.2f, .精灵变大 = 1.3f, .持续时间 = 5, .cdMax = 12, .cdCur = 9},
    {.攻速加成 = 1.6f, .精灵变大 = 1.5f, .持续时间 = 5, .cdMax = 10, .cdCur = 5},
    {.攻速加成 = 3, .精灵变大 = 2, .持续时间 = 8, .cdMax = 10, .cdCur = 2.5f},
}};

} // namespace

Skill_ReXue::Skill_ReXue()
{
    SkillName = "热血";
    cdMax = 12;
    cdCur = 0;
    rang = 5;
    SkillShowTime = 0.5f;
}

Skill_ReXue::~Skill_ReXue() = default;

void Skill_ReXue::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    SkillLog("热血 Init");
    if (heroBase)
        boost_.remember(*heroBase);
    InitSkillLV();
}

// A level without a row leaves every field as it was. RondomCurCD runs in both cases, after the
// row's cdCur is stored.
void Skill_ReXue::InitSkillLV()
{
    if (const HotBloodLevel* row = levelRow(kLevels, skillLv)) {
        攻速加成 = row->攻速加成;
        精灵变大 = row->精灵变大;
        持续时间 = row->持续时间;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_ReXue::InfoLV1()
{
    return InfoAutoColor("提高攻速20%, 持续5秒\r\n冷却:12秒");
}

std::string Skill_ReXue::InfoLV2()
{
    return InfoAutoColor("提高攻速60%, 持续5秒\r\n冷却:10秒");
}

std::string Skill_ReXue::InfoLV3()
{
    return InfoAutoColor("提高攻速200%, 持续6秒\r\n冷却:8秒");
}

bool Skill_ReXue::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    SkillLog("========释放技能!!!!!!!=========");
    SkillLog(fmt::format("use ActivateSkill 攻速加成 {} heroBase.attackCD {}", 攻速加成, heroBase->attackCD));
    boost_.activate(*heroBase, 攻速加成, 精灵变大);
    return true;
}

void Skill_ReXue::onFrame()
{
    // activate is not told how long the boost lasts; 持续时间 goes in with every tick instead.
    if (boost_.tick(HeroBase::frameTime(), 持续时间))
        SkillLog("use DeactivateSkill");
}

void Skill_ReXue::onDestroy()
{
    // Cleared between waves mid-boost, the holder keeps no boost that nothing would undo.
    boost_.deactivate();
}

} // namespace zorvak
