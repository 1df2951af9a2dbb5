/*
 * Turns an incoming hit into lost health. The BeAttack overloads end in the longest one, which
 * scales the amount through getRealDemage, books the totals, runs the skill hooks, pays out life
 * steal and reflected damage, and only then lets absorb take from Shield and Hp. A hit that leaves
 * Hp at zero or below passes the talent rescues before Deal and DealAfter run. Healing and shield
 * gains work on the same fields and refresh the same bar.
 */
#include "engine/scene/game_object.h"
#include "game/units/common/common.h"
#include "game/units/common/fight_context.h"
#include "game/units/common/fight_show.h"
#include "game/units/hero/hero_base.h"
#include "game/units/skill/skill_base.h"
#include "platform/log.h"

#include <algorithm>

namespace zorvak {
namespace {

constexpr int kRangedAttack = 2;
constexpr int kLifeStealOverMax = 1000;
constexpr int kShieldAbsorbPercent = 50;
constexpr float kBarInset = 4;
constexpr std::string_view kP2 = "P2";

/// (amplifier − resistance) / 100 × amount in 32-bit floats, truncated toward zero.
int resisted(int amplifier, float resistance, int amount)
{
    // With amplifier 125, resistance 50 and amount 41 the factor is 0.75 and the product 30.75,
    // returned as 30.
    const float factor = (static_cast<float>(amplifier) - resistance) / 100.0f;
    return static_cast<int>(factor * static_cast<float>(amount));
}

} // namespace

// Basic attacks share phyResist and the physical amplifier with 物理, 魔法 uses its own pair, and
// other types such as 神圣 pass through unscaled. The formula runs only when the matching resistance
// is nonzero.
int HeroBase::getRealDemage(const GameObject* attacker, int amount, DemageType damageType) const
{
    int physicalAmplifier = 100;
    int magicAmplifier = 100;
    if (const HeroBase* source = carriedUnit(attacker)) {
        physicalAmplifier += source->物理伤害增幅;
        magicAmplifier += source->魔法伤害增幅;
    }
    int real = amount;
    const bool physical = damageType == DemageType::物理 || damageType == DemageType::基本攻击;
    if (physical && phyResist != 0)
        real = resisted(physicalAmplifier, phyResist, amount);
    else if (damageType == DemageType::魔法 && magResist != 0)
        real = resisted(magicAmplifier, magResist, amount);
    const int bonus = fightContext().魔法伤害加成Per;
    const bool skillDamage = damageType == DemageType::物理 || damageType == DemageType::魔法;
    // The bonus raises skill hits on P2 units, after resistance, and leaves out basic attacks: at
    // bonus 20 a hit of 50 becomes 60.
    if (obj && obj->tag() == kP2 && bonus > 0 && skillDamage) {
        logInfo("原始realDamage :   {}", real);
        real = percentOf(real, 100 + bonus);
        logInfo("加成后realDamage :   {}", real);
    }
    return real;
}

int HeroBase::BeAttack(const Ref<GameObject>& attacker, int demage)
{
    if (!hasObject() || !object().activeInHierarchy())
        return 0;
    return BeAttack(attacker, attacker, demage, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
}

int HeroBase::BeAttack(const Ref<GameObject>& attacker, int demage, DemageType demageType, DemageShow朝向 direction,
                       bool isPureDema)
{
    return BeAttack(attacker, attacker, demage, demageType, direction, isPureDema);
}

int HeroBase::BeAttack(const Ref<GameObject>& attacker, const Ref<GameObject>& skillItem, int demage,
                       DemageType demageType, DemageShow朝向 /*direction*/, bool isPureDema)
{
    // A refused hit returns before the totals and hooks, so it leaves no trace in either.
    if (is无敌 || !hasObject() || !object().activeInHierarchy())
        return 0;
    const int real = getRealDemage(attacker.get(), demage, demageType);
    HeroBase* source = carriedUnit(attacker.get());
    if (source) {
        source->TotalDamage += demage;
        source->TotalRealDamage += real;
    }
    TotalBeDamage += demage;
    TotalBeRealDamage += real;

    // Hooks may hit back, and so run this pipeline again inside itself: walk by index, re-reading the list.
    if (isLive && isHas被攻击特效)
        for (std::size_t i = 0; i < skillList.size(); ++i)
            if (Ref<SkillBase> skill = skillList[i]; skill && skill->hasBeDamage)
                skill->FanJi(obj, attacker);
    if (demageType == DemageType::基本攻击 && source && isLive && source->isHas攻击后特效)
        for (std::size_t i = 0; i < source->skillList.size(); ++i)
            if (Ref<SkillBase> skill = source->skillList[i]; skill && skill->hasATKAfter)
                skill->ATKAfter(obj, this);

    // unitOf asks the team registry, while source above is the component on the attacker's object;
    // the two differ, for example, when this unit has no teamManager.
    HeroBase* registeredSource = unitOf(attacker.get());
    if (!isPureDema && registeredSource) {
        if (demageType == DemageType::基本攻击 && registeredSource->SuckBlood_baseDamage > 0)
            registeredSource->lifeSteal(attacker.get(), real);
        // Reflection sends 神圣 damage, which no resistance scales, with isPureDema true, so the
        // reflected hit can neither life-steal nor be reflected again and two reflecting units
        // cannot loop.
        if (反伤Per > 0)
            registeredSource->BeAttack(obj, obj, percentOf(real, 反伤Per), DemageType::神圣, DemageShow朝向::反向攻击者,
                                       true);
    }

    showDamage(skillItem, real, demageType);
    logInfo("启动闪白");
    fightShow().hitFlash(*this);
    absorb(real);

    if (Hp <= 0) {
        const bool rangedBasic =
            registeredSource && demageType == DemageType::基本攻击 && registeredSource->heroAttackType == kRangedAttack;
        if (heroTalent.talentName == TalentName::MAGA && rangedBasic) {
            Hp = 1;
            BeforDeal();
        }
        if (heroTalent.talentName == TalentName::死中求生)
            BeforDeal();
        // Tested again because the branches above may have lifted Hp, as MAGA does to 1; only a
        // unit still at zero or below dies.
        if (Hp <= 0) {
            Hp = 0;
            Deal(attacker);
            DealAfter();
        }
    }
    UpdateHPBar();
    return real;
}

void HeroBase::lifeSteal(const GameObject* /*attacker*/, int real)
{
    const int ceiling = HpMax + kLifeStealOverMax;
    // With HpMax 500, Hp 490 and a gain of 30, the sum 520 is cut to 500 unless
    // hasSuckBloodMoreMax lets it stand; even then 1500 is the limit.
    int healed = std::min(Hp + percentOf(real, SuckBlood_baseDamage), ceiling);
    if (healed > HpMax && !hasSuckBloodMoreMax)
        healed = HpMax;
    Hp = healed;
    UpdateHPBar();
}

void HeroBase::absorb(int real)
{
    if (Shield <= 0) {
        Hp -= real;
        return;
    }
    logInfo("有盾 -> ");
    const int half = percentOf(real, kShieldAbsorbPercent);
    if (half < Shield) {
        Shield -= half;
        Hp -= half;
        return;
    }
    // The shield runs out: it pays what it has left and Hp pays the rest of both halves. With
    // Shield 10 and half 30, Hp loses 2 * 30 - 10 = 50. Hp must be computed before Shield is
    // cleared.
    Hp = Hp + Shield - 2 * half;
    Shield = 0;
}

void HeroBase::showDamage(const Ref<GameObject>& skillItem, int amount, DemageType type)
{
    if (hasObject())
        fightShow().showDamage(skillItem, object(), amount, type);
}

void HeroBase::Check攻击后法球(const Ref<GameObject>& victim, HeroBase* victimUnit)
{
    for (std::size_t i = 0; i < skillList.size(); ++i)
        if (Ref<SkillBase> skill = skillList[i]; skill && skill->hasATKAfter)
            skill->ATKAfter(victim, victimUnit);
}

void HeroBase::addHP(int amount)
{
    // Counts the full amount, including what the cap on the next line cuts off.
    TotalHealing += amount;
    Hp = std::min(HpMax, Hp + amount);
    showDamage(nullptr, amount, DemageType::治疗);
    UpdateHPBar();
}

void HeroBase::addShieid(int amount)
{
    logInfo("addShieid");
    Shield += amount;
    UpdateHPBar();
}

void HeroBase::UpdateHPBar()
{
    UnitLook& bar = look();
    if (!hpBarReady_ || !bar.hasHpBar()) {
        // A class that never set up its bar has none to show; the hit itself is not affected.
        logInfo("UpdateHPBar: {} has no bar", HeroName);
        return;
    }
    if (heroType == HeroType::英雄)
        bar.showHpBar(true);
    if (Hp <= 0)
        bar.showHpBar(false);
    // The inner max keeps a zero HpMax out of the division. A background 104 wide at Hp 25 of 100
    // gives (104 - 4) * 25 / 100 = 25.
    const float fill =
        (bar.hpBackgroundWidth() - kBarInset) * static_cast<float>(Hp) / static_cast<float>(std::max(HpMax, 1));
    bar.setHpFillWidth(fill);
    if (Shield <= 0)
        bar.showShieldBar(false);
    else
        bar.showShieldBar(true, percentShare(Shield, HpMax));
}

} // namespace zorvak
