// What the game state costs at start-up (its catalogues and the stage list file, before the login scene can show)
// and at every save of the player record.
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "platform/machine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace zorvak {
namespace {

// The process id keeps two runs at the same time apart. Both benchmarks of one process get the
// same path, and each removes the folder when done, so it is created anew on each call.
std::filesystem::path benchFolder()
{
    auto folder = std::filesystem::temp_directory_path() / ("zorvak-bench-state-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void makeGameState(benchmark::State& state)
{
    const auto folder = benchFolder();
    installDataFolderPath(folder);
    world().clear();
    world().startEmptyScene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&GameMan::Instance());
        // Going back to an empty scene between passes is left out of the measured time.
        state.PauseTiming();
        world().clear();
        world().startEmptyScene();
        state.ResumeTiming();
    }
    installDataFolderPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(makeGameState)->Unit(benchmark::kMillisecond);

void savePlayerRecord(benchmark::State& state)
{
    const auto folder = benchFolder();
    installDataFolderPath(folder);
    world().clear();
    world().startEmptyScene();
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    // Adding 100 and dropping the first digit pads to two digits: 1 gives 101 and Hero_01, 16
    // gives 116 and Hero_16.
    for (int hero = 1; hero <= 16; ++hero)
        game.playData->heroDataList.push_back({.HeroCode = "Hero_" + std::to_string(100 + hero).substr(1)});
    // All pieces share one id and differ in their uuid, 0 to 59.
    for (int piece = 0; piece < 60; ++piece)
        game.playData->gearInventory.AddItem(Gear{.id = "eq101", .uuid = std::to_string(piece)});
    for (auto _ : state) {
        // Changes the record, so that no pass saves the same content as the one before.
        ++game.playData->gold;
        game.UpdatePlayer();
    }
    world().clear();
    // The path is reset before the folder is removed, so that it does not go on naming a deleted
    // folder.
    installDataFolderPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(savePlayerRecord)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak
