/*
 * Loads the versus map templates one after another and probes their colliders with fixed points.
 * The points where units stand must be clear of walls and trees, and each must lie under exactly
 * one of the two veils, the one for the opposite half. Points beyond the field must lie under both
 * veils. The world, the fault count and the fight context are shared state, so the fixture resets
 * them before the test runs.
 */
#include "engine/scene/fault.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/view/sprite_renderer.h"
#include "game/units/common/box_collider.h"
#include "game/units/common/fight_context.h"
#include "game/versus/fight/map_fight_manage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvak::testing {
namespace {

/// Where the versus fights put units: castles, giants, soldiers, the points of heroes without one, the default
/// points, each on both halves.
std::vector<glm::vec2> standingPoints()
{
    std::vector<glm::vec2> points;
    // Adds a point and its mirror image across the middle line. No x given below is 0, so a point
    // always belongs to one half and the veil checks can go by the sign of x.
    const auto both = [&points](float x, float y) {
        points.push_back({x, y});
        points.push_back({-x, y});
    };
    for (float x : {10.0f, 11.0f, 6.0f})
        both(x, 0);
    // Steps of 0.5 are exact in floating point, so the loop does reach 1.5: seven heights,
    // fourteen points with the mirrored ones.
    for (float y = -1.5f; y <= 1.5f; y += 0.5f)
        both(4, y);
    for (float x : {4.0f, 4.5f, 5.0f})
        for (float y : {4.0f, 4.6f, 5.0f, -4.0f, -4.6f, -5.0f})
            both(x, y);
    for (glm::vec2 at : {glm::vec2{8, 0}, glm::vec2{8, 3}, glm::vec2{8, -3}, glm::vec2{5.5f, 1.5f},
                         glm::vec2{5.5f, -1.5f}, glm::vec2{5.5f, 0}, glm::vec2{5.5f, 1}, glm::vec2{5.5f, -1}})
        both(at.x, at.y);
    return points;
}

// A veil may consist of several boxes; one that contains the point is enough.
bool covers(GameObject& veil, glm::vec2 point)
{
    for (BoxCollider* box : veil.getAllInChildren<BoxCollider>(true))
        if (box->bounds().contains(point))
            return true;
    return false;
}

class VersusMapsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        world().clear();
        world().startEmptyScene();
        resetFaultCount();
        fightContext() = {};
    }
    void TearDown() override { world().clear(); }
};

TEST_F(VersusMapsTest, EveryMapLeavesTheStandingPointsFreeAndItsVeilsCoverTheOtherHalfAndTheEdges)
{
    // The key is the end of the template's path, so 密林 loads Prefabs/Map/map密林.
    for (const char* key : {"新地图", "巨神遗迹", "密林", "海岛", "石林"}) {
        SCOPED_TRACE(key);
        Ref<GameObject> map = world().instantiate(std::string("Prefabs/Map/map") + key, glm::vec3{0.0f});
        ASSERT_TRUE(map);
        EXPECT_EQ(map->transform().position(), glm::vec3(0.0f));
        const SpriteRenderer* ground = map->get<SpriteRenderer>();
        ASSERT_NE(ground, nullptr);
        EXPECT_LT(ground->size.x, 80.0f);
        MapFightManage* fight = map->get<MapFightManage>();
        // Both veils are dereferenced right below, so a missing one has to end the test here.
        ASSERT_TRUE(fight && fight->布局障碍物_左 && fight->布局障碍物_右);
        GameObject& left = *fight->布局障碍物_左;
        GameObject& right = *fight->布局障碍物_右;
        // Both stand in the template; a fight hides the one it does not need.
        EXPECT_TRUE(left.activeSelf());
        EXPECT_TRUE(right.activeSelf());
        for (glm::vec2 at : standingPoints()) {
            for (BoxCollider* box : map->getAllInChildren<BoxCollider>(true)) {
                const std::string& tag = box->object().tag();
                if (tag == "围墙" || tag == "Tree") {
                    EXPECT_FALSE(box->bounds().contains(at)) << box->object().name() << " at " << at.x << "," << at.y;
                }
            }
            // The veil shown for a player on the left keeps drops off the right half, and the other way round.
            EXPECT_EQ(covers(left, at), at.x > 0) << at.x << "," << at.y;
            // At (10, 0) the left veil must cover the point and the right one must not; at (-10,
            // 0) the answers swap.
            EXPECT_EQ(covers(right, at), at.x < 0) << at.x << "," << at.y;
        }
        // These lie past the standing points, two to the sides and two above and below, where
        // neither player may drop anything.
        for (glm::vec2 outside : {glm::vec2{-22, 0}, glm::vec2{22, 3}, glm::vec2{-6, 14}, glm::vec2{6, -14}}) {
            EXPECT_TRUE(covers(left, outside)) << outside.x << "," << outside.y;
            EXPECT_TRUE(covers(right, outside)) << outside.x << "," << outside.y;
        }
        // Removes this map before the next key is loaded. A failed ASSERT skips this line and the
        // remaining keys, and TearDown then clears what is left.
        map->destroy();
    }
    // The count is reset only in SetUp, so this covers the loading of all the maps together.
    EXPECT_EQ(faultCount(), 0);
}

} // namespace
} // namespace zorvak::testing
