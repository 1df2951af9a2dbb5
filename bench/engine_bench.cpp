// What the scene itself costs a frame: 10,000 behaviours that each do almost nothing (a unit's idle timer, a
// prop's sway), so that the time measured is the world's walk through its objects and life cycle.
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zorvak {
namespace {

constexpr int kIdleBehaviours = 10'000;
/// Objects grouped under a few parents, as units sit under their team's root.
constexpr int kPerParent = 100;

/// Counts frames and nothing more.
class IdleCounter : public Behaviour {
public:
    int frames = 0;

    std::string_view typeName() const override { return "IdleCounter"; }

protected:
    void onFrame() override { ++frames; }
};

void buildIdleScene(int count)
{
    world().clear();
    world().startEmptyScene("bench", Orientation::Landscape);
    GameObject* parent = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % kPerParent == 0)
            parent = &world().createObject("team" + std::to_string(i / kPerParent));
        world().createObject("unit", parent).add<IdleCounter>();
    }
    world().step();
}

void BM_StepIdleBehaviours(benchmark::State& state)
{
    buildIdleScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        world().step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    world().clear();
}
BENCHMARK(BM_StepIdleBehaviours)->Arg(kIdleBehaviours)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak
