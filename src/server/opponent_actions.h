#pragma once

// The actions by which the game asks for opponents: a ladder line-up near the player's score, the tournament's
// field, the tower's floors with their master, and the masters of every tier.

#include "server/api_request.h"

namespace zorvak::server {

Answer getLadderData(const Request& request);
Answer getJbsData(const Request& request);
Answer getTowerData(const Request& request);
Answer getTowerMaster(const Request& request);

} // namespace zorvak::server
