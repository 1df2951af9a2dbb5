/*
 * Throws a blade along a fixed line at a randomly chosen opponent, with damage and stun that grow
 * with the distance aimed over. Init loads the level's numbers and then applies the upgrade and
 * hero bonuses; useSkill picks the opponent and throws one blade, or three in the super form. Each
 * blade keeps its own start and aim point but reads damage, stun, reach and flight range from the
 * skill while it flies.
 */
#include "game/skills/projectile/blade.h"

#include "engine/scene/world.h"
#include "game/skills/common/flight.h"
#include "game/skills/common/skill_object.h"
#include "game/skills/frame/level_rows.h"
#include "game/skills/frame/skill_classes.h"
#include "game/skills/frame/skill_upgrades.h"
#include "game/skills/projectile/random_enemy.h"
#include "game/units/buff/buff_base.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace zorvak {
namespace {

struct BladeRow {
    float cdMax;
    float cdStart;
    int damage;
    float stun;
};

// Rows start at level 0, so look-ups pass 0 as the first level. The stun here is a base that the
// distance part is added to.
constexpr std::array kBladeRows{
    BladeRow{.cdMax = 14, .cdStart = 1, .damage = 20, .stun = 0},
    BladeRow{.cdMax = 14, .cdStart = 1.5f, .damage = 40, .stun = 0},
    BladeRow{.cdMax = 12, .cdStart = 1.5f, .damage = 100, .stun = 1},
    BladeRow{.cdMax = 8, .cdStart = 1.5f, .damage = 240, .stun = 2},
};

constexpr float kRange = 28;
constexpr float kDefaultStart = 1.5f;
constexpr float kCastRange = 10000;
constexpr float kShowTime = 0.5f;
constexpr int kTargetDamage = 100;
constexpr float kDefaultCooldown = 14;
constexpr int kFanChance = 50;
constexpr std::array kFanDegrees{10.0f, -10.0f};
constexpr std::string_view kFanUpgrade = "暗夜之刃三支箭";
/// After its first evolution this hero's blades catch from farther away.
constexpr std::string_view kWideHero = "白毛";
constexpr float kWideBonus = 0.5f;
/// Damage grows by a third of the aim distance, up to six times; the stun by a fifth, up to four seconds.
constexpr float kDamageDivisor = 3;
constexpr float kDamageCap = 6;
constexpr float kStunDivisor = 5;
constexpr float kStunCap = 4;

constexpr std::array kTexts{
    "射出一个超长射程的短剑,击中造成0-4秒眩晕,20-120伤害(距离越远效果越好)\r\n冷却:14秒",
    "射出一个超长射程的短剑,击中造成0-4秒眩晕,40-240伤害(距离越远效果越好)\r\n冷却:14秒",
    "射出一个超长射程的短剑,击中造成1-5秒眩晕,100-600伤害(距离越远效果越好)\r\n冷却:11秒",
    "射出一个超长射程的短剑,击中造成2-6秒眩晕,240-1440伤害(距离越远效果越好)\r\n冷却:11秒",
};

const SkillClassRegistration kClass{"Skill_AnYeZhiRen", [] { return std::make_unique<Skill_AnYeZhiRen>(); }};

} // namespace

Skill_AnYeZhiRen::Skill_AnYeZhiRen()
{
    SkillName = "暗夜之刃";
    skillDemageType = DemageType::魔法;
    TargetDamage = kTargetDamage;
    cdMax = kDefaultCooldown;
    rang = kCastRange;
    SkillShowTime = kShowTime;
}

void Skill_AnYeZhiRen::Init(Ref<GameObject> caster, HeroBase* casterUnit)
{
    SkillBase::Init(std::move(caster), casterUnit);
    InitSkillLV();
    // The fan is open only to a caster tagged P1 that holds the upgrade; others keep the single
    // blade.
    if (obj && obj->compareTag("P1") && hasSkillUpgrade(kFanUpgrade))
        isSuperSkill = true;
    // For this hero the catch radius goes from the default 0.75 to 1.25.
    if (heroBase && heroBase->HeroName == kWideHero && heroBase->HasEvolution1)
        子弹碰撞范围 += kWideBonus;
}

void Skill_AnYeZhiRen::InitSkillLV()
{
    子弹存活距离 = kRange;
    // Set before the look-up so that a level without a row still begins with a defined cooldown;
    // cdMax then stays as it was.
    cdCur = kDefaultStart;
    if (const BladeRow* row = levelRow(kBladeRows, skillLv, 0)) {
        cdMax = row->cdMax;
        cdCur = row->cdStart;
        伤害量 = row->damage;
        晕眩时间 = row->stun;
    }
    RondomCurCD();
}

