#pragma once

// Every picture that stands for an item or a gear piece, with the names of what it stands for, and the rarity frames
// drawn behind them: what a sheet of all item icons shows. A path that several things share is listed once, with all
// their names.

#include <string>
#include <vector>

namespace zorvak {

struct IconEntry {
    std::string path;
    std::string name;
};

/// Item icons in catalogue order, then gear icons, then the frames.
std::vector<IconEntry> itemIconEntries();

} // namespace zorvak
