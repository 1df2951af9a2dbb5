#pragma once

// The opponent of the current ladder match, for the whole process: matchmaking sets it, and the ladder fight reads
// its map and side, the match end its `ID` for the result and its map for the history, the upload its map name. The
// next matchmaking replaces it; nothing clears it.

#include "game/versus/protocol/server_records.h"

namespace zorvak {

struct BattleOppoData {
    inline static Ladder ladder;
};

} // namespace zorvak
