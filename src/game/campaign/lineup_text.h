#pragma once

// A line-up written by hand as one line of text, as a stage designer types it to try a fight:
//
//     Hero_001=3:反击=2,刚毅=1|Hero_005=2|FM豪猪=1:陷阱=1
//
// units separated by "|", each a name and its level joined by "=", then after ":" its cards separated by ",", each a
// card name and its level joined by "=".

#include "game/core/records/lineup.h"

#include <optional>
#include <string_view>

namespace zorvak {

/// The line-up of the text in its order; nothing when a unit or card lacks its name or whole-number level.
std::optional<SamllStagePlayerData> lineupFromText(std::string_view text);

} // namespace zorvak
