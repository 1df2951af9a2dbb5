// What the shared widgets cost: making the scene that holds all of them (the toast, a hint banner, the back button
// and the settings panel), and one frame while the toast breathes and the music keeps its time.
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

namespace zorvak {
namespace {

constexpr const char* kWidgetScene = "sheet/widgets";

void BM_BuildWidgetScene(benchmark::State& state)
{
    for (auto _ : state) {
        world().clear();
        world().loadSceneNow(kWidgetScene);
        world().step();
    }
    world().clear();
}
BENCHMARK(BM_BuildWidgetScene)->Unit(benchmark::kMicrosecond);

void BM_WidgetSceneFrame(benchmark::State& state)
{
    world().clear();
    world().loadSceneNow(kWidgetScene);
    for (auto _ : state)
        world().step();
    world().clear();
}
BENCHMARK(BM_WidgetSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak
