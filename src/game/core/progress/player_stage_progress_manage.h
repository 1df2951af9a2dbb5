#pragma once

// Progress on the maps of the older campaign, per difficulty, in the player record.

#include <string_view>

namespace zorvak {

struct PlayerStageProgressManage {
    /// The highest level passed; an entry at 0 is made (and not saved) when there is none.
    static int GetPassLv(std::string_view difficultyName, std::string_view mapName);
    /// Raises the current selection's entry to its level, never lowering it, and saves; makes no entries.
    static void SetPassLv();
};

} // namespace zorvak
