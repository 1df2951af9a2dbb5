/*
 * Drives the Pathfinder's request queue and the PathSeeker that sits on top of it. A request waits
 * until frame(), which runs the searches and hands the results to callbacks, so tests request
 * first, call frame() and then look at what was recorded. Grids must be added and scanned
 * beforehand, and a changed obstacle counts after a rescan, or at the next frame if it is tracked.
 * The seeker tests add the lifetime rules: a seeker has at most one request waiting, and either
 * side may be destroyed first.
 */
#include "engine/path/path_seeker.h"
#include "engine/path/pathfinder.h"
#include "engine/physics/shape_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace zorvak {
namespace {

// Keeps what the callbacks were given. Both vectors grow together, so points[i] belongs to
// received[i] even when that path is empty.
struct Answers {
    std::vector<PathAnswer> received;
    std::vector<std::vector<glm::vec3>> points;

    PathCallback record()
    {
        // The lambda holds a pointer to this object, which must therefore outlive any request
        // still to be answered. The points are copied out so that a test can read them after
        // frame() has returned.
        return [this](const PathAnswer& answer) {
            received.push_back(answer);
            points.emplace_back(answer.points.begin(), answer.points.end());
        };
    }
};

/// One grid, "P1Grid", of 22 by 14 nodes of size 1 round the origin, with a wall across the middle at x 0.5.
class PathfinderTest : public ::testing::Test {
protected:
    PathfinderTest()
    {
        pathfinder.addGrid({.name = "P1Grid", .width = 22, .depth = 14, .nodeSize = 1});
        // Spans y -7 to 7, the full depth of the grid, so no path joins the two sides. The scan
        // must come after both the grid and the wall are in place.
        wall = world.add(Shape::box({0.5f, 0}, {0.2f, 14}).onLayers(layers::kObstacle));
        pathfinder.scanAll();
    }

    // Declared before the pathfinder, which is built on it and, as members go in reverse order, is
    // destroyed ahead of it.
    ShapeWorld world;
    Pathfinder pathfinder{world};
    ShapeId wall;
    Answers answers;

