/*
 * Folds the counters of the player's units into one row per hero name, then turns rows into bar
 * lengths, with totalsMaxima supplying the best values for barFill. addRoundTotal adds each unit's
 * counters in full, so a second call for the same wave would count it twice.
 */
#include "game/campaign/camp_totals.h"

#include "game/units/hero/fight_counter_log.h"
#include "game/units/hero/hero_base.h"
#include "game/units/team/map_team_manager.h"

#include <algorithm>

namespace zorvak {

namespace {

void addInto(FightTotals& entry, const HeroBase& unit)
{
    entry.damageDealt += unit.TotalRealDamage;
    entry.damageTaken += unit.TotalBeRealDamage;
    entry.healing += unit.TotalHealing;
    entry.controlTime += unit.TotalStunTime;
    entry.kills += unit.TotalKillCount;
}

} // namespace

void addRoundTotal(const MapTeamManager& registry, TotalsMap& totals)
{
    // Every unit's wave is written out before any is added, so a squad's soldiers show one by one.
    registry.teamP1HeroMap.forEach([](GameObject&, HeroBase& unit) {
        if (unit.heroModel)
            logFightCounters(unit);
    });
    registry.teamP1HeroMap.forEach([&totals](GameObject&, HeroBase& unit) {
        if (!unit.heroModel)
            return;
        const std::string& name = unit.heroModel->HeroName;
        std::shared_ptr<FightTotals>& slot = totals[name];
        // The first unit of a name makes the row. Soldiers with 10, 20 and 30 damage end as one
        // row of 60, logged after the second and the third.
        if (!slot) {
            slot = std::make_shared<FightTotals>(FightTotals{.heroName = name});
            addInto(*slot, unit);
            return;
        }
        addInto(*slot, unit);
        logTotalCounters(*slot);
    });
}

TotalsMaxima totalsMaxima(const TotalsMap& totals)
{
    TotalsMaxima best;
    for (const auto& [name, entry] : totals) {
        if (!entry)
            continue;
        // Each maximum stands alone, so the three may come from different heroes.
        best.damageDealt = std::max(best.damageDealt, entry->damageDealt);
        best.damageTaken = std::max(best.damageTaken, entry->damageTaken);
        best.controlTime = std::max(best.controlTime, entry->controlTime);
    }
    return best;
}

float barFill(float value, float best)
{
    // Avoids dividing by zero; otherwise 50 against a best of 200 fills 0.25.
    if (best <= 0)
        return 0;
    return std::clamp(value / best, 0.0f, 1.0f);
}

} // namespace zorvak
