/*
 * Checks how a grid of nodes is laid out and how shapes in a ShapeWorld decide which of its nodes
 * are walkable. A scan reads the world as it stands at that moment; later changes to a shape reach
 * the grid through another scan, or through a rescan of the area the shape touched. Most tests
 * therefore add shapes, scan, and then ask about points by way of the nearest node. The rescan
 * tests compare the walkability of a whole grid with that of a second grid, so a stale node
 * anywhere shows up.
 */
#include "engine/path/grid_graph.h"
#include "engine/physics/shape_world.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zorvak {
namespace {

Shape obstacle(Shape shape)
{
    return shape.onLayers(layers::kObstacle);
}

std::vector<bool> walkability(const GridGraph& grid)
{
    std::vector<bool> result;
    for (int node = 0; node < grid.nodeCount(); ++node)
        result.push_back(grid.isWalkable(node));
    return result;
}

TEST(GridGraph, LaysItsNodesOutRoundTheCentre)
{
    // 82 nodes of 0.5 make 41 units and 50 make 25, so the low corner is (80 - 20.5, 0 - 12.5) =
    // (59.5, -12.5). Node 0 has its centre half a node further in, at (59.75, -12.25).
    const GridGraph grid({.name = "map2Grid", .center = {80, 0}, .width = 82, .depth = 50, .nodeSize = 0.5f});
    EXPECT_EQ(grid.bounds(), (Rect{59.5f, -12.5f, 41, 25}));
    EXPECT_EQ(grid.position(0), (glm::vec2{59.75f, -12.25f}));
    EXPECT_EQ(grid.position(grid.nodeAt(81, 49)), (glm::vec2{100.25f, 12.25f}));
    // (80.1 - 59.5) / 0.5 = 41.2 gives column 41, and (0.1 + 12.5) / 0.5 = 25.2 gives row 25. The
    // two points after it lie outside the grid and are clamped on each axis to the edge.
    EXPECT_EQ(grid.nearestNode({80.1f, 0.1f}), grid.nodeAt(41, 25));
    EXPECT_EQ(grid.nearestNode({0, 100}), grid.nodeAt(0, 49));
    EXPECT_EQ(grid.nearestNode({1000, -1000}), grid.nodeAt(81, 0));
}

TEST(GridGraph, RefusesAGridWithoutNodes)
{
    EXPECT_THROW(GridGraph({.width = 0}), std::invalid_argument);
    EXPECT_THROW(GridGraph({.nodeSize = 0}), std::invalid_argument);
}

class GridScanTest : public ::testing::Test {
protected:
    /// 20 by 10 nodes of size 1: node centres at x -9.5 to 9.5 and y -4.5 to 4.5.
    GridGraph grid{{.name = "P1Grid", .width = 20, .depth = 10, .nodeSize = 1}};
    ShapeWorld world;

