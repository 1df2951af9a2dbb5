#pragma once

// The game server that the game runs inside itself. With no "server.address" set, the game starts its own
// `GameServer` on a free loopback port at start-up, with its database "server.db" in the data folder, and points
// "server.address" at it, so that the versus modes, the question board and the event logs work without a network.
// It stops at shutdown.

#include <cstdint>

namespace zorvak {

class Settings;

/// Declares "server.redeemCodes" with its description (the game's own settings declare the addresses); call it
/// before the settings file is read.
void declareServerSettings(Settings& settings);

enum class ServerStart {
    /// Started before the call returns.
    Now,
    /// Started on a thread of its own; `pollLocalServer` sets the address once it answers.
    InBackground,
};

/// Starts the game's own server when `settings` name no server address, and sets the address to it. A server that
/// cannot start is logged; the game then runs with no server, and every request gets no answer. True when the game
/// has a server address afterwards (or, in the background, may get one).
bool startLocalServer(Settings& settings, ServerStart start = ServerStart::Now);

/// Seeds the game's own server from the game's seed, for every later start, so that one seed and one script give
/// the same opponents; until it is called the server takes a seed from the machine.
void seedLocalServer(std::uint64_t gameSeed);

/// Points the game at a server started in the background once it is ready; cheap to call every frame.
void pollLocalServer(Settings& settings);
/// Waits for a server started in the background, so that a scripted run meets it at the same moment every time.
void finishStartingLocalServer(Settings& settings);

/// Stops the game's own server, if it runs, and clears the address that pointed at it.
void stopLocalServer(Settings& settings);

} // namespace zorvak
