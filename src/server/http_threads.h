#pragma once

// How the game server's HTTP daemon spreads its connections over threads: a thread for each connection, so that an
// answer that waits for the disk (an upload is synced before it is answered) holds up no other player's requests,
// and matchmaking grows with the players at once rather than stopping at a fixed number of threads.

namespace zorvak::server {

/// The daemon's flags for its threads, to be combined with the others.
unsigned int daemonThreading();

/// Connections served at once; the others wait to be accepted.
constexpr unsigned int connectionLimit = 256;

} // namespace zorvak::server
