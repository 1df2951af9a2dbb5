#pragma once

// A server database full of ladder line-ups for the server benchmarks: a few hundred distinct line-ups, as the
// computer makes them, uploaded over and over at random scores until the store holds the count asked for.

#include "server/server_store.h"

namespace zorvak::bench {

constexpr int highestBenchScore = 5000;

void fillLadders(server::ServerStore& store, int lineups);

/// A line-up as a player uploads it, for a score.
server::LadderUpload ladderUpload(std::uint64_t seed, int score);

} // namespace zorvak::bench
