#pragma once

// What one row of the fight statistics shows for a unit: damage dealt, damage taken and stun time as numbers and as
// bars (0 to 100) scaled to the best of the whole fight, and its kills.

#include <string>

namespace zorvak {

class HeroBaseState;
struct FightTotals;

struct FightTotalMaxima {
    int 输出 = 0;
    int 承伤 = 0;
    float 控制 = 0;
};

struct FightTotalRow {
    std::string text_输出;
    std::string text_承伤;
    std::string text_控制;
    /// "击杀 N", or empty with no kills.
    std::string text_击杀;
    int slider_输出 = 0;
    int slider_承伤 = 0;
    float slider_控制 = 0;
};

FightTotalRow fightTotalRow(const HeroBaseState& unit, const FightTotalMaxima& maxima);
/// The same for a hero's totals over a whole run.
FightTotalRow fightTotalRow(const FightTotals& totals, const FightTotalMaxima& maxima);

} // namespace zorvak
