#pragma once

// What some unit classes read from the game around the fight: the player's progress record of a hero (its
// evolution flags) and the hint line of the versus fight scenes. The game state and the fight scenes fill these;
// left empty, evolution flags keep their values and hints are only logged.

#include "game/core/records/player_data.h"

#include <functional>
#include <string_view>

namespace zorvak {

struct RosterLinks {
    /// The player's record of the hero with this code, or null.
    std::function<const HeroData*(std::string_view heroCode)> heroRecord;
    /// Shows a hint line in the fight scene of the ladder or the tournament.
    std::function<void(std::string_view text)> fightHint;
};

RosterLinks& rosterLinks();

} // namespace zorvak
