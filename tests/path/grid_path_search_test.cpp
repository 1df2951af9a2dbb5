/*
 * Runs GridPathSearch over scanned grids and checks the status and the points it writes into the
 * caller's vector. Start and goal are first moved to the nearest passable nodes, and the path then
 * runs from node centre to node centre. A table of cases covers the routes themselves, with one
 * helper checking that every step is legal and others measuring the result. The remaining tests
 * cover height, reuse of the vector, failure and the border. A grid has to be scanned after its
 * obstacles are placed, or the search won't see them.
 */
#include "engine/path/grid_graph.h"
#include "engine/path/grid_path_search.h"
#include "engine/physics/shape_world.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorvak {
namespace {

/// Blocks exactly the node whose centre is given, and none of its neighbours.
void blockNode(ShapeWorld& world, glm::vec2 centre)
{
    // Neighbouring centres are 1 away on these grids, far outside a box that reaches 0.1 from its
    // centre.
    world.add(Shape::box(centre, {0.2f, 0.2f}).onLayers(layers::kObstacle));
}

/// Blocks the column of nodes at x from y low to y high, node centres included.
void blockColumn(ShapeWorld& world, float x, float low, float high)
{
    // The box is centred between the two ends: -7 to 3.5 gives centre -1.75 and height 10.5, which
    // blocks the rows from -6.5 to 3.5 and leaves 4.5 open.
    world.add(Shape::box({x, (low + high) / 2}, {0.2f, high - low}).onLayers(layers::kObstacle));
}

// One row of the table. Cases name their fields, which C++ requires in the order of declaration,
// and an optional left out means that check is skipped.
struct SearchCase {
    std::string name;
    std::function<void(ShapeWorld&)> obstacles;
    glm::vec3 from;
    glm::vec3 to;
    PathStatus status;
    /// The centre of the first and last node; the last is left out where several nodes are equally right.
    glm::vec2 first;
    std::optional<glm::vec2> last;
    /// Some node the path must pass, and the path's length when it is known.
    std::optional<glm::vec2> passes = std::nullopt;
    std::optional<float> length = std::nullopt;
};

class GridPathSearchTest : public ::testing::Test {
protected:
    /// 22 by 14 nodes of size 1 round the origin: node centres at x -10.5 to 10.5 and y -6.5 to 6.5.
    GridGraph grid{{.name = "P1Grid", .width = 22, .depth = 14, .nodeSize = 1}};
    ShapeWorld world;
    GridPathSearch search;
    std::vector<glm::vec3> points;

    /// Every step goes to a neighbouring passable node, and a diagonal step only between two passable ones.
    void expectWalkable() const
    {
        // A failed ASSERT returns from this helper, not from the test that called it, so the
        // caller goes on with its own checks.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int node = grid.nearestNode(points[i]);
            ASSERT_TRUE(grid.isWalkable(node)) << "point " << i;
            ASSERT_EQ(glm::vec2(points[i]), grid.position(node)) << "point " << i;
            if (i == 0)
                continue;
            const int before = grid.nearestNode(points[i - 1]);
            const int dx = grid.column(node) - grid.column(before);
            const int dy = grid.row(node) - grid.row(before);
            // The last condition refuses a step that stays on the same node, so a point written
            // twice fails here.
            ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0)) << "step " << i;
            // A step from (0.5, 0.5) to (1.5, 1.5) needs both (1.5, 0.5) and (0.5, 1.5) to be
            // passable, so that a unit doesn't clip the corner of an obstacle.
            if (dx != 0 && dy != 0) {
                EXPECT_TRUE(grid.isWalkable(grid.nodeAt(grid.column(before) + dx, grid.row(before))));
                EXPECT_TRUE(grid.isWalkable(grid.nodeAt(grid.column(before), grid.row(before) + dy)));
            }
        }
    }

    float length() const
    {
        // Starts from the second point, so an empty path or a single point has length 0.
        float total = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            total += glm::distance(points[i - 1], points[i]);
        return total;
    }

    bool passes(glm::vec2 node) const
    {
        for (const glm::vec3& point : points) {
            // Exact comparison works because the centres of this grid end in .5, which a float
            // holds without rounding.
            if (glm::vec2(point) == node)
                return true;
        }
        return false;
    }
};

