#pragma once

// The statistics of a versus match: after each round the units of both teams add what they did into match-wide
// totals per hero name, kept by value in the game state so that they outlive the round's scene. The panels show
// rows of units; a row of the match totals is a stand-in unit that carries the summed counters and the hero's
// catalogue entry (for its portrait), made for the moment of showing.

#include "game/core/state/fight_totals.h"
#include "game/core/state/ordered_map.h"
#include "game/units/team/team_map.h"
#include "game/units/view/fight_total_row.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvak {

class HeroBase;

using MatchTotals = OrderedMap<std::string, std::shared_ptr<FightTotals>>;

/// The units of a team that are heroes or squads (giants, soldiers and castles have no model), in registry order.
std::vector<HeroBase*> modelledUnits(const TeamMap& team);

/// The console line of each unit's round.
void logRoundCounters(const std::vector<HeroBase*>& units);

/// Adds the units into the totals, a new name at the end; the new sums of a name seen before go to the console.
void addToTotals(const std::vector<HeroBase*>& units, MatchTotals& totals);

/// The best damage dealt, damage taken and control time over the rows of both sides.
FightTotalMaxima bestOf(const std::vector<HeroBase*>& left, const std::vector<HeroBase*>& right);

/// Stand-in units for the rows of the totals, in their order.
std::vector<std::unique_ptr<HeroBase>> totalsCarriers(const MatchTotals& totals);

std::vector<HeroBase*> pointersTo(const std::vector<std::unique_ptr<HeroBase>>& carriers);

} // namespace zorvak
