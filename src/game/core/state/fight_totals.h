#pragma once

// What a hero's units did over a whole match, kept by the game state so that the totals outlive the fight scenes
// that add to them. The fight copies its units' figures in; the result panels read them.

#include <string>

namespace zorvak {

struct FightTotals {
    std::string heroName;
    float damageDealt = 0;
    float damageTaken = 0;
    float healing = 0;
    int kills = 0;
    float controlTime = 0;
};

} // namespace zorvak
