#pragma once

// Strengthening of the six gear slots. Each slot has a strengthening level in the player record; the bonus of a level
// is the sum of the increments of every level up to it, with a larger increment in each band of ten levels and no
// upper end. The bonus is a float and is shown with at most seven significant digits.

#include <string>
#include <string_view>

namespace zorvak {

struct Strengthening {
    float SumValue = 0;
    float addVlue = 0;
};

/// The total bonus of a slot at a level and what the next level adds; a slot name outside the six gives 0 and 0.
Strengthening strengthValue(std::string_view useType, int strengLv);

/// The player-record field that holds a slot's strengthening level ("Gear武器StrengLv" for 主手); empty for others.
std::string_view strengthLevelField(std::string_view useType);

/// A strengthening value as the screens show it: "0.9", not "0.90000004".
std::string strengthText(float value);

} // namespace zorvak
