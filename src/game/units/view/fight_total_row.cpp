/*
 * Builds a statistics row from either of two sources, a unit's state in the current fight or a
 * hero's stored totals. Both overloads only pick out the four figures and pass them to `rowOf`, so
 * the two kinds of row are formatted and scaled alike.
 */
#include "game/units/view/fight_total_row.h"

#include "game/core/state/fight_totals.h"
#include "game/units/common/common.h"
#include "game/units/hero/hero_base_state.h"
#include "platform/number_text.h"

namespace zorvak {
namespace {

constexpr float kFullBar = 100;

FightTotalRow rowOf(int dealt, int taken, float stunTime, int kills, const FightTotalMaxima& maxima)
{
    FightTotalRow row{
        .text_输出 = std::to_string(dealt),
        .text_承伤 = std::to_string(taken),
        .text_控制 = fixedText(stunTime, 1),
        .text_击杀 = kills != 0 ? "击杀 " + std::to_string(kills) : std::string(),
        .slider_输出 = percentShare(dealt, maxima.输出),
        .slider_承伤 = percentShare(taken, maxima.承伤),
    };
    // With no stun time in the whole fight the bar stays at 0 instead of dividing by zero.
    // Otherwise 2.5 seconds against a best of 10 give 25.
    if (maxima.控制 != 0)
        row.slider_控制 = stunTime * kFullBar / maxima.控制;
    return row;
}

} // namespace

FightTotalRow fightTotalRow(const HeroBaseState& unit, const FightTotalMaxima& maxima)
{
    return rowOf(unit.TotalRealDamage, unit.TotalBeRealDamage, unit.TotalStunTime, unit.TotalKillCount, maxima);
}

FightTotalRow fightTotalRow(const FightTotals& totals, const FightTotalMaxima& maxima)
{
    return rowOf(totals.damageDealt, totals.damageTaken, totals.controlTime, totals.kills, maxima);
}

} // namespace zorvak
