/*
 * Loads a level's reach, cooldown, heal and silence from one table and plays them out in a single
 * cast. The cast picks its own victim, the weakest enemy within `rang`; its `target` argument goes
 * no further than TryUseSkill. Stealth, heal and the first silence come before the blink, the
 * second silence after it.
 */
#include "game/skills/teleport/skill_chuan_song.h"

#include "game/skills/frame/level_rows.h"
#include "game/skills/support/stealth.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <array>

namespace zorvak {
namespace {

struct TeleportLevel {
    float rang;
    float cdMax;
    float cdCur;
    /// Heal on departure; 0: neither heal nor stealth.
    int heal;
    bool silences;
};

constexpr std::array<TeleportLevel, 3> kLevels{{
    {.rang = 15, .cdMax = 10, .cdCur = 3, .heal = 0, .silences = false},
    {.rang = 15, .cdMax = 9, .cdCur = 3, .heal = 100, .silences = false},
    {.rang = 18, .cdMax = 8, .cdCur = 3, .heal = 300, .silences = true},
}};

constexpr float kSilenceRadius = 4;
constexpr float kSilenceSeconds = 3;

} // namespace

void Skill_ChuanSong::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    SkillName = "传送";
    // These cooldowns and the reach stand only when the level has no row in the table; otherwise
    // InitSkillLV overwrites them at once.
    cdMax = 12;
    cdCur = 0;
    rang = 7;
    SkillShowTime = 0.2f;
    InitSkillLV();
}

void Skill_ChuanSong::InitSkillLV()
{
    if (const TeleportLevel* row = levelRow(kLevels, skillLv)) {
        rang = row->rang;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
    }
    RondomCurCD();
}

std::string Skill_ChuanSong::InfoLV1()
{
    return InfoAutoColor("传送到残血敌人身边\r\n冷却:10秒");
}

std::string Skill_ChuanSong::InfoLV2()
{
    return InfoAutoColor("传送到残血敌人身后,同时受到150治疗(可突破血量上限), 2.5秒隐匿效果\r\n冷却:9秒");
}

std::string Skill_ChuanSong::InfoLV3()
{
    return InfoAutoColor("传送到残血敌人身后,受到300治疗(可突破血量上限),2.5秒隐匿效果,对周围敌人3秒沉默\r\n冷却:8秒");
}

// Measures from the holder's current position, so calling it before and after the blink covers two
// different circles of radius 4.
void Skill_ChuanSong::silenceAround(HeroBase& holder)
{
    for (GameObject* enemy : teamManager->getCanFireOppoList(holder.object())) {
        HeroBase* unit = teamManager->GetHeroBase(enemy);
        if (unit && Common::比较距离(enemy, &holder.object(), kSilenceRadius))
            unit->AddBuff(BuffBase::Create_NoSkill(obj, kSilenceSeconds));
    }
}

bool Skill_ChuanSong::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!heroBase || !TryUseSkill(caster, target))
        return false;
    SkillLog("========释放技能!!!!!!!=========");
    HeroBase& holder = *heroBase;
    const TeleportLevel* row = levelRow(kLevels, skillLv);
    // Sought before the blink, because `rang` counts from the place being left.
    GameObject* weakest = Common::索敌之最少血(holder.object(), holder, rang);
    if (row && row->heal > 0) {
        // The fade waits out SkillShowTime, 0.2 s as set in Init, but the holder is unfindable at
        // once and stays so for 2.5 s from the cast.
        fadeStealth(holder, SkillShowTime, 隐匿持续时间);
        raiseHpUncapped(holder, row->heal);
    }
    if (row && row->silences)
        silenceAround(holder);
    if (!weakest)
        return false;
    blinkThrough(holder, weakest->transform().position(), effects);
    if (row && row->silences)
        silenceAround(holder);
    return true;
}

} // namespace zorvak
