#pragma once

// The run's bonuses on one spawned unit, and the boss bonus of an enemy. Percents are whole numbers and each product
// is truncated; a hero takes the hit-point bonus twice (once on its base, once with the soldiers), compounded. The
// products are widened, since an idle hero has 99,999,999 hit points.

namespace zorvak {

class HeroBase;

/// Heroes only: hit points and base damage.
void LoadReward(HeroBase& unit);
/// Heroes and soldiers: hit points and both damage amplifiers.
void HeroAddReward(HeroBase& unit);
/// A boss enemy: hit points × 1.3, in double precision, truncated.
void AddBossHp(HeroBase& unit);

/// `value` × (100 + percent) / 100, truncated, clamped to the int range.
int addPercent(int value, int percent);

} // namespace zorvak
