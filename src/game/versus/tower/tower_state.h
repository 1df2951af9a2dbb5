#pragma once

// The tower climb's opponents for the whole process: the tower data that the ladder fetched before the climb (the two
// candidates of floors 1 to 4 and the master of floor 5) and the record of the opponent chosen for the current floor.
// The next fetch replaces the data; the tower shop writes the chosen record.

#include "game/versus/protocol/server_records.h"

#include <string_view>

namespace zorvak {

struct TowerState {
    inline static TowerData towerData;
    inline static X3Tower curTowerData;
};

/// Reads a tower-data answer into `TowerState::towerData`; false (and nothing changed) when it is no usable data.
bool takeTowerAnswer(std::string_view answer);

} // namespace zorvak
