#pragma once

// Strengthening of the six gear slots. Each slot has a strengthening level in the player record; the bonus of a level
// is the sum of the increments of every level up to it, with a larger increment in each band of ten levels and no
// upper end. The bonus is a float and is shown with at most seven significant digits.

#include "game/core/records/player_data.h"

#include <string>
#include <string_view>

namespace zorvak {

struct Strengthening {
    float SumValue = 0;
    float addVlue = 0;
};

/// The total bonus of a slot at a level and what the next level adds. Any other name (a totem's "项链") follows a flat
/// curve of 1 a level.
Strengthening strengthValue(std::string_view useType, int strengLv);

/// The bonus of an equipped piece at the player's strengthening level of its slot; 0 and 0 outside the six slots.
Strengthening equippedStrengthValue(std::string_view useType, const PlayerGear& levels);

/// The player-record field that holds a slot's strengthening level ("Gear武器StrengLv" for 主手); empty for others.
std::string_view strengthLevelField(std::string_view useType);

/// A strengthening value as the screens show it: "0.9", not "0.90000004".
std::string strengthText(float value);

} // namespace zorvak
