/*
 * Raises one unit's stats in place, from the run's reward percentages or by the boss factor,
 * computing in wider types and clamping before the result returns to int. LoadReward and
 * HeroAddReward also refill Hp to the new maximum, whereas AddBossHp scales Hp and HpMax
 * separately.
 */
#include "game/campaign/unit_bonus.h"

#include "game/campaign/camp_reward_man.h"
#include "game/units/hero/hero_base.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zorvak {

namespace {

constexpr double kBossHpFactor = 1.3;

int clampToInt(double value)
{
    // Converting a double outside the int range is undefined, so the clamp must come before the
    // cast.
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLow, kHigh));
}

} // namespace

// For example, 99,999,999 at 50 percent has the product 14,999,999,850, too large for a 32-bit
// int, and gives 149,999,998.
int addPercent(int value, int percent)
{
    // Whole points: the bonus drops its fraction, as the game's numbers do.
    const std::int64_t whole = static_cast<std::int64_t>(value) * (100 + percent) / 100;
    return clampToInt(static_cast<double>(whole));
}

void LoadReward(HeroBase& unit)
{
    unit.HpMax = addPercent(unit.HpMax, CampRewardMan::生命值加成Per);
    unit.Hp = unit.HpMax;
    unit.damage = addPercent(unit.damage, CampRewardMan::物理伤害加成Per);
}

void HeroAddReward(HeroBase& unit)
{
    unit.HpMax = addPercent(unit.HpMax, CampRewardMan::生命值加成Per);
    unit.Hp = unit.HpMax;
    unit.魔法伤害增幅 += CampRewardMan::魔法伤害加成Per;
    unit.物理伤害增幅 += CampRewardMan::物理伤害加成Per;
}

void AddBossHp(HeroBase& unit)
{
    unit.Hp = clampToInt(static_cast<double>(unit.Hp) * kBossHpFactor);
    unit.HpMax = clampToInt(static_cast<double>(unit.HpMax) * kBossHpFactor);
}

} // namespace zorvak
