#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace zorvak {
namespace {

constexpr int kWidth = 82;
constexpr int kDepth = 50;
constexpr float kNodeSize = 0.5f;
constexpr int kTrees = 40;
constexpr int kUnitsAsking = 20;

Shape obstacle(Shape shape)
{
    return shape.onLayers(layers::kObstacle);
}

/// A 41 by 25 battlefield crossed by five walls with gaps at alternate ends, turned crates and a scatter of trees:
/// a path from the west edge to the east edge winds through every gap.
struct WalledField {
    ShapeWorld world;
    Pathfinder pathfinder{world};
    GridGraph* grid = nullptr;
    ShapeId crate;

    WalledField()
    {
        grid = &pathfinder.addGrid({.name = "P1Grid", .width = kWidth, .depth = kDepth, .nodeSize = kNodeSize});
        for (int i = 0; i < 5; ++i) {
            const float x = -12 + 6 * static_cast<float>(i);
            const float y = i % 2 == 0 ? 2 : -2;
            world.add(obstacle(Shape::box({x, y}, {0.6f, 21})));
        }
        for (int i = 0; i < kTrees; ++i) {
            const float x = -18 + static_cast<float>((i * 37) % 36);
            const float y = -10 + static_cast<float>((i * 53) % 20);
            world.add(obstacle(Shape::circle({x + 0.3f, y + 0.1f}, 0.4f)));
        }
        crate = world.add(obstacle(Shape::box({-15, -8}, {1.5f, 1.5f}, 30)));
        world.add(obstacle(Shape::box({15, 8}, {2, 1}, 45)));
        pathfinder.scanAll();
    }
};

void pathAcrossWalledGrid(benchmark::State& state)
{
    WalledField field;
    std::vector<glm::vec3> points;
    GridPathSearch search;
    PathStatus status = PathStatus::Failed;
    for (auto _ : state) {
        status = search.find(*field.grid, {-19.5f, 0, 0}, {19.5f, 0, 0}, points);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["expanded"] = search.expanded();
    state.counters["complete"] = status == PathStatus::Complete ? 1 : 0;
}
BENCHMARK(pathAcrossWalledGrid)->Unit(benchmark::kMicrosecond);

/// A fight as it usually stands: trees, a fissure of seven pieces across the middle, no long walls.
void pathAcrossTreesAndFissure(benchmark::State& state)
{
    ShapeWorld world;
    Pathfinder pathfinder(world);
    GridGraph& grid = pathfinder.addGrid({.name = "P1Grid", .width = kWidth, .depth = kDepth, .nodeSize = kNodeSize});
    for (int i = 0; i < kTrees; ++i) {
        const float x = -18 + static_cast<float>((i * 37) % 36);
        const float y = -10 + static_cast<float>((i * 53) % 20);
        world.add(obstacle(Shape::circle({x + 0.3f, y + 0.1f}, 0.4f)));
    }
    for (int i = 1; i <= 7; ++i)
        world.add(obstacle(Shape::circle({2, -4 + static_cast<float>(i)}, 0.5f)));
    pathfinder.scanAll();
    std::vector<glm::vec3> points;
    GridPathSearch search;
    for (auto _ : state) {
        search.find(grid, {-19.5f, 0, 0}, {19.5f, 0, 0}, points);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(points.size());
    state.counters["expanded"] = search.expanded();
}
BENCHMARK(pathAcrossTreesAndFissure)->Unit(benchmark::kMicrosecond);

/// The worst case: the goal is walled in, so the search walks every node it can reach.
void pathToWalledInGoal(benchmark::State& state)
{
    WalledField field;
    field.world.add(obstacle(Shape::box({18, 0}, {3, 0.3f})));
    field.world.add(obstacle(Shape::box({18, 3}, {3, 0.3f})));
    field.world.add(obstacle(Shape::box({16.5f, 1.5f}, {0.3f, 3})));
    field.world.add(obstacle(Shape::box({19.5f, 1.5f}, {0.3f, 3})));
    field.pathfinder.scanAll();
    std::vector<glm::vec3> points;
    for (auto _ : state) {
        field.pathfinder.findPath(*field.grid, {-19.5f, 0, 0}, {18, 1.5f, 0}, points);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(pathToWalledInGoal)->Unit(benchmark::kMicrosecond);

void rescanWholeGrid(benchmark::State& state)
{
    WalledField field;
    for (auto _ : state)
        field.grid->scan(field.world);
}
BENCHMARK(rescanWholeGrid)->Unit(benchmark::kMicrosecond);

/// What a moved obstacle costs: its old and its new place.
void rescanAroundOneObstacle(benchmark::State& state)
{
    WalledField field;
    const Rect bounds = boundsOf(field.world.shape(field.crate));
    for (auto _ : state)
        field.grid->rescan(field.world, bounds);
}
BENCHMARK(rescanAroundOneObstacle)->Unit(benchmark::kMicrosecond);

/// A frame of a busy fight: twenty units ask for paths and the next frame answers them.
void frameAnsweringTwentyUnits(benchmark::State& state)
{
    WalledField field;
    std::vector<glm::vec3> kept;
    for (auto _ : state) {
        for (int i = 0; i < kUnitsAsking; ++i) {
            const float y = -9 + static_cast<float>(i);
            field.pathfinder.requestPath("P1Grid", {-19, y, 0}, {19, -y, 0}, [&](const PathAnswer& answer) {
                kept.assign(answer.points.begin(), answer.points.end());
            });
        }
        field.pathfinder.frame();
    }
}
BENCHMARK(frameAnsweringTwentyUnits)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorvak
