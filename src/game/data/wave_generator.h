#pragma once

// The wave generator of the campaign: a stage number becomes the stage's waves. The map's pool of ordinary monsters
// is shuffled once per stage, the monsters of every wave stand at random points of the enemy's strip of the field,
// the last wave brings the boss, and each wave is written as monster lines and read back with its picks. Stages 1 to 3
// and 4 to 6 have their own wave counts, a boss of level 4 and random level bonuses; stages 7 to 42 share one rule.
//
// A generated stage is new on every call. Its map is the catalogue's shared record, whose `waveCount` the generation
// overwrites with the stage's own count.

#include "game/data/map_info.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zorvak {

/// Entry time of the second unit of each pair, and of the second squad.
inline constexpr int lateEntryTime = 5;

/// The waves of a stage from 1 to 42; throws std::out_of_range for any other.
MapMonsInfo generateStage(int stageNo);

/// `count` random points of the rectangle, no two closer than `minDistance`, in the order they were found.
std::vector<glm::vec2> deployPoints(glm::vec2 min, glm::vec2 max, int count, float minDistance);

/// `points` level bonuses spread at random over `entries` entries.
std::vector<int> distributeUpgradePoints(int entries, int points);

} // namespace zorvak
