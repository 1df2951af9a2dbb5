/*
 * Checks how units move on foot, from a single step up to paths round obstacles. Some tests turn
 * fighting off and call the movement methods directly, others let the units act on their own while
 * time passes. The path tests rely on the fixture's pathfinder, whose grid has to be scanned after
 * an obstacle is placed and before a unit plans its way.
 */
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class WalkTest : public UnitFixture {};

TEST_F(WalkTest, StepNeverPassesItsPoint)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    // The second argument is the longest distance to go in this call. With 1000 for a way of 1 the
    // unit stops at the point, and with 0.5 for a way of 2 it covers just 0.5.
    unit.StepTowards({1, 0, 0}, 1000);
    EXPECT_EQ(unit.position(), glm::vec3(1, 0, 0));
    unit.StepTowards({1, 2, 0}, 0.5f);
    EXPECT_EQ(unit.position(), glm::vec3(1, 0.5f, 0));
}

TEST_F(WalkTest, FastUnitStillArrives)
{
    PlainUnit& runner = spawn("P1", {-10, 0, 0});
    runner.moveSpeed = 40;
    PlainUnit& target = spawn("P2", {10, 0, 0});
    target.moveSpeed = 0;
    // Double game speed makes the steps of an already fast unit longer still. A runner that
    // overshot its target and kept swinging past it would not be within 1.5 at the end.
    world().setTimeScale(2);
    stepFor(1.5f);
    world().setTimeScale(1);
    EXPECT_LT(glm::distance(runner.position(), target.position()), 1.5f);
}

TEST_F(WalkTest, PathShorterThanTheWayWalkedIsTreatedAsFinished)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    unit.pathPointList = {{0, 0, 0}, {1, 0, 0}};
    // Index 5 lies beyond a path of two points. AutoPath must not read there; it takes the path as
    // walked, sets the index back to 0 and asks for a new one, which is there after the next step.
    unit.currentIndex = 5;
    unit.AutoPath(glm::vec3(6, 0, 0));
    EXPECT_EQ(unit.currentIndex, 0);
    world().step();
    EXPECT_GT(unit.pathPointList.size(), 2u) << "a new path was asked for and has arrived";
    EXPECT_NEAR(unit.pathPointList.back().x, 6, 0.5f);
}

TEST_F(WalkTest, RetreatBehindATreeFollowsAGridPath)
{
    GameObject& tree = world().createObject("tree");
    tree.setTag("Tree");
    tree.transform().setPosition({-2, 0, 0});
    tree.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
    // The scan comes after the tree is placed; without it the grid would not know the tree and
    // could lead straight through it.
    pathfinder.scanAll();
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    spawn("P1", {-6, 5, 0});
    // Zero damage on both sides keeps hit points from changing the outcome, so the retreat follows
    // from the low Hp set below.
    spawn("P2", {6, 0, 0}).damage = 0;
    unit.allow逃跑 = true;
    unit.damage = 0;
    unit.Hp = 100;
    stepFor(1.9f);
    EXPECT_TRUE(unit.isRetreat);
    EXPECT_TRUE(unit.isReverseNeedAstart);
    // The tree covers x from -2.5 to -1.5, so a position left of -2.5 means the unit has got past
    // it.
    EXPECT_LT(unit.position().x, -2.5f) << "round the tree";
    EXPECT_FALSE(Rect::centered({-2, 0}, {1, 1}).contains({unit.position().x, unit.position().y}));
}

TEST_F(WalkTest, FallenBodyThatBlockedTheGridsFreesItsGround)
{
    // The unit is put together by hand because its collider has to sit on the obstacle layer. Its
    // tag and teamManager are set before SwitchTeam enters it in the registry.
    GameObject& object = world().createObject("wall_unit");
    object.transform().setPosition({3, 0, 0});
    object.add<RecordingLook>();
    object.add<BoxCollider>(glm::vec2(1, 1), glm::vec2(0, 0), layers::kObstacle);
    auto& unit = object.add<PlainUnit>();
    object.setTag("P2");
    unit.teamManager = &registry;
    registry.SwitchTeam(object);
    pathfinder.scanAll();
    ASSERT_TRUE(pathfinder.isBlocked({3, 0}));
    // No scan is called between the fall and the check, so Deal itself has to free the cells under
    // the body.
    unit.Deal(nullptr);
    EXPECT_FALSE(pathfinder.isBlocked({3, 0})) << "walkable again at once, without a full scan";
}

} // namespace
} // namespace zorvak::testing
