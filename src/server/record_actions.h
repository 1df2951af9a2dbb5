#pragma once

// The actions by which the game stores what it played and reads back the rest: line-up uploads of ladder matches
// and tower climbs, ladder results, the question board, redeem codes and the event log.

#include "server/api_request.h"

namespace zorvak::server {

Answer getQandAList(const Request& request);
Answer addQandA(const Request& request);
Answer addData(const Request& request);
Answer addTowerData(const Request& request);
Answer updateLadderWin(const Request& request);
Answer checkRedeemCode(const Request& request);
Answer addLog(const Request& request);

} // namespace zorvak::server
