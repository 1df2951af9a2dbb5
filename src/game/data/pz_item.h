#pragma once

// A small list of the player's own currencies and resources (gold, energy, skill seeds), kept beside the item
// catalogue. Nothing in the game looks them up yet.

#include <string>
#include <string_view>
#include <vector>

namespace zorvak {

struct PZItem {
    std::string Code;
    std::string ItemName;
    int Rare = 0;
    std::string PlayItemType;
    std::string IconPath;
    bool IsPlayerItem = true;
};

/// Fills the list once; a second call only says so in the log.
void initPZItems();

/// Empties the list, so that the next look-up fills it afresh.
void resetPZItems();

/// The three entries in list order, filled on first use.
const std::vector<PZItem>& pzItems();

/// The entry of a code, or null, filling the list on first use; an empty code is logged.
const PZItem* findPZItem(std::string_view code);

} // namespace zorvak
