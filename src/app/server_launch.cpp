#include "app/server_launch.h"

#include "game/core/game_settings.h"
#include "game/core/state/startup_notices.h"

#include "game/versus/protocol/game_server_client.h"
#include "platform/database_probe.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/machine.h"
#include "platform/settings.h"
#include "server/foreign_database.h"
#include "server/game_server.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr const char* kRedeemCodesSetting = "server.redeemCodes";
constexpr const char* kDatabaseName = "server.db";
constexpr const char* kLoopbackHost = "127.0.0.1";
constexpr std::uint16_t kFreePort = 0;

// Mixed into the game's seed, so that the server's choices do not run in step with the game's own.
constexpr std::uint64_t kServerSeedMix = 0x5A0B'5E7E'D0C5'E21DULL;

/// The seed of the game's own server, once the game has one.
std::optional<std::uint64_t>& localServerSeed()
{
    static std::optional<std::uint64_t> seed;
    return seed;
}

/// The game's own server, while it runs.
std::unique_ptr<GameServer>& localServer()
{
    static std::unique_ptr<GameServer> server;
    return server;
}

/// A started server, and where an unreadable database went before it.
struct StartedServer {
    std::unique_ptr<GameServer> server;
    std::optional<std::filesystem::path> keptAside;
};

/// A server still being made: filling a new database takes a moment, which the title screen need not wait for.
std::future<StartedServer>& startingServer()
{
    static std::future<StartedServer> starting;
    return starting;
}

/// Keeps the database aside with its write-ahead log, so that a new one does not pick up the old log.
std::optional<std::filesystem::path> keepDatabaseAside(const std::filesystem::path& database)
{
    const auto aside = keepAside(database);
    if (!aside)
        return std::nullopt;
    std::error_code ignored;
    const auto log = std::filesystem::path(database).concat("-wal");
    if (std::filesystem::exists(log, ignored))
        std::filesystem::rename(log, std::filesystem::path(*aside).concat("-wal"), ignored);
    std::filesystem::remove(std::filesystem::path(database).concat("-shm"), ignored);
    return aside;
}

StartedServer makeServer(const GameServerSettings& serverSettings)
{
    StartedServer started;
    try {
        started.server = std::make_unique<GameServer>(serverSettings);
        return started;
    } catch (const std::runtime_error& failure) {
        logError("the game's own server cannot start: {}", failure.what());
        if (!isUnreadableDatabase(serverSettings.database) && !server::isForeignDatabase(serverSettings.database))
            return started;
    }
    started.keptAside = keepDatabaseAside(serverSettings.database);
    if (!started.keptAside)
        return started;
    try {
        started.server = std::make_unique<GameServer>(serverSettings);
    } catch (const std::runtime_error& failure) {
        logError("the game's own server cannot start on a new database either: {}", failure.what());
    }
    return started;
}

/// Takes a server that has finished starting, and points the game at it.
void adopt(StartedServer started, Settings& settings)
{
    if (started.keptAside)
        addStartupNotice(fmt::format(
            "⚠️ 对战服务器的数据无法读取，已另存为数据文件夹里的 {}，已换上新的数据",
            started.keptAside->filename().string()));
    localServer() = std::move(started.server);
    // A database that is kept as it is (written by a newer game, or on a disk that fails) leaves the versus modes
    // without a server: the player hears why before meeting a dead matchmaking.
    if (!localServer() && !started.keptAside)
        addStartupNotice(
            "⚠️ 对战服务器无法启动（数据来自更新的版本，或磁盘出错）：对战暂时不能进行，原数据保持不动");
    if (!localServer())
        return;
    settings.set(setting_key::kServerAddress, localServer()->address());
    logInfo("the game's own server answers at {}", localServer()->address());
}

std::vector<std::string> redeemCodes(const Settings& settings)
{
    std::vector<std::string> codes;
    const std::string list = settings.text(kRedeemCodesSetting);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string code = list.substr(start, comma - start);
        if (!code.empty())
            codes.push_back(code);
        start = comma + 1;
    }
    return codes;
}

} // namespace

void declareServerSettings(Settings& settings)
{
    settings.declare(
        {.key = kRedeemCodesSetting,
         .description =
             "The redeem codes that the game's own server accepts, separated by commas; the hub asks only about codes that begin with K.",
         .secret = true});
}

bool startLocalServer(Settings& settings, ServerStart start)
{
    if (!settings.text(setting_key::kServerAddress).empty())
        return true;
    stopLocalServer(settings);
    GameServerSettings serverSettings{.host = kLoopbackHost,
                                      .port = kFreePort,
                                      .database = dataFolderPath() / kDatabaseName,
                                      .redeemCodes = redeemCodes(settings),
                                      .seed = localServerSeed()};
    if (start == ServerStart::InBackground) {
        startingServer() = std::async(std::launch::async, makeServer, std::move(serverSettings));
        return true;
    }
    adopt(makeServer(serverSettings), settings);
    return localServer() != nullptr;
}

void seedLocalServer(std::uint64_t gameSeed)
{
    localServerSeed() = gameSeed ^ kServerSeedMix;
}

void pollLocalServer(Settings& settings)
{
    auto& starting = startingServer();
    if (starting.valid() && starting.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(starting.get(), settings);
}

void finishStartingLocalServer(Settings& settings)
{
    if (startingServer().valid())
        adopt(startingServer().get(), settings);
}

void stopLocalServer(Settings& settings)
{
    if (startingServer().valid())
        startingServer().get();
    if (!localServer())
        return;
    localServer().reset();
    settings.set(setting_key::kServerAddress, "");
}

} // namespace zorvak
