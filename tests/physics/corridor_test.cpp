/*
 * Pins down the geometry of a flat lane: which points lie in it, which listed unit blocks it
 * first, how a point is turned about a pivot, and which lines draw its outline. The lane cases
 * share one table whose name is traced on failure. Edges and ends count as inside.
 */
#include "engine/physics/corridor.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace zorvak {
namespace {

struct CorridorCase {
    std::string name;
    Corridor corridor;
    glm::vec2 point;
    bool inside;
};

TEST(Corridor, HoldsWhatStandsBetweenItsEndsWithinHalfItsWidth)
{
    const Corridor east{.from = {0, 0}, .to = {4, 0}, .width = 1};
    const Corridor diagonal{.from = {1, 1}, .to = {4, 4}, .width = 1};
    // With equal ends the lane has no direction of its own and acts as a cut along y: (2, 3.4) is
    // inside, while (2.01, 3) is already past its end.
    const Corridor still{.from = {2, 3}, .to = {2, 3}, .width = 1};
    // Sideways distance is measured across the lane. On the diagonal, (2.8, 2.2) lies 0.6 / √2 ≈
    // 0.42 off the line, within 0.5, but (3.5, 1.5) lies about 1.41 off.
    const std::vector<CorridorCase> cases{
        {"on the centre line", east, {2, 0}, true},
        {"on the side edge", east, {2, 0.5f}, true},
        {"just off the side", east, {2, 0.51f}, false},
        {"level with the far end", east, {4, 0.2f}, true},
        {"level with the near end", east, {0, -0.3f}, true},
        {"beside the lane beyond the far end", east, {4.01f, 0.2f}, false},
        {"behind the thrower", east, {-0.5f, 0}, false},
        {"turned lane, on its line", diagonal, {2.5f, 2.5f}, true},
        {"turned lane, near its line", diagonal, {2.8f, 2.2f}, true},
        {"turned lane, inside its bounds but off to the side", diagonal, {3.5f, 1.5f}, false},
        {"turned lane, past its end", diagonal, {4.3f, 4.3f}, false},
        {"lane of no length, across its centre", still, {2, 3.4f}, true},
        {"lane of no length, beyond half the width", still, {2, 3.6f}, false},
        {"lane of no length, off the line through its centre", still, {2.01f, 3}, false},
    };
    for (const CorridorCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.corridor.contains(c.point), c.inside);
    }
}

TEST(Corridor, FirstInsideGivesTheEarliestBlocker)
{
    const Corridor lane{.from = {0, 0}, .to = {10, 0}, .width = 1};
    // The last unit also stands in the lane and nearer its start, so the expected 1 shows that
    // list order decides, not distance.
    const std::vector<glm::vec2> units{{5, 3}, {7, 0.1f}, {2, 0}};
    EXPECT_EQ(lane.firstInside(units), 1u);
    EXPECT_FALSE(lane.firstInside(std::vector<glm::vec2>{{5, 3}, {11, 0}}));
    EXPECT_FALSE(lane.firstInside({}));
}

TEST(Corridor, RotateAroundPivotLeavesTheResultInThePivotsFrame)
{
    // The offset (1, 0) turns into (0, 1) and the pivot is not added back. The tolerance absorbs
    // the cosine of a rounded π / 2.
    const glm::vec2 turned = rotateAroundPivot({3, 2}, {2, 2}, std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
}

TEST(Corridor, OutlineRunsAcrossAlongAcrossAndBack)
{
    const auto lines = Corridor::outline({0, 0, 1}, {2, 0, 1}, 1);
    const std::vector<glm::vec3> corners{{0, -0.5f, 1}, {0, 0.5f, 1}, {2, 0.5f, 1}, {2, -0.5f, 1}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].from, corners[i]);
        EXPECT_EQ(lines[i].to, corners[(i + 1) % corners.size()]);
    }
    // Without a length there is no side direction either, so even the line across shrinks to a
    // point despite a width of 2.
    const auto point = Corridor::outline({1, 1, 0}, {1, 1, 0}, 2);
    EXPECT_EQ(point[0].from, point[0].to);
}

} // namespace
} // namespace zorvak
