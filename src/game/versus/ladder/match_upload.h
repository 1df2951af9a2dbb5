#pragma once

// The upload of a finished ladder match's line-ups, which other players later meet as opponents: the player's
// score, side and map, and the last ten rounds the player fought.

#include <optional>
#include <string>

namespace zorvak {

/// Sends the match under `userName` and logs the answer; the server's id of the upload, if it took it.
std::optional<int> uploadLadderMatch(std::string userName, std::string playPos, std::string mapName);

} // namespace zorvak
