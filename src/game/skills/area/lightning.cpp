/*
 * Holds two lightning skills over a shared base: the base loads a level's damage, range and
 * cooldown at Init, and the derived classes do the casting. A cast that passes TryUseSkill shows a
 * flash above the caster and deals its damage within the same call, to the target alone for
 * Skill_LeiJi and to the opponents in range for Skill_LeiJiFengBao. Both store the target in
 * tareObj, which DelayAttack reads after its wait.
 */
#include "game/skills/area/lightning.h"

#include "game/skills/frame/level_rows.h"

#include "engine/scene/world.h"
#include "game/skills/common/skill_effects.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <array>

namespace zorvak {
namespace {

constexpr float kCastFlashSeconds = 1;
constexpr glm::vec3 kStrikeFlashOffset{0, 0.8f, 1};
constexpr glm::vec3 kStormFlashOffset{0, 1.8f, 1};
constexpr glm::vec3 kBoltOffset{0.08f, 1.45f, 1};
constexpr float kBoltSeconds = 0.5f;
constexpr float kStormBoltSeconds = 1;
constexpr float kLateStrikeDelay = 0.2f;
/// Every storm starts its first wait from this, whatever the level.
constexpr float kStormStartCooldown = 3;

// The index is the level itself, as the first row stands for level 0: level 1 reads the second
// row, with 180 damage and a cooldown of 10.
constexpr std::array<LightningLevel, 4> kStrikeLevels{{
    {.damage = 80, .rang = 6, .cdMax = 6, .cdStart = 4.5f},
    {.damage = 180, .rang = 6, .cdMax = 10, .cdStart = 7.5f},
    {.damage = 360, .rang = 8, .cdMax = 9, .cdStart = 4.5f},
    {.damage = 540, .rang = 10, .cdMax = 8, .cdStart = 2},
}};

// Levels 0 and 1 strike equally hard and far here; only the cooldown differs, 6 against 10.
constexpr std::array<LightningLevel, 4> kStormLevels{{
    {.damage = 120, .rang = 6, .cdMax = 6, .cdStart = kStormStartCooldown},
    {.damage = 120, .rang = 6, .cdMax = 10, .cdStart = kStormStartCooldown},
    {.damage = 240, .rang = 8, .cdMax = 9, .cdStart = kStormStartCooldown},
    {.damage = 360, .rang = 10, .cdMax = 8, .cdStart = kStormStartCooldown},
}};

} // namespace

// The span does not own its rows, so the table passed in must outlive the skill; both tables above
// are constants with static storage.
LightningSkill::LightningSkill(std::span<const LightningLevel> levels) : levels_(levels)
{
    SkillName = "雷击";
    skillDemageType = DemageType::魔法;
    cdMax = 9;
    cdCur = 4.5f;
    rang = 6;
    SkillShowTime = 0.8f;
}

void LightningSkill::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
}

void LightningSkill::InitSkillLV()
{
    // The 0 names the level of the first row. The range comes from the row too, so a higher level
    // also changes from how far a cast is accepted.
    if (const LightningLevel* row = levelRow(levels_, skillLv, 0)) {
        伤害量 = row->damage;
        rang = row->rang;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

Routine LightningSkill::DelayAttack()
{
    co_await wait(kLateStrikeDelay);
    // Looked up after the wait, so a target that has gone in the meantime is not struck. The
    // damage is likewise the skill's value at this moment, not at the start of the routine.
    HeroBase* victim = teamManager && tareObj ? teamManager->GetHeroBase(tareObj.get()) : nullptr;
    if (!victim)
        co_return;
    logInfo("direnBase {}", victim->Hp);
    victim->BeAttack(obj, 伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    logInfo("2222 direnBase {}", victim->Hp);
}

Skill_LeiJi::Skill_LeiJi() : LightningSkill(kStrikeLevels) {}

std::string Skill_LeiJi::InfoLV1()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成180点魔法伤害\r\n冷却10秒  释放距离: 600码");
}

std::string Skill_LeiJi::InfoLV2()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成360点魔法伤害\r\n冷却8秒  释放距离: 800码");
}

std::string Skill_LeiJi::InfoLV3()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成540点魔法伤害\r\n冷却5秒  释放距离: 1000码");
}

bool Skill_LeiJi::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    tareObj = target;
    spawnEffectFor(出手动画, caster->transform().position() + kStrikeFlashOffset, kCastFlashSeconds);
    HeroBase* victim = teamManager->GetHeroBase(target.get());
    // The flash has been shown and TryUseSkill has accepted the cast, so a target without a unit
    // still counts as a cast, only without bolt or damage.
    if (!victim)
        return true;
    showHitEffect(子弹, *victim, kBoltSeconds, kBoltOffset);
    victim->BeAttack(caster, 伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    return true;
}

Skill_LeiJiFengBao::Skill_LeiJiFengBao() : LightningSkill(kStormLevels)
{
    // Replaces the base's 4.5 so that the storm starts from 3 even when no level row is found; a
    // found row sets the same value again.
    cdCur = kStormStartCooldown;
}

std::string Skill_LeiJiFengBao::InfoLV1()
{
    return InfoAutoColor("打击周边敌方,造成120点魔法伤害\r\n冷却10秒  释放距离: 600码");
}

std::string Skill_LeiJiFengBao::InfoLV2()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成240点魔法伤害\r\n冷却8秒  释放距离: 800码");
}

std::string Skill_LeiJiFengBao::InfoLV3()
{
    return InfoAutoColor("召唤一道闪电打击一个敌方,造成360点魔法伤害\r\n冷却5秒  释放距离: 1000码");
}

bool Skill_LeiJiFengBao::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    tareObj = target;
    spawnEffectFor(出手动画, caster->transform().position() + kStormFlashOffset, kCastFlashSeconds);
    // The range is measured around the caster, not the target. The target serves to get the cast
    // accepted and is struck only if it is on this list.
    for (GameObject* struck : teamManager->getOppoListByRang(caster->tag(), *caster, rang)) {
        HeroBase* victim = teamManager->GetHeroBase(struck);
        // An entry without a unit is passed over, and the rest of the list is still struck.
        if (!victim)
            continue;
        // No offset is given here, unlike in the single strike, and the bolt stays for 1 second
        // instead of 0.5.
        showHitEffect(子弹, *victim, kStormBoltSeconds);
        victim->BeAttack(caster, 伤害量, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    }
    return true;
}

} // namespace zorvak
