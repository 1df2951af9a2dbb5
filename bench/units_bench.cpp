#include "allocation_count.h"
#include "bench_field.h"
#include "engine/scene/world.h"
#include "game/units/common/box_collider.h"
#include "game/units/hero/unit_class.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace zorvak {
namespace {

/// Tough fighters with light blows, so that a measured stretch of the fight has every unit searching, walking and
/// striking and nobody falling.
constexpr UnitRecipe kBenchMelee{.name = "木桩战士", .maxHp = 100000000, .damage = 1, .attackCD = 1, .attackType = 1};
constexpr UnitRecipe kBenchRanged{.name = "木桩射手", .maxHp = 100000000, .damage = 1, .attackCD = 1, .attackType = 2};

/// How far from the middle the front columns stand.
constexpr float kFront = 12;

class BenchUnit : public UnitClass {
public:
    explicit BenchUnit(const UnitRecipe& recipe) : UnitClass(recipe) {}
};

/// A 41 by 25 battlefield with a few walls and two lines of units facing each other.
struct BenchFight : BenchField {
    std::vector<BenchUnit*> units;

    explicit BenchFight(int perSide) : BenchField(11, {.name = "P1Grid", .width = 82, .depth = 50, .nodeSize = 0.5f})
    {
        for (int i = 0; i < 3; ++i) {
            GameObject& wall = world().createObject("围墙");
            wall.setTag("围墙");
            wall.transform().setPosition({-4.0f + 4.0f * static_cast<float>(i), i % 2 == 0 ? 3.0f : -3.0f, 0});
            wall.add<BoxCollider>(glm::vec2(0.6f, 10), glm::vec2(0, 0), layers::kObstacle);
        }
        pathfinder.scanAll();
        for (int i = 0; i < perSide; ++i) {
            spawn("P1", i, perSide);
            spawn("P2", i, perSide);
        }
        registry.isCanFight = true;
    }

    void spawn(const std::string& tag, int index, int perSide)
    {
        GameObject& object = world().createObject(tag + std::to_string(index));
        object.transform().setPosition(linePlace(tag, index, perSide, kFront));
        object.add<BoxCollider>();
        auto& unit = object.add<BenchUnit>(index % 4 == 0 ? kBenchRanged : kBenchMelee);
        enlist(object, unit, tag);
        units.push_back(&unit);
    }
};

/// One logic step of a fight in full swing: every unit's cooldowns, buffs, search, walking and blows, and the path
/// answers of the frame.
void fightStep(benchmark::State& state)
{
    BenchFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < 240; ++i)
        world().step();
    for (auto _ : state)
        world().step();
    state.counters["units"] = static_cast<double>(fight.units.size());
}
BENCHMARK(fightStep)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

/// The per-frame target search of every unit, with the allocations it made.
void targetSearch(benchmark::State& state)
{
    BenchFight fight(static_cast<int>(state.range(0)));
    for (int i = 0; i < 60; ++i)
        world().step();
    long long made = 0;
    for (auto _ : state) {
        const long long before = allocationCount();
        for (BenchUnit* unit : fight.units)
            benchmark::DoNotOptimize(unit->FindTarget());
        made += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK(targetSearch)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak
