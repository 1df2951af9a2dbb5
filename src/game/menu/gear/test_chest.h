#pragma once

// The developer's test chest. Ordinary play hands out no gear, totems or strengthening stones; with the developer
// setting the gear tab shows a button that opens this chest as often as it is pressed. Opening it records the chest
// "Chest1-1" as claimed, as a claimed chapter chest would be, then grants every drop that its roll lets through.

#include "game/core/records/player_data.h"

#include <string>
#include <utility>
#include <vector>

namespace zorvak {

struct ChestGrant {
    /// The new pieces, by uuid, in drop order.
    std::vector<std::string> gearUuids;
    /// The items with their counts, currencies included, in drop order.
    std::vector<std::pair<std::string, int>> items;
};

/// Grants the test chest's drops to the record; the caller saves.
ChestGrant openTestChest(PlayerData& player);

} // namespace zorvak
