/*
 * Grants shields in two ways: once through PassiveInit, to the holder, and then by casting on an
 * ally. useSkill ignores the caster and target it is handed, picks its own ward and manages the
 * cooldown itself instead of going through TryUseSkill. The amounts and the reach come from the
 * level table, so InitSkillLV has to run before the first cast.
 */
#include "game/skills/support/skill_hu_dun.h"

#include "game/skills/frame/level_rows.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <array>

namespace zorvak {
namespace {

struct ShieldLevel {
    int 护盾量;
    float cdMax;
    float cdCur;
    float rang;
    // The holder's own shield from PassiveInit, separate from the amount a cast gives.
    int opening;
};

constexpr std::array<ShieldLevel, 3> kLevels{{
    {.护盾量 = 200, .cdMax = 12, .cdCur = 4, .rang = 8, .opening = 200},
    {.护盾量 = 400, .cdMax = 12, .cdCur = 4, .rang = 8, .opening = 200},
    {.护盾量 = 650, .cdMax = 8, .cdCur = 4, .rang = 10, .opening = 400},
}};

constexpr float kShellSeconds = 3;

} // namespace

Skill_HuDun::Skill_HuDun()
{
    skillDemageType = DemageType::治疗;
    SkillName = "护盾";
    bladeStromTrackIndex = 2;
    cdMax = 12;
    cdCur = 6;
    rang = 8;
    SkillShowTime = 1;
    skelSkinName = "技能特效/fx_shell_def";
    bladeStromAnimName = "FX/fx_shell";
}

void Skill_HuDun::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void Skill_HuDun::InitSkillLV()
{
    // Without a row the defaults stay: a shield of 180, cdMax 12, cdCur 6 and reach 8.
    if (const ShieldLevel* row = levelRow(kLevels, skillLv)) {
        护盾量 = row->护盾量;
        cdMax = row->cdMax;
        cdCur = row->cdCur;
        rang = row->rang;
    }
    RondomCurCD();
}

std::string Skill_HuDun::InfoLV1()
{
    return InfoAutoColor("给友方增加: 200护盾 (开场自身200护盾)\r\n冷却:12秒  释放距离: 600码");
}

std::string Skill_HuDun::InfoLV2()
{
    return InfoAutoColor("给友方增加: 400护盾(开场自身200护盾)\r\n冷却:12秒  释放距离: 600码");
}

std::string Skill_HuDun::InfoLV3()
{
    return InfoAutoColor("给友方增加: 600护盾(开场自身400护盾)\r\n冷却:8秒  释放距离: 600码");
}

void Skill_HuDun::PassiveInit()
{
    SkillLog("!! PassiveInit !!");
    InitHeroArrt();
}

void Skill_HuDun::InitHeroArrt()
{
    const ShieldLevel* row = levelRow(kLevels, skillLv);
    if (row && heroBase)
        heroBase->Shield += row->opening;
}

bool Skill_HuDun::useSkill(Ref<GameObject>, Ref<GameObject>)
{
    if (cdCur != 0 || !heroBase || !teamManager)
        return false;
    // The shield amount goes into the search as well as the reach, so a higher card level also
    // changes which allies qualify.
    GameObject* wardObject = Common::寻友方最少血(heroBase->object(), *heroBase, rang, 护盾量);
    HeroBase* ward = teamManager->GetHeroBase(wardObject);
    if (!ward)
        return false;
    // Spent only once a ward is found; a search without result leaves cdCur at 0 and the next call
    // can try again.
    cdCur = cdMax;
    // The holder turns towards the ward: x 5 against its own 2 gives true. For itself the
    // comparison would always be false and turn it for no reason, so that case is left out.
    if (ward != heroBase)
        heroBase->Set朝向(ward->position().x > heroBase->position().x);
    ward->addShieid(护盾量);
    AddSkin(skelSkinName, *ward);
    // The routine holds a Ref because the ward may be gone before the 3 seconds are over. It takes
    // the same skin name that was just added.
    startRoutine(RemoveSkinAfterDelay(skelSkinName, Ref<HeroBase>(*ward), kShellSeconds));
    return true;
}

} // namespace zorvak
