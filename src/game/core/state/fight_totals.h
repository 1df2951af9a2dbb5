#pragma once

// What a hero's units did over a whole match, kept by the game state so that the totals outlive the fight scenes
// that add to them. The fight copies its units' figures in; the result panels read them.

#include <string>

namespace zorvak {

struct FightTotals {
    std::string heroName;
    /// Real damage dealt and taken and healing, as whole points (32-bit, as the units count them).
    int damageDealt = 0;
    int damageTaken = 0;
    int healing = 0;
    int kills = 0;
    float controlTime = 0;
};

} // namespace zorvak
