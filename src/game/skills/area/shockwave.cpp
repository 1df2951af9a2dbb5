/*
 * Deals a delayed blow around the caster and pushes back whoever it hits. useSkill starts the
 * cooldown, shows the stamp and sets a timer; DelayedFunction does the striking when the timer
 * runs out. Victims are therefore chosen at the moment of the blow, and the target given to
 * useSkill gets no special treatment.
 */
#include "game/skills/area/shockwave.h"

#include "game/skills/common/area_tick.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_effects.h"
#include "game/skills/frame/level_rows.h"
#include "game/units/hero/hero_base.h"

#include <array>

namespace zorvak {
namespace {

constexpr float kBlowDelay = 0.7f;
constexpr float kBlowReach = 3;
constexpr float kThrowSeconds = 1;
constexpr float kThrowSpeed = 5;
constexpr glm::vec3 kStampOffset{0.1f, -0.95f, 0};
// The picture outlasts the blow, which falls 0.7 s into these 3 s.
constexpr float kStampSeconds = 3;
constexpr std::string_view kWhat = "震对周边对手,并造成减速";

struct ShockLevel {
    int damage;
    float cdMax;
    float cdStart;
};

// The damage and cdMax of each row also stand as plain text in the InfoLV methods, such as 80 and
// 12 for the first, and have to be changed together.
constexpr std::array<ShockLevel, 3> kShockLevels{{
    {.damage = 80, .cdMax = 12, .cdStart = 2},
    {.damage = 200, .cdMax = 10, .cdStart = 5},
    {.damage = 500, .cdMax = 8, .cdStart = 2},
}};

} // namespace

Skill_ZhenTui::Skill_ZhenTui()
{
    SkillName = "震退";
}

void Skill_ZhenTui::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    // Written after the base's Init, so these values win over anything it sets.
    SkillName = "震退";
    skillDemageType = DemageType::物理;
    rang = 2;
    SkillShowTime = 0.5f;
    InitSkillLV();
}

void Skill_ZhenTui::InitSkillLV()
{
    if (const ShockLevel* row = levelRow(kShockLevels, skillLv)) {
        伤害 = row->damage;
        cdMax = row->cdMax;
        cdCur = row->cdStart;
    }
    RondomCurCD();
}

std::string Skill_ZhenTui::InfoLV1()
{
    return "伤害:80\r\n冷却:12秒\r\n技能:" + std::string(kWhat);
}

std::string Skill_ZhenTui::InfoLV2()
{
    return "伤害:200\r\n冷却:10秒\r\n技能:" + std::string(kWhat);
}

std::string Skill_ZhenTui::InfoLV3()
{
    return "伤害:500\r\n冷却:8秒\r\n技能:" + std::string(kWhat);
}

bool Skill_ZhenTui::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (beingRemoved(*this))
        return false;
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    if (heroBase)
        showHitEffect(子弹, *heroBase, kStampSeconds, kStampOffset);
    invoke(kBlowDelay, [this] { DelayedFunction(); });
    return true;
}

void Skill_ZhenTui::DelayedFunction()
{
    // Checked again here because the caster may have vanished during the delay.
    if (!obj || !teamManager)
        return;
    // Taken once before the first blow, so all victims are thrown from the same point even if a
    // blow moves the caster.
    const glm::vec3 from = obj->transform().position();
    // The bound is strict: a unit 2.9 away is hit, one exactly 3 away is not.
    const auto victims = unitsInArea(*teamManager, *obj, from, kBlowReach, AreaReach::PlanarStrict, AreaWho::Everyone);
    strikeEach(victims, [&](HeroBase& unit, GameObject&) {
        unit.BeAttack(obj, 伤害, DemageType::物理, DemageShow朝向::反向攻击者, false);
        throwAway(unit, from, kThrowSeconds, kThrowSpeed);
    });
}

} // namespace zorvak
