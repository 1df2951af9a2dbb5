#include "engine/path/path_seeker.h"
#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
} // namespace

// Counts every allocation of this test program, so that a test can ask whether a stretch of code made any.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace zorvak {
namespace {

/// A battlefield of the usual size with a wall that makes the units walk round it.
class SteadyStateTest : public ::testing::Test {
protected:
    SteadyStateTest()
    {
        pathfinder.addGrid({.name = "P1Grid"});
        world.add(Shape::box({0, 2}, {0.6f, 20}).onLayers(layers::kObstacle));
        pathfinder.scanAll();
    }

    ShapeWorld world;
    Pathfinder pathfinder{world};
};

TEST_F(SteadyStateTest, UnitsAskingForPathsEveryFrameAllocateNothingOnceWarm)
{
    std::vector<std::unique_ptr<PathSeeker>> seekers;
    for (int i = 0; i < 10; ++i)
        seekers.push_back(std::make_unique<PathSeeker>(pathfinder));
    auto askAll = [&](float shift) {
        for (std::size_t i = 0; i < seekers.size(); ++i) {
            const float y = static_cast<float>(i) - 5;
            seekers[i]->request("P1Grid", {-15, y, 0}, {15 - shift, shift - y, 0});
        }
        pathfinder.frame();
    };
    for (float shift : {0.0f, 0.5f, 1.0f})
        askAll(shift);
    const long before = allocations.load();
    for (float shift : {1.0f, 0.0f, 0.5f})
        askAll(shift);
    EXPECT_EQ(allocations.load(), before);
    EXPECT_EQ(seekers[3]->status(), PathStatus::Complete);
    EXPECT_GT(seekers[3]->points().size(), 50u);
}

} // namespace
} // namespace zorvak