    static constexpr glm::vec3 kWest{-5.5f, 0.5f, 0};
    static constexpr glm::vec3 kEast{5.5f, 0.5f, 0};
};

TEST_F(PathfinderTest, ARequestIsAnsweredInTheNextFrameAndNotBefore)
{
    pathfinder.frame();
    const PathRequestId id = pathfinder.requestPath("P1Grid", kWest, {-1.5f, 0.5f, 0}, answers.record());
    EXPECT_EQ(pathfinder.pending(), 1u);
    EXPECT_TRUE(answers.received.empty());
    pathfinder.frame();
    ASSERT_EQ(answers.received.size(), 1u);
    EXPECT_EQ(answers.received[0].id, id);
    EXPECT_EQ(answers.received[0].status, PathStatus::Complete);
    // From x -5.5 to -1.5 is four steps, hence five points with the start counted.
    EXPECT_EQ(answers.points[0].size(), 5u);
    EXPECT_EQ(pathfinder.pending(), 0u);
    pathfinder.frame();
    EXPECT_EQ(answers.received.size(), 1u);
}

TEST_F(PathfinderTest, ARequestMadeWhileAnsweringWaitsForTheFollowingFrame)
{
    int second = 0;
    pathfinder.requestPath("P1Grid", kWest, {-2.5f, 0.5f, 0}, [&](const PathAnswer&) {
        // Asked from inside frame(), while answers are being handed out. Answering it in the same
        // pass would let a callback that asks again keep a frame from ending.
        pathfinder.requestPath("P1Grid", kWest, {-3.5f, 0.5f, 0}, [&](const PathAnswer&) { ++second; });
    });
    pathfinder.frame();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(pathfinder.pending(), 1u);
    pathfinder.frame();
    EXPECT_EQ(second, 1);
}

TEST_F(PathfinderTest, RequestsAreAnsweredInTheOrderTheyWereMade)
{
    const PathRequestId first = pathfinder.requestPath("P1Grid", kWest, {-2.5f, 0.5f, 0}, answers.record());
    const PathRequestId second = pathfinder.requestPath("P1Grid", kWest, {-3.5f, 0.5f, 0}, answers.record());
    pathfinder.frame();
    ASSERT_EQ(answers.received.size(), 2u);
    EXPECT_EQ(answers.received[0].id, first);
    EXPECT_EQ(answers.received[1].id, second);
}

TEST_F(PathfinderTest, CancelledRequestsAndThoseOfAGoneRequesterAreDropped)
{
    const PathRequestId cancelled = pathfinder.requestPath("P1Grid", kWest, kEast, answers.record());
    auto requester = std::make_shared<int>(0);
    // The request is tied to the life of the requester passed last. Once the reset() below drops
    // the last owner here, the request lapses without a cancel.
    pathfinder.requestPath("P1Grid", kWest, kEast, answers.record(), requester);
    auto stays = std::make_shared<int>(0);
    const PathRequestId kept = pathfinder.requestPath("P1Grid", kWest, kEast, answers.record(), stays);
    EXPECT_TRUE(pathfinder.cancel(cancelled));
    EXPECT_FALSE(pathfinder.cancel(cancelled));
    requester.reset();
    pathfinder.frame();
    ASSERT_EQ(answers.received.size(), 1u);
    EXPECT_EQ(answers.received[0].id, kept);
    // An answered request can't be cancelled any more, just as one already cancelled can't.
    EXPECT_FALSE(pathfinder.cancel(kept));
}

TEST_F(PathfinderTest, ACallbackCanCancelARequestAnsweredLaterInTheSameFrame)
{
    // Captured by reference, because the id doesn't exist until the second request is made. The
    // callback reads it during frame(), when it has been set.
    PathRequestId later = 0;
    pathfinder.requestPath("P1Grid", kWest, kEast, [&](const PathAnswer&) { pathfinder.cancel(later); });
    later = pathfinder.requestPath("P1Grid", kWest, kEast, answers.record());
    pathfinder.frame();
    EXPECT_TRUE(answers.received.empty());
}

TEST_F(PathfinderTest, AFailingCallbackDoesNotStopTheOthers)
{
    // The exception has to be caught inside frame(). Let out, it would fail this test and leave
    // the second request unanswered.
    pathfinder.requestPath("P1Grid", kWest, kEast, [](const PathAnswer&) { throw std::runtime_error("broken"); });
    pathfinder.requestPath("P1Grid", kWest, kEast, answers.record());
    pathfinder.frame();
    EXPECT_EQ(answers.received.size(), 1u);
}

TEST_F(PathfinderTest, AnUnknownGridIsAnsweredAsFailed)
{
    // An unknown name doesn't throw at the request; it comes back through the callback at the next
    // frame, with no points.
    pathfinder.requestPath("map9Grid", kWest, kEast, answers.record());
    pathfinder.frame();
    ASSERT_EQ(answers.received.size(), 1u);
    EXPECT_EQ(answers.received[0].status, PathStatus::Failed);
    EXPECT_TRUE(answers.points[0].empty());
}

TEST_F(PathfinderTest, RescanAfterTheWallIsDisabledOpensTheWayAcross)
{
    pathfinder.requestPath("P1Grid", kWest, kEast, answers.record());
    pathfinder.frame();
    world.setEnabled(wall, false);
    // This wall isn't tracked, so the grid must be told. The bounds can still be read while the
    // shape is disabled.
    pathfinder.rescan(boundsOf(world.shape(wall)));
    pathfinder.requestPath("P1Grid", kWest, kEast, answers.record());
    pathfinder.frame();
    ASSERT_EQ(answers.received.size(), 2u);
    EXPECT_EQ(answers.received[0].status, PathStatus::Partial);
    // With the wall closed the path stops at the last free column on the western side. Once it is
    // open, 11 steps from -5.5 to 5.5 give 12 points.
    EXPECT_EQ(glm::vec2(answers.points[0].back()), (glm::vec2{-0.5f, 0.5f}));
    EXPECT_EQ(answers.received[1].status, PathStatus::Complete);
    EXPECT_EQ(answers.points[1].size(), 12u);
}

TEST_F(PathfinderTest, ATrackedObstacleIsRescannedWhenItGoesAndWhenItMoves)
{
    pathfinder.trackObstacle(wall);
    world.setEnabled(wall, false);
    // Tracking takes effect in frame(), not at the change itself, so the node still counts as
    // blocked here.
    EXPECT_TRUE(pathfinder.isBlocked({0.5f, 0.5f}));
    pathfinder.frame();
    EXPECT_FALSE(pathfinder.isBlocked({0.5f, 0.5f}));

    world.setEnabled(wall, true);
    world.move(wall, {3.5f, 0});
    pathfinder.frame();
    EXPECT_FALSE(pathfinder.isBlocked({0.5f, 0.5f}));
    EXPECT_TRUE(pathfinder.isBlocked({3.5f, 0.5f}));

    // Read before remove(), after which the id no longer names a shape to ask.
    const Rect last = boundsOf(world.shape(wall));
    world.remove(wall);
    pathfinder.frame();
    EXPECT_FALSE(pathfinder.isBlocked(last.center()));
}

TEST(PathfinderGrids, NearestNodeLooksAtEveryGrid)
{
    ShapeWorld world;
    Pathfinder pathfinder(world);
    // With no grids at all a point isn't blocked, and there is no nearest node to return.
    EXPECT_FALSE(pathfinder.isBlocked({0, 0}));
    EXPECT_FALSE(pathfinder.nearestNode({0, 0}));
    for (const auto& [name, x] :
         {std::pair{"P1Grid", 0.0f}, {"map2Grid", 80.0f}, {"map3Grid", 160.0f}, {"map4Grid", 240.0f}}) {
        pathfinder.addGrid({.name = name, .center = {x, 0}});
    }
    EXPECT_THROW(pathfinder.addGrid({.name = "map3Grid"}), std::invalid_argument);
    world.add(Shape::circle({160.25f, 0.25f}, 0.5f).onLayers(layers::kObstacle));
    pathfinder.scanAll();
    EXPECT_TRUE(pathfinder.isBlocked({160.25f, 0.25f}));
    EXPECT_FALSE(pathfinder.isBlocked({0.25f, 0.25f}));
    EXPECT_FALSE(pathfinder.isBlocked({80.25f, 0.25f}));
    EXPECT_EQ(pathfinder.nearestNode({150, 3})->grid, pathfinder.findGrid("map3Grid"));
    // x 119 is 39 from the centre of the second grid and 41 from that of the third.
    EXPECT_EQ(pathfinder.nearestNode({119, 3})->grid, pathfinder.findGrid("map2Grid"));
    // The one shape in the world stands 30 away, so it can't be what blocks this point.
    EXPECT_TRUE(pathfinder.isBlocked({130, 3}));
}

class PathSeekerTest : public PathfinderTest {};

TEST_F(PathSeekerTest, KeepsTheOldPathUntilTheNewAnswerArrives)
{
    PathSeeker seeker(pathfinder);
    seeker.request("P1Grid", kWest, {-1.5f, 0.5f, 0});
    EXPECT_TRUE(seeker.isWaiting());
    pathfinder.frame();
    ASSERT_EQ(seeker.points().size(), 5u);
    EXPECT_EQ(seeker.answers(), 1u);

    seeker.request("P1Grid", kWest, {-3.5f, 0.5f, 0});
    // The old five points stay readable while the new request waits, so a unit can go on walking.
    // After the frame the shorter path has three: -5.5, -4.5 and -3.5.
    EXPECT_EQ(seeker.points().size(), 5u);
    pathfinder.frame();
    EXPECT_EQ(seeker.points().size(), 3u);
    EXPECT_FALSE(seeker.isWaiting());
}

TEST_F(PathSeekerTest, ANewRequestReplacesOneStillWaiting)
{
    PathSeeker seeker(pathfinder);
    int handled = 0;
    seeker.request("P1Grid", kWest, {-1.5f, 0.5f, 0}, [&](const PathSeeker&) { ++handled; });
    seeker.request("P1Grid", kWest, {-3.5f, 0.5f, 0}, [&](const PathSeeker&) { ++handled; });
    // The second request cancels the first, so one handler runs, and the three points show that it
    // was the later goal that was searched.
    EXPECT_EQ(pathfinder.pending(), 1u);
    pathfinder.frame();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(seeker.points().size(), 3u);
}

TEST_F(PathSeekerTest, ASeekerThatGoesTakesItsRequestWithIt)
{
    auto seeker = std::make_unique<PathSeeker>(pathfinder);
    seeker->request("P1Grid", kWest, kEast);
    // Destroying the seeker cancels its request. The frame afterwards would otherwise call back
    // into an object that is gone.
    seeker.reset();
    EXPECT_EQ(pathfinder.pending(), 0u);
    pathfinder.frame();
}

TEST(PathSeekerLifeTest, ASeekerThatOutlivesItsPathfinderAsksAndCancelsNothing)
{
    // As when a scene is replaced: the ground that owns the grids goes before the units that walk them.
    ShapeWorld world;
    auto pathfinder = std::make_unique<Pathfinder>(world);
    pathfinder->addGrid({.name = "P1Grid", .width = 22, .depth = 14, .nodeSize = 1});
    PathSeeker seeker(*pathfinder);
    seeker.request("P1Grid", {-5.5f, 0.5f, 0}, {5.5f, 0.5f, 0});
    EXPECT_TRUE(seeker.isWaiting());
    // Destroyed while the request still waits. The next request must clear that waiting state
    // rather than leave it set for an answer that can't come.
    pathfinder.reset();
    seeker.request("P1Grid", {-5.5f, 0.5f, 0}, {-1.5f, 0.5f, 0});
    EXPECT_FALSE(seeker.isWaiting());
    // Does nothing now, and the same holds for the seeker's destructor, which runs at the end of
    // this scope with the pathfinder already gone.
    seeker.cancel();
}

} // namespace
} // namespace zorvak
