/*
 * Checks how a skeleton-drawn unit turns, animates, holds its death pose and fades out, by reading
 * what its RecordingLook stored. The tests place units through spawnSkeleton, call them directly
 * and compare the look's record with the unit's own state. Time is stepped in the fade test alone.
 */
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

inline constexpr UnitRecipe kSkinned{
    .name = "骨架", .look = LookKind::Skin, .skin = "怪兽/测试", .damage = 10, .attackType = 1};

class SkeletonTest : public UnitFixture {
protected:
    // Places a unit without the collider and hit point bar that spawn adds, and with its look
    // flagged as a skeleton. The tag goes on before SwitchTeam, which is handed just the object.
    PlainUnit& spawnSkeleton(const std::string& tag, glm::vec3 at)
    {
        GameObject& object = world().createObject("skeleton");
        object.transform().setPosition(at);
        object.add<RecordingLook>(true);
        auto& unit = object.add<PlainUnit>(kSkinned);
        object.setTag(tag);
        unit.teamManager = &registry;
        registry.SwitchTeam(object);
        return unit;
    }
};

TEST_F(SkeletonTest, FacesByScaleAndKeepsItsFacingField)
{
    PlainUnit& unit = spawnSkeleton("P1", {0, 0, 0});
    PlainUnit& right = spawn("P2", {3, 0, 0});
    unit.targetObj = right.obj;
    unit.Re朝向();
    EXPECT_EQ(unit.skel朝向, 1);
    EXPECT_FLOAT_EQ(lookOf(unit).skeletonScaleX, -1);
    // Moving the target from x 3 to -3 flips both values, and the scale keeps the opposite sign to
    // the facing.
    right.setPosition({-3, 0, 0});
    unit.Re朝向();
    EXPECT_EQ(unit.skel朝向, -1);
    EXPECT_FLOAT_EQ(lookOf(unit).skeletonScaleX, 1);
    unit.Set朝向(true);
    EXPECT_FLOAT_EQ(lookOf(unit).skeletonScaleX, -1);
    EXPECT_EQ(unit.skel朝向, -1) << "turning to a side leaves the facing field";
}

TEST_F(SkeletonTest, DeathStateBlocksAllButEntranceRunCounterAndAttack)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawnSkeleton("P1", {0, 0, 0});
    RecordingLook& look = lookOf(unit);
    unit.Skel_PlayDead();
    EXPECT_EQ(look.played.back(), "role/sleep");
    // Comparing counts catches any extra animation, even one that repeats the last name.
    const std::size_t played = look.played.size();
    unit.Skel_PlayIdle();
    unit.Skel_PlayStun();
    unit.Skel_PlaySpell();
    unit.Skel_PlayFloat();
    EXPECT_EQ(look.played.size(), played);
    unit.Skel_PlayRun();
    EXPECT_EQ(look.played.back(), "role/run loop");
}

TEST_F(SkeletonTest, AttackAnimationReturnsToIdleWhenItEnds)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawnSkeleton("P1", {0, 0, 0});
    RecordingLook& look = lookOf(unit);
    ASSERT_TRUE(unit.Attack());
    EXPECT_EQ(look.played.back(), "role/atk");
    EXPECT_EQ(unit.currentAnim, "attack");
    look.completeAnimation();
    EXPECT_EQ(look.played.back(), "role/idle loop");
    EXPECT_EQ(unit.currentAnim, "idle");
}

TEST_F(SkeletonTest, BodyFadesToOneFifthThenHides)
{
    PlainUnit& unit = spawnSkeleton("P2", {0, 0, 0});
    unit.Deal(nullptr);
    stepFor(1);
    EXPECT_FALSE(lookOf(unit).shadowShown);
    EXPECT_FALSE(unit.isDealShow);
    // This brings the total to 2.1 s. Alpha stays near 0.2 once hidden, so hiding is a step of its
    // own, not a fade to zero.
    stepFor(1.1f);
    EXPECT_TRUE(unit.isDealShow);
    EXPECT_FALSE(lookOf(unit).skeletonShown);
    EXPECT_NEAR(lookOf(unit).skeletonAlphaValue, 0.2f, 0.01f);
}

} // namespace
} // namespace zorvak::testing
