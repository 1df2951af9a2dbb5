// What a late tournament round costs: one logic step of the round scene with all four maps fighting, each with both
// castles, the giants, the soldiers and three heroes a side. The counters give the mean and the 99th percentile of
// the steps over the first ten seconds of the fight.
#include "app/game_links.h"
#include "engine/scene/world.h"
#include "game/core/state/game_man.h"
#include "game/core/state/player_record_loader.h"
#include "game/versus/tournament/game_speed_controller_jbs.h"
#include "game/versus/tournament/jbs_manager.h"
#include "game/versus/tournament/scene_map_list_manage.h"
#include "platform/machine.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <unistd.h>

namespace zorvak {
namespace {

constexpr int kOpponents = 7;
constexpr int kLateRound = 9;
constexpr int kLastHeart = 1;
constexpr int kHeroes = 3;
constexpr int kWarmUpSteps = 30;

void prepareField()
{
    // The card catalogue learns from the skill classes which cards are passive; without it a passive card is taken
    // for one made from a template and looked up by an empty name.
    linkGameState();
    GameMan& game = GameMan::Instance();
    game.playData = std::make_shared<PlayerData>(newStartRecord());
    game.Init();
    game.playType = PlayType::锦标赛模式;
    std::vector<std::string> names;
    for (const std::string& name : game.InitwaitChooseHeros())
        if (game.heroModel_dic.find(name))
            names.push_back(name);
    for (std::size_t hero = 0; hero < std::min<std::size_t>(kHeroes, names.size()); ++hero)
        game.ChooseHero(game.heroModel_dic.find(names[hero])->Clone());
    JBSManager& state = JBSManager::Instance();
    state.InitJBS();
    state.curMapName = "密林";
    state.curRoundNo = kLateRound;
    state.meData->battleHeartCount = kLastHeart;
    for (int index = 0; index < kOpponents; ++index) {
        auto record = std::make_shared<JBSPlayerData>();
        record->ladder.UserName = "对手" + std::to_string(index + 1);
        record->ladder.PlayPos = index % 2 == 0 ? "右" : "左";
        record->shortName = record->ladder.UserName;
        record->battleHeartCount = kLastHeart;
        SamllStagePlayerData lineup;
        for (int hero = 0; hero < kHeroes; ++hero)
            lineup.curHeroList.push_back({.heroName = names[static_cast<std::size_t>(index + hero) % names.size()]});
        record->roundDatas.assign(10, lineup);
        state.playerDataList.push_back(record);
    }
}

void BM_TournamentLateRoundStep(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("zorvak-bench-jbs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    installDataFolderPath(folder);
    world().clear();
    world().startEmptyScene();
    rng().seed(3);
    prepareField();
    world().loadSceneNow(Scene_MapListManage::kSceneName);
    world().step();
    world().find("GameSpeedController_JBS")->get<GameSpeedController_JBS>()->Btn_Go();
    for (int warm = 0; warm < kWarmUpSteps; ++warm)
        world().step();
    std::vector<double> steps;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world().step();
        steps.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(steps);
    state.counters["mean_ms"] = std::accumulate(steps.begin(), steps.end(), 0.0) / static_cast<double>(steps.size());
    state.counters["p99_ms"] = steps[static_cast<std::size_t>(0.99 * static_cast<double>(steps.size() - 1))];
    world().clear();
    installDataFolderPath({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TournamentLateRoundStep)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
} // namespace zorvak
