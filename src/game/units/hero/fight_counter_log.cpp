/*
 * Writes the fight counters as one info line per call, for a single unit or for a hero's summed
 * totals.
 */
#include "game/units/hero/fight_counter_log.h"

#include "game/core/state/fight_totals.h"
#include "game/units/hero/hero_base.h"
#include "platform/log.h"

namespace zorvak {

// The counters are sums of whole points; the console shows them so.

void logFightCounters(const HeroBase& unit)
{
    // In each slash pair the real amount comes first; control time keeps one decimal, so 3 seconds
    // prints as 3.0.
    logInfo("{}: 伤害->{}/{}  承伤->{}/{} 治疗-> {}  击杀->{}  控制->{:.1f}", unit.heroModel->HeroName,
            unit.TotalRealDamage, unit.TotalDamage, unit.TotalBeRealDamage, unit.TotalBeDamage, unit.TotalHealing,
            unit.TotalKillCount, unit.TotalStunTime);
}

void logTotalCounters(const FightTotals& totals)
{
    logInfo("总统计: {}: 总伤害->{}  承伤->{}  治疗-> {}  击杀->{}  控制->{:.1f}", totals.heroName, totals.damageDealt,
            totals.damageTaken, totals.healing, totals.kills, totals.controlTime);
}

} // namespace zorvak