    // A point outside the grid answers for the edge node nearest to it, which is a border node and
    // so not walkable.
    bool walkableAt(glm::vec2 point) const { return grid.isWalkable(grid.nearestNode(point)); }
};

TEST_F(GridScanTest, BorderNodesAreNeverWalkable)
{
    grid.scan(world);
    for (int node = 0; node < grid.nodeCount(); ++node)
        EXPECT_EQ(grid.isWalkable(node), !grid.isBorder(node)) << node;
}

TEST_F(GridScanTest, OnlyEnabledShapesOnTheObstacleLayersBlock)
{
    world.add(obstacle(Shape::box({-5.5f, 0.5f}, {0.2f, 0.2f})));
    world.add(Shape::box({-3.5f, 0.5f}, {0.2f, 0.2f}));
    const ShapeId asleep = world.add(obstacle(Shape::box({-1.5f, 0.5f}, {0.2f, 0.2f})));
    world.setEnabled(asleep, false);
    world.add(obstacle(Shape::circle({1.5f, 0.5f}, 0.1f)).asTrigger());
    // Turned by 90 degrees, the 2.9 side runs along y from -0.95 to 1.95. It covers the centres at
    // -0.5, 0.5 and 1.5 but not 2.5, and the 0.1 side leaves column 4.5 free.
    world.add(obstacle(Shape::box({5.5f, 0.5f}, {2.9f, 0.1f}, 90)));
    grid.scan(world);
    EXPECT_FALSE(walkableAt({-5.5f, 0.5f}));
    EXPECT_TRUE(walkableAt({-3.5f, 0.5f}));
    EXPECT_TRUE(walkableAt({-1.5f, 0.5f}));
    EXPECT_FALSE(walkableAt({1.5f, 0.5f}));
    EXPECT_TRUE(walkableAt({2.5f, 0.5f}));
    for (float y : {-0.5f, 0.5f, 1.5f})
        EXPECT_FALSE(walkableAt({5.5f, y})) << y;
    EXPECT_TRUE(walkableAt({5.5f, 2.5f}));
    EXPECT_TRUE(walkableAt({4.5f, 0.5f}));
}

TEST_F(GridScanTest, ARegionRescanAgreesWithAFullScan)
{
    world.add(obstacle(Shape::box({-6, 1}, {3, 0.5f}, 30)));
    world.add(obstacle(Shape::circle({4, -2}, 1.2f)));
    const ShapeId moving = world.add(obstacle(Shape::box({0, 0}, {1.5f, 4}, 15)));
    grid.scan(world);
    // The second stop overlaps the circle, so moving on must not free nodes the circle still
    // covers. The last one reaches over the edge of the grid.
    const std::vector<glm::vec2> stops{{1, 1}, {3.7f, -1.6f}, {-5.2f, 0.8f}, {8.6f, 4.2f}};
    for (glm::vec2 stop : stops) {
        SCOPED_TRACE(testing::Message() << stop.x << ", " << stop.y);
        // Read before the move, since afterwards the world knows just the new place. Both areas
        // need a rescan: the old one to free nodes, the new one to block them.
        const Rect before = boundsOf(world.shape(moving));
        world.move(moving, stop, stop.x * 10);
        grid.rescan(world, before);
        grid.rescan(world, boundsOf(world.shape(moving)));
        GridGraph fresh(grid.settings());
        fresh.scan(world);
        EXPECT_EQ(walkability(grid), walkability(fresh));
    }
}

TEST_F(GridScanTest, RescanFreesTheNodesOfADisabledObstacle)
{
    const ShapeId rock = world.add(obstacle(Shape::circle({0.5f, 0.5f}, 1)));
    grid.scan(world);
    ASSERT_FALSE(walkableAt({0.5f, 0.5f}));
    world.setEnabled(rock, false);
    grid.rescan(world, boundsOf(world.shape(rock)));
    // The bounds of a disabled shape still tell where it stood. The grid compared with has not
    // been scanned at all, so its border must be unwalkable from construction.
    EXPECT_EQ(walkability(grid), walkability(GridGraph(grid.settings())));
}

TEST_F(GridScanTest, NearestWalkableNodeLeavesTheObstacleByTheShortestWay)
{
    // The box spans x -1.6 to 1.6 and y -2.6 to 2.6, so the first free centres are at 2.5 across
    // and 3.5 up. From (1.1, 0.6) the way out sideways is about 1.4; from (-0.3, 2.2) the way up
    // is about 1.3.
    world.add(obstacle(Shape::box({0, 0}, {3.2f, 5.2f})));
    grid.scan(world);
    ASSERT_FALSE(walkableAt({0.4f, 0.5f}));
    EXPECT_EQ(grid.position(*grid.nearestWalkableNode({1.1f, 0.6f})), (glm::vec2{2.5f, 0.5f}));
    EXPECT_EQ(grid.position(*grid.nearestWalkableNode({-0.3f, 2.2f})), (glm::vec2{-0.5f, 3.5f}));
    EXPECT_EQ(grid.position(*grid.nearestWalkableNode({-3, -3})), (glm::vec2{-2.5f, -2.5f}));
}

TEST_F(GridScanTest, AGridCoveredWholeHasNoWalkableNode)
{
    world.add(obstacle(Shape::box({0, 0}, {30, 30})));
    grid.scan(world);
    EXPECT_FALSE(grid.nearestWalkableNode({0, 0}));
}

TEST_F(GridScanTest, ReshapeForgetsTheOldScan)
{
    world.add(obstacle(Shape::box({0, 0}, {2, 2})));
    grid.scan(world);
    GridSettings wide = grid.settings();
    wide.width = 82;
    wide.depth = 50;
    wide.nodeSize = 0.5f;
    grid.reshape(wide);
    EXPECT_EQ(grid.nodeCount(), 82 * 50);
    // The new nodes start out walkable even where the box stands, until the next scan reads the
    // world again.
    EXPECT_TRUE(walkableAt({0.25f, 0.25f}));
    grid.scan(world);
    EXPECT_FALSE(walkableAt({0.25f, 0.25f}));
    EXPECT_TRUE(walkableAt({1.75f, 0.25f}));
}

} // namespace
} // namespace zorvak
