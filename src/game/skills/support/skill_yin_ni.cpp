/*
 * Hides the caster for a time set by level, using the shared stealth helpers. useSkill makes
 * enemies let go of the caster, dims a skeleton-drawn one, and hands `timedStealth` the duration
 * together with showAgain, which puts the look back. The two halves must mirror each other:
 * whatever the cast changes in the look, showAgain has to restore.
 */
#include "game/skills/support/skill_yin_ni.h"

#include "game/skills/frame/level_rows.h"
#include "game/skills/support/stealth.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

struct StealthLevel {
    float 持续时间;
    float cdMax;
    float cdCur;
};

// Only the duration grows with the level, from 3.5 to 6 seconds; the cooldowns are the same in all
// three rows.
constexpr std::array<StealthLevel, 3> kLevels{{
    {.持续时间 = 3.5f, .cdMax = 10, .cdCur = 2},
    {.持续时间 = 4.5f, .cdMax = 10, .cdCur = 2},
    {.持续时间 = 6, .cdMax = 10, .cdCur = 2},
}};

constexpr float kHiddenAlpha = 0.5f;
/// The caster must be below (HpMax / 80) × 100, divided first, as the card has always computed it.
constexpr int kWoundDivisor = 80;
constexpr int kWoundFactor = 100;

// Passed as a plain function that gets the holder as its argument, so it uses nothing of the skill
// object. The skeleton test matches the one in useSkill: a holder without a skeleton was never
// dimmed and has nothing to restore.
void showAgain(HeroBase& holder)
{
    logInfo("隐匿恢复");
    if (!holder.hasSkeleton())
        return;
    holder.look().showShadow(true);
    holder.look().setSkeletonAlpha(1);
}

} // namespace

Skill_YinNi::Skill_YinNi()
{
    SkillName = "隐匿";
    cdMax = 12;
    cdCur = 6;
    rang = 6;
    SkillShowTime = 0.5f;
}

void Skill_YinNi::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_YinNi::InitSkillLV()
{
    // Replaces the 12 and 6 of the constructor, which stay in force only when the level has no
    // row.
    if (const StealthLevel* row = levelRow(kLevels, skillLv)) {
        持续时间 = row->持续时间;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_YinNi::InfoLV1()
{
    return InfoAutoColor("自身3.5秒隐匿状态\r\n冷却:10秒");
}

std::string Skill_YinNi::InfoLV2()
{
    return InfoAutoColor("自身4.5秒隐匿状态\r\n冷却:10秒");
}

std::string Skill_YinNi::InfoLV3()
{
    return InfoAutoColor("自身6秒隐匿状态\r\n冷却:10秒");
}

bool Skill_YinNi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    SkillLog("隐匿 useSkill");
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    HeroBase& holder = *heroBase;
    if (holder.Hp >= holder.HpMax / kWoundDivisor * kWoundFactor)
        return false;
    cdCur = cdMax;
    dropEnemyTargetsOn(holder);
    if (holder.hasSkeleton()) {
        holder.look().showShadow(false);
        holder.look().setSkeletonAlpha(kHiddenAlpha);
        SkillLog("隐匿 useSkill2");
    }
    timedStealth(holder, 持续时间, showAgain);
    return true;
}

} // namespace zorvak
