#pragma once

#include "game/versus/protocol/game_server_client.h"
#include "server/game_server.h"
#include "server/server_store.h"
#include "server/wire_client.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace zorvak::testing {

inline constexpr std::string_view knownRedeemCode = "K-7&7 秘密";

/// A real server on a free loopback port, over a database in a folder of its own.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ =
            std::filesystem::temp_directory_path() / ("zorvak-server-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        start();
    }

    void TearDown() override
    {
        finishHttpRequests();
        client_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path database() const { return folder_ / "server.db"; }

    void start()
    {
        server_ = std::make_unique<GameServer>(GameServerSettings{
            .host = "127.0.0.1", .port = 0, .database = database(), .redeemCodes = {std::string(knownRedeemCode)}});
        client_ = std::make_unique<GameServerClient>(std::make_shared<HttpServerLink>(server_->address()));
    }

    void stop()
    {
        client_.reset();
        server_.reset();
    }

    void restart()
    {
        stop();
        start();
    }

    std::uint16_t port() const { return server_->port(); }

    /// The game's own calls to the server.
    GameServerClient& client() { return *client_; }

    /// Requests as they stand on the wire, for what the game's calls would never send.
    WireReply call(std::string_view action, const QueryValues& values = {})
    {
        return wireGet(port(), ladderTarget(action, values));
    }

    /// The answer of an action that must succeed, read as JSON.
    nlohmann::json fetch(std::string_view action, const QueryValues& values = {})
    {
        WireReply reply = call(action, values);
        EXPECT_EQ(reply.status, 200) << action << ": " << reply.body;
        return nlohmann::json::parse(reply.body);
    }

    /// The counts of stored records, read beside the running server.
    server::StoreCounts counts() { return server::ServerStore(database()).counts(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<GameServerClient> client_;
};

} // namespace zorvak::testing
