#pragma once

// The stage statistics: after every wave the player's units add what they did into run-wide totals per hero name
// (the soldiers of a squad fold into one row), which outlive the wave's units; a won stage shows one row per name,
// each bar relative to the best of the run. A new run starts with none.

#include "game/core/state/fight_totals.h"
#include "game/core/state/ordered_map.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class MapTeamManager;

using TotalsMap = OrderedMap<std::string, std::shared_ptr<FightTotals>>;

/// The best damage dealt, damage taken and control time of the rows; 0 where no row has any.
struct TotalsMaxima {
    int damageDealt = 0;
    int damageTaken = 0;
    float controlTime = 0;
};

/// Adds the player's side of the registry into the totals; a unit without a model adds nothing.
void addRoundTotal(const MapTeamManager& registry, TotalsMap& totals);

TotalsMaxima totalsMaxima(const TotalsMap& totals);

/// A bar's fill from 0 to 1; an empty bar when the best is 0.
float barFill(float value, float best);

} // namespace zorvak
