#pragma once

// The console lines of the fight statistics: what one unit did in the fight just judged, and the new sums of a
// hero's totals once a later fight has been added to them. The campaign's waves and the versus rounds write the
// same lines, so that a log of either reads alike.

namespace zorvak {

class HeroBase;
struct FightTotals;

/// The unit's own counters; it must carry a hero model.
void logFightCounters(const HeroBase& unit);
void logTotalCounters(const FightTotals& totals);

} // namespace zorvak
