#pragma once

// The event logs that the game writes to the game server's `Addlog` action. Each form fills `playname` and
// `eventname` its own way, and some send `eventname` first; the server stores both texts as they were.

#include "game/versus/protocol/ladder_request.h"

#include <string_view>

namespace zorvak {

/// A named event of the game (app start, ad events, buttons), under the fixed player name "Zorvak2".
LadderRequest eventLog(std::string_view eventName);

/// A campaign event: player "name-ladderCount", event "zy_" + the event.
LadderRequest campaignLog(std::string_view playerName, int ladderCount, std::string_view campaignEvent);

/// The start of a ladder match, with the player's score, gold, build kind ("PC" or "Android", the setting "appType")
/// and ladder count.
LadderRequest ladderStartLog(std::string_view playerName, int score, int gold, int ladderCount);

/// An opponent whose first hero stands on the other side than its record says.
LadderRequest sideFaultLog(std::string_view playerName, int opponentId);

/// The tournament entry scene opening, with the player's score, gold, build kind and ladder count.
LadderRequest tournamentLog(std::string_view playerName, int score, int gold, int ladderCount);

} // namespace zorvak