bool Skill_AnYeZhiRen::useSkill(Ref<GameObject> caster, Ref<GameObject> target)
{
    if (!TryUseSkill(caster, target))
        return false;
    cdCur = cdMax;
    // The blade goes to a random opponent, not to the target passed in, which only takes part in
    // the check above.
    GameObject* aimed = SelectRandomEnemy(teamManager->getCanFireOppoList(*caster));
    // Nobody to throw at (all invincible, or a retreat without a target): the cooldown stays spent.
    if (!aimed)
        return false;
    logInfo("发射");
    // The position is copied once, so all blades of this cast share one aim point and an enemy
    // that walks on can escape it.
    const glm::vec3 aim = aimed->transform().position();
    throwBlade(caster, aim);
    // The roll is made only in the super form, and one success throws both side blades.
    if (isSuperSkill && Common::百分比概率(kFanChance)) {
        // Centre and aim are shifted by the same offset, so the arm being turned is exactly the
        // line from caster to enemy. Turning keeps its length: with the enemy 10 units to the
        // right, the side blades aim about 9.85 across and 1.74 up or down, and still count as
        // thrown over 10 units.
        const glm::vec3 offset = fightContext().offset;
        const glm::vec3 centre = caster->transform().position() + offset;
        for (float degrees : kFanDegrees)
            throwBlade(caster, Common::绕点旋转(centre, aim + offset, degrees));
    }
    logInfo("发射End");
    return true;
}

// The launch point must match the start that Setup works out, because the strength of the hit is
// measured from that start.
void Skill_AnYeZhiRen::throwBlade(Ref<GameObject> caster, glm::vec3 aim)
{
    launch<SO_AnYeZhiRen>(子弹, caster->transform().position() + fightContext().offset, *this, caster, aim);
}

std::string Skill_AnYeZhiRen::InfoLV0()
{
    return InfoAutoColor(kTexts[0]);
}

std::string Skill_AnYeZhiRen::InfoLV1()
{
    return InfoAutoColor(kTexts[1]);
}

std::string Skill_AnYeZhiRen::InfoLV2()
{
    return InfoAutoColor(kTexts[2]);
}

std::string Skill_AnYeZhiRen::InfoLV3()
{
    return InfoAutoColor(kTexts[3]);
}

void SO_AnYeZhiRen::Setup(Skill_AnYeZhiRen& manage, Ref<GameObject> caster, glm::vec3 aim)
{
    logInfo("BigFireObj - Setup");
    logInfo("obj{}", caster->name());
    // Computed before the caster is moved from in the next call; afterwards the reference may be
    // empty.
    const glm::vec3 start = caster->transform().position() + fightContext().offset;
    aimAt(manage, std::move(caster), aim, start);
}

void SO_AnYeZhiRen::onFrame()
{
    const auto* skill = dynamic_cast<const Skill_AnYeZhiRen*>(skillManage.get());
    if (!skill) {
        End();
        return;
    }
    // A false result ends this frame's work before any hit is looked for.
    if (!flyOn(skill->子弹存活距离))
        return;
    HeroBase* unit = firstMet(skill->子弹碰撞范围);
    if (!unit)
        return;
    logInfo("命中!!1");
    // This is the length of the planned line, not the way flown: an enemy met after 2 units on a
    // throw aimed 18 units away still takes the full sixfold damage.
    const float distance = glm::length(tarePos - start_position);
    // At level 1 (40 damage) an aim 9 units away gives 40 * 3 = 120. Below 3 units the factor
    // drops under one, so 1.5 units give only 20. The cast drops the fraction.
    const auto damage =
        static_cast<int>(static_cast<float>(skill->伤害量) * std::min(distance / kDamageDivisor, kDamageCap));
    unit->BeAttack(obj, damage, skill->skillDemageType, DemageShow朝向::反向攻击者, false);
    // The cap covers only the distance part; the level's stun comes on top. At level 3, 10 units
    // give 2 + 2 = 4 seconds, and 20 units or more give 4 + 2 = 6.
    unit->AddBuff(BuffBase::Create_Stun(obj, std::min(distance / kStunDivisor, kStunCap) + skill->晕眩时间));
    End();
}

} // namespace zorvak
