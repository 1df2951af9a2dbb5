/*
 * Runs ray casts, box casts and overlap queries against one small fixed scene and checks which
 * owners come back, in which order and at what distance. The fixture builds the scene afresh for
 * each test, so a test may move, disable or remove the crate through its handle without touching
 * the others. Expected distances follow from the positions and sizes in the fixture's constructor,
 * so changing a shape there means working them out again. The last test builds its own world to
 * check what may be added at all.
 */
#include "engine/physics/shape_world.h"

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvak {
namespace {

constexpr float kNear = 1e-4f;
/// Box casts stop a hair short of contact, measured across the face met, so a little more along a slanted one.
constexpr float kCastSlack = 0.02f;

// Owners tell the shapes apart in results. Zero is given to no shape, so the ray table can use it
// to mean that nothing should be met.
enum Owner : OwnerId { kNone = 0, kCrate = 1, kTurnedPlank, kBarrel, kTrap, kWall };

/// A small battlefield: a crate east, a plank turned 45 degrees north, a barrel west, a trap trigger south and a
/// wall on the obstacle layer far east.
class ShapeWorldTest : public ::testing::Test {
protected:
    ShapeWorldTest()
    {
        // Sizes are full extents: the crate spans x from 4 to 6 and y from -1 to 1. The order of
        // these calls matters, since overlap results are expected in the order shapes were added.
        crate = world.add(Shape::box({5, 0}, {2, 2}).ownedBy(kCrate));
        world.add(Shape::box({0, 5}, {4, 1}, 45).ownedBy(kTurnedPlank));
        world.add(Shape::circle({-5, 0}, 1).ownedBy(kBarrel));
        world.add(Shape::box({0, -5}, {2, 2}).ownedBy(kTrap).asTrigger());
        world.add(Shape::box({10, 0}, {2, 2}).ownedBy(kWall).onLayers(layers::kObstacle));
    }

    // Turns handles into owners without sorting, so a comparison checks the order of the results
    // as well as their content.
    std::vector<OwnerId> owners(const std::vector<ShapeId>& ids) const
    {
        std::vector<OwnerId> result;
        for (ShapeId id : ids)
            result.push_back(world.shape(id).owner);
        return result;
    }

    ShapeWorld world;
    // Kept because the tests that change the scene need a handle; the other shapes are known by
    // owner alone.
    ShapeId crate;
};

struct RayCase {
    std::string name;
    glm::vec2 origin;
    glm::vec2 direction;
    float maxDistance;
    QueryFilter filter;
    // With `kNone` the cast must miss, and the distance and normal of the row are not read.
    OwnerId owner;
    float distance;
    glm::vec2 normal;
};

TEST_F(ShapeWorldTest, RayCastMeetsTheNearestShapeThatPassesTheFilter)
{
    // The plank is 1 thick, so its side lies 0.5 from its centre line. A ray going straight up
    // meets that side at 45 degrees, which stretches 0.5 to 0.5 / cos 45° = 0.7071, and the hit
    // comes at 5 - 0.7071 = 4.2929.
    const float plankGap = 5 - 0.70710678f;
    // Two rows fix less obvious rules: a ray starting inside a shape hits it at distance 0 with a
    // normal pointing against the ray, and a trigger is met unless the filter leaves triggers out.
    const std::vector<RayCase> cases{
        {.name = "east to the crate's face",
         .origin = {0, 0},
         .direction = {3, 0},
         .maxDistance = 100,
         .owner = kCrate,
         .distance = 4,
         .normal = {-1, 0}},
        {.name = "west to the barrel",
         .origin = {0, 0},
         .direction = {-1, 0},
         .maxDistance = 100,
         .owner = kBarrel,
         .distance = 4,
         .normal = {1, 0}},
        {.name = "north to the turned plank's corner side",
         .origin = {0, 0},
         .direction = {0, 1},
         .maxDistance = 100,
         .owner = kTurnedPlank,
         .distance = plankGap,
         .normal = {0.70710678f, -0.70710678f}},
        {.name = "obstacle layer only sees the wall",
         .origin = {0, 0},
         .direction = {1, 0},
         .maxDistance = 100,
         .filter = {.layers = layers::kObstacle},
         .owner = kWall,
         .distance = 9,
         .normal = {-1, 0}},
        {.name = "south meets the trap trigger",
         .origin = {0, 0},
         .direction = {0, -1},
         .maxDistance = 100,
         .owner = kTrap,
         .distance = 4,
         .normal = {0, 1}},
        {.name = "south without triggers meets nothing",
         .origin = {0, 0},
         .direction = {0, -1},
         .maxDistance = 100,
         .filter = {.triggers = false},
         .owner = kNone},
        {.name = "too short to reach the crate",
         .origin = {0, 0},
         .direction = {1, 0},
         .maxDistance = 3.9f,
         .owner = kNone},
        {.name = "from inside the crate",
         .origin = {5.5f, 0.5f},
         .direction = {0, 1},
         .maxDistance = 100,
         .owner = kCrate,
         .distance = 0,
         .normal = {0, -1}},
        {.name = "passing beside the crate",
         .origin = {0, 1.01f},
         .direction = {1, 0},
         .maxDistance = 7,
         .owner = kNone},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit = world.rayCast(c.origin, c.direction, c.maxDistance, c.filter);
        if (c.owner == kNone) {
            EXPECT_FALSE(hit);
            // Goes on to the next row, as there is no hit to look into.
            continue;
        }
        // Stops the test here on a miss, since the lines below dereference the hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->owner, c.owner);
        EXPECT_NEAR(hit->distance, c.distance, kNear);
        EXPECT_NEAR(hit->normal.x, c.normal.x, kNear);
        EXPECT_NEAR(hit->normal.y, c.normal.y, kNear);
        // The distance is in world units, not in multiples of the direction. The first row casts
        // along (3, 0) and still expects 4, so the direction is normalized before it is scaled.
        const glm::vec2 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(hit->point.x, expectedPoint.x, kNear);
        EXPECT_NEAR(hit->point.y, expectedPoint.y, kNear);
    }
}

TEST_F(ShapeWorldTest, RayCastAllListsEveryShapeNearestFirst)
{
    // From x = -10 the near faces lie at -6, 4 and 9, giving 4, 14 and 19. The plank and the trap
    // lie off the x axis and are not met.
    const std::vector<RayHit> hits = world.rayCastAll({-10, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].owner, kBarrel);
    EXPECT_NEAR(hits[0].distance, 4, kNear);
    EXPECT_EQ(hits[1].owner, kCrate);
    EXPECT_NEAR(hits[1].distance, 14, kNear);
    EXPECT_EQ(hits[2].owner, kWall);
    EXPECT_NEAR(hits[2].distance, 19, kNear);
}

TEST_F(ShapeWorldTest, ZeroDirectionRayAsksWhatLiesUnderThePointTriggersIncluded)
{
    // Placed inside the trap so that two shapes share the queried point.
    world.add(Shape::circle({0, -5}, 0.5f).ownedBy(kBarrel));
    // With no direction the cast becomes a point query, and the trap is reported although the
    // filter leaves triggers out. Code relying on the filter must not pass a zero direction.
    const std::vector<RayHit> hits = world.rayCastAll({0, -5}, {0, 0}, 100, {.triggers = false});
    std::vector<OwnerId> found;
    for (const RayHit& hit : hits)
        found.push_back(hit.owner);
    EXPECT_EQ(found, (std::vector<OwnerId>{kTrap, kBarrel}));
    // Nothing covers the origin, so the same kind of query finds nothing there.
    EXPECT_FALSE(world.rayCast({0, 0}, {0, 0}));
}

TEST_F(ShapeWorldTest, ARayFromABrokenPositionMeetsNothing)
{
    // NaN compares false with everything, itself included, so a range check can let it slip past.
    // Each argument is broken in turn: origin, direction, length, and the direction of a box cast.
    const float broken = std::nanf("");
    EXPECT_FALSE(world.rayCast({broken, 0}, {1, 0}));
    EXPECT_FALSE(world.rayCast({0, 0}, {broken, 1}));
    EXPECT_FALSE(world.rayCast({0, 0}, {1, 0}, broken));
    EXPECT_FALSE(world.boxCast({0, 0}, {1, 1}, 0, {broken, 0}));
}

TEST_F(ShapeWorldTest, DisabledShapesAreInvisibleToEveryQuery)
{
    world.setEnabled(crate, false);
    // The wall stands behind the crate on the same line, so it is met once the crate no longer
    // blocks the ray.
    EXPECT_EQ(world.rayCast({0, 0}, {1, 0})->owner, kWall);
    EXPECT_TRUE(world.overlapPoint({5, 0}).empty());
    // Disabling keeps the shape and its handle, so enabling brings it back at the same place.
    world.setEnabled(crate, true);
    EXPECT_EQ(owners(world.overlapPoint({5, 0})), std::vector<OwnerId>{kCrate});
}

struct OverlapCase {
    std::string name;
    Shape probe;
    QueryFilter filter;
    std::vector<OwnerId> owners;
};

TEST_F(ShapeWorldTest, OverlapFindsShapesSharingAPointInTheOrderTheyWereAdded)
{
    // Touching counts as sharing a point: the circle of radius 4 just reaches the crate, the
    // barrel and the trap. The plank's nearest corner is about 3.40 from the origin, which is why
    // 3.5 finds it and 3 does not. The bar turned by -45 degrees ends near (4.06, 0.94), just
    // inside the crate. The probe at (-1.4, 6.4) is within the plank's upright bounds but about
    // 1.98 from its centre line, far more than 0.5.
    const std::vector<OverlapCase> cases{
        {.name = "point on the crate's edge", .probe = Shape::point({4, 0.3f}), .owners = {kCrate}},
        {.name = "point in the open", .probe = Shape::point({2, 2}), .owners = {}},
        {.name = "circle touching the crate, the barrel and the trap",
         .probe = Shape::circle({0, 0}, 4),
         .owners = {kCrate, kTurnedPlank, kBarrel, kTrap}},
        {.name = "circle reaching only the turned plank's corner",
         .probe = Shape::circle({0, 0}, 3.5f),
         .owners = {kTurnedPlank}},
        {.name = "circle short of everything", .probe = Shape::circle({0, 0}, 3), .owners = {}},
        {.name = "circle over the trap, triggers left out",
         .probe = Shape::circle({0, -5}, 1),
         .filter = {.triggers = false},
         .owners = {}},
        {.name = "flat bar above the crate", .probe = Shape::box({3, 2}, {3, 0.2f}), .owners = {}},
        {.name = "the same bar turned dips into the crate",
         .probe = Shape::box({3, 2}, {3, 0.2f}, -45),
         .owners = {kCrate}},
        {.name = "inside the plank's bounds but off its turned shape",
         .probe = Shape::box({-1.4f, 6.4f}, {0.2f, 0.2f}),
         .owners = {}},
        {.name = "on the plank's far end", .probe = Shape::box({1.27f, 6.27f}, {0.2f, 0.2f}), .owners = {kTurnedPlank}},
        {.name = "wide box on the obstacle layer",
         .probe = Shape::box({0, 0}, {40, 40}),
         .filter = {.layers = layers::kObstacle},
         .owners = {kWall}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(owners(world.overlap(c.probe, c.filter)), c.owners);
    }
}

TEST_F(ShapeWorldTest, QueriesSeeAMoveAtOnce)
{
    // The crate now spans y from 1 to 3, in front of the plank, so a ray going north must meet it
    // first. No step between the move and the queries is needed.
    world.move(crate, {0, 2});
    EXPECT_TRUE(world.overlapPoint({5, 0}).empty());
    EXPECT_EQ(owners(world.overlapPoint({0, 2})), std::vector<OwnerId>{kCrate});
    EXPECT_EQ(world.rayCast({0, 0}, {0, 1})->owner, kCrate);
    // Moves the crate far from the rest of the scene and turns it in the same call; the angle is
    // kept as given.
    world.move(crate, {40, 40}, 30);
    EXPECT_EQ(owners(world.overlapCircle({40, 40}, 0.1f)), std::vector<OwnerId>{kCrate});
    EXPECT_FLOAT_EQ(world.shape(crate).angleDegrees, 30);
}

TEST_F(ShapeWorldTest, BoxCastStopsWhereTheBoxFirstTouches)
{
    // The distance is how far the box's centre travels: the crate's face at 4 less half the box,
    // 0.5, gives 3.5.
    const std::optional<RayHit> straight = world.boxCast({0, 0}, {1, 1}, 0, {1, 0});
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->owner, kCrate);
    EXPECT_NEAR(straight->distance, 3.5f, kCastSlack);
    EXPECT_NEAR(straight->normal.x, -1, kNear);

    const std::optional<RayHit> turned = world.boxCast({0, 0}, {1, 1}, 45, {1, 0});
    ASSERT_TRUE(turned);
    // Turned by 45 degrees the box leads with a corner, which reaches half its diagonal, 0.7071,
    // ahead of the centre.
    EXPECT_NEAR(turned->distance, 4 - 0.70710678f, kCastSlack);

    // A length of 3.4 ends short of the 3.5 needed for contact.
    EXPECT_FALSE(world.boxCast({0, 0}, {1, 1}, 0, {1, 0}, 3.4f));
    EXPECT_EQ(world.boxCast({0, 0}, {1, 1}, 0, {1, 0}, 100, {.layers = layers::kObstacle})->owner, kWall);
    // Going north the upright box meets the slanted plank with a corner. Its reach across that
    // side is 0.7071, which along the path becomes 0.7071 / cos 45° = 1, taken off the ray's
    // 4.2929.
    EXPECT_NEAR(world.boxCast({0, 0}, {1, 1}, 0, {0, 1})->distance, 5 - 0.70710678f - 1, kCastSlack);
}

TEST_F(ShapeWorldTest, BoxCastFromAnOverlapMeetsAtOnce)
{
    // The box spans x from 3.5 to 4.5 and already overlaps the crate. Moving away does not help:
    // the overlap counts as a hit at exactly 0, hence no slack in the comparison.
    const std::optional<RayHit> hit = world.boxCast({4, 0}, {1, 1}, 0, {-1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->owner, kCrate);
    EXPECT_EQ(hit->distance, 0);
}

TEST_F(ShapeWorldTest, ARemovedShapeIsGoneAndItsHandleNeverComesBack)
{
    ASSERT_TRUE(world.remove(crate));
    // Removing twice is allowed and answers false, whereas reading or moving through a dead handle
    // throws.
    EXPECT_FALSE(world.remove(crate));
    EXPECT_FALSE(world.contains(crate));
    EXPECT_THROW(world.shape(crate), std::out_of_range);
    EXPECT_THROW(world.move(crate, {0, 0}), std::out_of_range);
    // Added after the removal to show that a new shape never gets the old handle, so a stale one
    // cannot reach it.
    const ShapeId reused = world.add(Shape::circle({5, 0}, 1));
    EXPECT_NE(reused, crate);
    EXPECT_FALSE(world.contains(crate));
    // Five from the fixture, less the crate, plus the new circle.
    EXPECT_EQ(world.size(), 5u);
}

// A zero side, a negative radius and a NaN position are refused with an exception. A point has no
// area either, yet it is accepted.
TEST(ShapeWorld, RefusesShapesWithoutArea)
{
    ShapeWorld world;
    EXPECT_THROW(world.add(Shape::box({0, 0}, {0, 1})), std::invalid_argument);
    EXPECT_THROW(world.add(Shape::circle({0, 0}, -1)), std::invalid_argument);
    EXPECT_THROW(world.add(Shape::point({std::nanf(""), 0})), std::invalid_argument);
    EXPECT_NO_THROW(world.add(Shape::point({0, 0})));
}

} // namespace
} // namespace zorvak
