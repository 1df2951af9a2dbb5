#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {

/// The game server that the versus modes speak to: it stores the line-ups that players upload and hands them out as
/// opponents, and keeps the question board, the redeem codes and the event log. The game starts one on a free
/// loopback port when no server address is set; `zorvak-server` runs one for several players.
/// The protocol has no login, so a server belongs on a trusted network.
struct GameServerSettings {
    /// A numeric address or a host name to listen on.
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    std::uint16_t port = 8080;
    /// The database file; a new one is filled with computer-made line-ups.
    std::filesystem::path database = "zorvak-server.db";
    /// The codes that the redeem check accepts.
    std::vector<std::string> redeemCodes;
    /// Starts the server's random source, so that one seed and one sequence of requests give the same answers; none
    /// takes a seed from the machine. The times that records are stamped with come from the game's clock.
    std::optional<std::uint64_t> seed;
};

class GameServer {
public:
    /// Opens the database and starts answering on background threads. Throws std::runtime_error when the database
    /// cannot be opened or the address cannot be bound.
    explicit GameServer(const GameServerSettings& settings);

    /// Stops, as `stop` does.
    ~GameServer();

    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// The host and bound port as "HOST:PORT", with the port that was taken when 0 was asked for.
    std::string address() const;
    std::uint16_t port() const;

    /// Waits for the requests in progress, then closes the port and the database. Calling it again does nothing.
    void stop();

private:
    struct Running;
    std::unique_ptr<Running> running_;
    std::string host_;
    std::uint16_t port_ = 0;
};

} // namespace zorvak
