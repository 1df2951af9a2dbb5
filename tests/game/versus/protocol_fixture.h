#pragma once

#include "game/versus/protocol/game_server_client.h"
#include "server/game_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace zorvak::testing {

inline constexpr const char* kRedeemCode = "K 春节&快乐=1";

/// A line-up of `heroes` copies of one hero standing on the left, each with the given cards.
inline SamllStagePlayerData roundOf(int heroes, const std::string& hero = "Hero_008")
{
    SamllStagePlayerData round;
    for (int index = 0; index < heroes; ++index)
        round.curHeroList.push_back(StageHero{
            .heroName = hero,
            .skillList = {{.CardName = "雷击", .CardLv = 3}, {.CardName = "融合_雷云", .CardLv = 3, .isSuper = true}},
            .pos_x = -6.3f - static_cast<float>(index),
            .pos_y = 1.7f,
            .HasE1 = index == 0});
    return round;
}

/// Ten rounds of 1, 2, 3, 3, 4, 4, 5, 5, 5 and 5 heroes, the last one without cards.
inline std::vector<SamllStagePlayerData> tenRounds()
{
    constexpr int kHeroes[] = {1, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    std::vector<SamllStagePlayerData> rounds;
    for (int heroes : kHeroes)
        rounds.push_back(roundOf(heroes));
    rounds.back().curHeroList.back().skillList.clear();
    return rounds;
}

inline std::vector<SamllTowerPlayerData> floorsOf(int count)
{
    std::vector<SamllTowerPlayerData> floors;
    for (int floor = 0; floor < count; ++floor)
        floors.push_back({.mapName = "海岛", .playerPos = "右", .curHeroList = roundOf(5, "Hero_014").curHeroList});
    for (auto& floor : floors)
        for (StageHero& hero : floor.curHeroList)
            hero.pos_x = -hero.pos_x;
    return floors;
}

/// Polls an answer on its way as a routine would, for at most a few seconds.
template <class Pending>
bool waitFor(const Pending& pending)
{
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 5s;
    while (!pending.done() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(5ms);
    return pending.done();
}

/// A fresh folder for a server's database, removed afterwards.
class ServerFolder {
public:
    ServerFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvak-protocol-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ServerFolder(const ServerFolder&) = delete;
    ServerFolder& operator=(const ServerFolder&) = delete;
    ~ServerFolder() { std::filesystem::remove_all(path_); }

    std::filesystem::path database() const { return path_ / "server.db"; }

private:
    std::filesystem::path path_;
};

/// A real game server on a free loopback port, over a database of its own, and two players' clients of it.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_ = std::make_unique<GameServer>(
            GameServerSettings{.host = "127.0.0.1", .port = 0, .database = database(), .redeemCodes = {kRedeemCode}});
        uploader_ = std::make_unique<GameServerClient>(std::make_shared<HttpServerLink>(server_->address()));
        opponent_ = std::make_unique<GameServerClient>(std::make_shared<HttpServerLink>(server_->address()));
    }

    void TearDown() override
    {
        finishHttpRequests();
        server_.reset();
    }

    std::filesystem::path database() const { return folder_.database(); }

    GameServerClient& uploader() { return *uploader_; }
    GameServerClient& opponent() { return *opponent_; }

private:
    ServerFolder folder_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<GameServerClient> uploader_;
    std::unique_ptr<GameServerClient> opponent_;
};

} // namespace zorvak::testing