TEST_F(GridPathSearchTest, FindsTheShortestWalkBetweenTheNearestPassableNodes)
{
    const std::vector<SearchCase> cases{
        {.name = "open field",
         .obstacles = [](ShapeWorld&) {},
         .from = {-5.4f, 0.6f, 0},
         .to = {5.5f, 0.5f, 0},
         .status = PathStatus::Complete,
         .first = {-5.5f, 0.5f},
         .last = glm::vec2{5.5f, 0.5f},
         .length = 11},
        {.name = "open field, on a slant",
         .obstacles = [](ShapeWorld&) {},
         .from = {-5.5f, -3.5f, 0},
         .to = {2.5f, 2.5f, 0},
         .status = PathStatus::Complete,
         .first = {-5.5f, -3.5f},
         .last = glm::vec2{2.5f, 2.5f},
         .length = 2 + 6 * 1.41421356f},
        {.name = "wall with a gap",
         .obstacles =
             [](ShapeWorld& world) {
                 // The two pieces block column 0.5 except for the row at 4.5, which makes that
                 // node the one way through.
                 blockColumn(world, 0.5f, -7, 3.5f);
                 blockColumn(world, 0.5f, 5.5f, 7);
             },
         .from = {-5.5f, 0.5f, 0},
         .to = {5.5f, 0.5f, 0},
         .status = PathStatus::Complete,
         .first = {-5.5f, 0.5f},
         .last = glm::vec2{5.5f, 0.5f},
         .passes = glm::vec2{0.5f, 4.5f}},
        {.name = "blocked goal gives the nearest passable node",
         .obstacles =
             [](ShapeWorld& world) {
                 // From the goal (5.6, 0.5) the node at 6.5 is 0.9 away and the one at 4.5 is 1.1
                 // away, so the path ends beyond the blocked node.
                 blockNode(world, {5.5f, 0.5f});
             },
         .from = {-5.5f, 0.5f, 0},
         .to = {5.6f, 0.5f, 0},
         .status = PathStatus::Complete,
         .first = {-5.5f, 0.5f},
         .last = glm::vec2{6.5f, 0.5f}},
        {.name = "start inside a wall is moved out",
         .obstacles =
             [](ShapeWorld& world) {
                 blockNode(world, {-5.5f, 0.5f});
             },
         .from = {-5.4f, 0.5f, 0},
         .to = {0.5f, 0.5f, 0},
         .status = PathStatus::Complete,
         .first = {-4.5f, 0.5f},
         .last = glm::vec2{0.5f, 0.5f},
         .length = 5},
        {.name = "unreachable region ends next to it",
         .obstacles =
             [](ShapeWorld& world) {
                 // These four calls close a ring round (5.5, 0.5). The goal node stays passable
                 // and so isn't moved, but no step leads in. Four free nodes lie 2 away from it,
                 // and the expected (3.5, 0.5) is the one closest to the start.
                 blockColumn(world, 4.5f, -0.5f, 1.5f);
                 blockColumn(world, 6.5f, -0.5f, 1.5f);
                 blockNode(world, {5.5f, -0.5f});
                 blockNode(world, {5.5f, 1.5f});
             },
         .from = {-5.5f, 0.5f, 0},
         .to = {5.5f, 0.5f, 0},
         .status = PathStatus::Partial,
         .first = {-5.5f, 0.5f},
         .last = glm::vec2{3.5f, 0.5f}},
        {.name = "no cutting between two corners",
         .obstacles =
             [](ShapeWorld& world) {
                 // With both side nodes blocked the diagonal is barred, and so is each diagonal
                 // round (1.5, 0.5). The way is down, right, right, up, up, left: six straight
                 // steps.
                 blockNode(world, {1.5f, 0.5f});
                 blockNode(world, {0.5f, 1.5f});
             },
         .from = {0.5f, 0.5f, 0},
         .to = {1.5f, 1.5f, 0},
         .status = PathStatus::Complete,
         .first = {0.5f, 0.5f},
         .last = glm::vec2{1.5f, 1.5f},
         .length = 6},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps obstacles from piling up, and the scan replaces what the
        // grid held. The search object and the points are shared on purpose of reuse, so state
        // left by one case would disturb the next.
        ShapeWorld fresh;
        c.obstacles(fresh);
        grid.scan(fresh);
        ASSERT_EQ(search.find(grid, c.from, c.to, points), c.status);
        // Must hold before front() and back() are read below, which are undefined on an empty
        // vector.
        ASSERT_FALSE(points.empty());
        expectWalkable();
        EXPECT_EQ(glm::vec2(points.front()), c.first);
        if (c.last) {
            EXPECT_EQ(glm::vec2(points.back()), *c.last);
        }
        if (c.passes) {
            EXPECT_TRUE(passes(*c.passes));
        }
        if (c.length) {
            EXPECT_NEAR(length(), *c.length, 1e-4f);
        }
    }
}

TEST_F(GridPathSearchTest, EveryPointKeepsTheStartsHeight)
{
    grid.scan(world);
    search.find(grid, {-5, 0, 2.5f}, {5, 3, -1}, points);
    // More than two points means the check also covers nodes between the start and the goal, whose
    // height of -1 must not show up.
    ASSERT_GT(points.size(), 2u);
    for (const glm::vec3& point : points)
        EXPECT_EQ(point.z, 2.5f);
}

TEST_F(GridPathSearchTest, ASearchEmptiesTheOldPointsFirst)
{
    grid.scan(world);
    search.find(grid, {-5, 0, 0}, {5, 0, 0}, points);
    search.find(grid, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, points);
    // The first path is about ten steps long, so points added to it rather than replacing it would
    // give far more than two.
    EXPECT_EQ(points.size(), 2u);
}

TEST_F(GridPathSearchTest, FailsWithNoPassableNode)
{
    world.add(Shape::box({0, 0}, {40, 40}).onLayers(layers::kObstacle));
    grid.scan(world);
    // Filled beforehand so that the last check proves a failed search clears the vector too.
    points.assign(3, glm::vec3{});
    EXPECT_EQ(search.find(grid, {0, 0, 0}, {1, 1, 0}, points), PathStatus::Failed);
    EXPECT_TRUE(points.empty());
}

TEST_F(GridPathSearchTest, ABrokenPositionFindsNoPath)
{
    grid.scan(world);
    // The grid is open apart from its border, so the failure can come from the NaN alone, once in
    // the start and once in the goal.
    EXPECT_EQ(search.find(grid, {std::nanf(""), 0, 0}, {1, 1, 0}, points), PathStatus::Failed);
    EXPECT_EQ(search.find(grid, {0, 0, 0}, {1, std::nanf(""), 0}, points), PathStatus::Failed);
}

TEST_F(GridPathSearchTest, ABorderNodeIsNeverWalked)
{
    grid.scan(world);
    EXPECT_EQ(search.find(grid, {-10.5f, -6.5f, 0}, {10.5f, 6.5f, 0}, points), PathStatus::Complete);
    // Both ends asked for are corner nodes of the border. The nearest passable node lies one
    // column and one row further in.
    EXPECT_EQ(glm::vec2(points.front()), (glm::vec2{-9.5f, -5.5f}));
    EXPECT_EQ(glm::vec2(points.back()), (glm::vec2{9.5f, 5.5f}));
}

} // namespace
} // namespace zorvak
