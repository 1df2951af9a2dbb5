/*
 * Fires homing and bouncing shots at motionless units and checks the damage dealt and when a shot
 * disappears, then tests the pool that stores pieces for reuse. A shot is built from a template
 * found by its path, so that template is registered before the tests run. The fight stays closed
 * so that the units do not act on their own, and the world is stepped to carry the shots. The pool
 * is shared by the whole program, so tests that count on its content clear it first.
 */
#include "engine/scene/registry.h"
#include "game/units/projectile/base_bullet.h"
#include "game/units/projectile/bullet_catapult.h"
#include "game/units/projectile/bullet_pool.h"
#include "game/units/projectile/shots.h"
#include "game/units/unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr std::string_view kShotTemplate = "Tests/Shot";
// The template adds nothing of its own, which leaves the flight and the hit to what the shot
// functions attach.
const TemplateRegistration kShot{std::string(kShotTemplate), [](GameObject&) {}};

/// Units that stand still and never strike back, so that only the shots deal damage.
constexpr UnitRecipe kDummy{.name = "木桩", .maxHp = 10000, .damage = 0, .attackCD = 1000, .attackType = 1};

class ProjectileTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        // Comes after the base set-up, which prepares the registry.
        registry.isCanFight = false;
    }

    PlainUnit& dummy(const std::string& tag, glm::vec3 at) { return spawn(tag, at, kDummy); }
};

TEST_F(ProjectileTest, AFastShotOnASlowFrameStopsOnItsTargetInsteadOfSwingingPast)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    PlainUnit& target = dummy("P2", {3.3f, 0, 0});
    // 9 units a second at game speed 4: 0.6 a frame, three times the hit distance, and 3.3 away is no whole
    // number of steps.
    shooter.子弹速度 = 9;
    world().setTimeScale(4);
    shots::homing(shooter, kShotTemplate, {0, 0.4f, 0}, target.object(), 40, false);
    // About six frames reach the target, since five cover 3.0 of the 3.3. The rest leave time for
    // a second hit, should the shot still be there.
    for (int frame = 0; frame < 60; ++frame)
        world().step();
    world().setTimeScale(1);
    EXPECT_EQ(target.TotalBeRealDamage, 40) << "hit once";
}

TEST_F(ProjectileTest, ACriticalShotDealsDouble)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    PlainUnit& target = dummy("P2", {2, 0, 0});
    shots::homing(shooter, kShotTemplate, {0, 0.4f, 0}, target.object(), 37, true);
    stepFor(2);
    EXPECT_EQ(target.TotalBeRealDamage, 74);
}

TEST_F(ProjectileTest, ShotsAtAVanishedTargetDisappearWithoutDamage)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    PlainUnit& target = dummy("P2", {4, 0, 0});
    // Stands just behind the target on the line of flight, where a shot that flew on would meet
    // it.
    PlainUnit& bystander = dummy("P2", {4.5f, 0, 0});
    Ref<GameObject> homing = shots::homing(shooter, kShotTemplate, {0, 0.4f, 0}, target.object(), 50, false);
    Ref<GameObject> bouncing = shots::bouncing(shooter, kShotTemplate, {0, 0.1f, 0}, target.object(), 50);
    // At the default speed of 6 the shots have covered about 1.2 of the 4 units, so they are still
    // in the air when the target goes.
    stepFor(0.2f);
    target.object().destroy();
    stepFor(2);
    EXPECT_FALSE(homing);
    EXPECT_FALSE(bouncing);
    EXPECT_EQ(bystander.TotalBeRealDamage, 0);
}

TEST_F(ProjectileTest, ABouncingShotWhoseTargetWasClearedVanishesAtOnce)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    // Close enough to be an easy choice, so its zero damage shows that a shot without a target
    // does not look for another.
    PlainUnit& near = dummy("P2", {1, 0, 0});
    Ref<GameObject> shot = shots::bouncing(shooter, kShotTemplate, {0, 0.1f, 0}, nullptr, 50);
    stepFor(1);
    EXPECT_FALSE(shot);
    EXPECT_EQ(near.TotalBeRealDamage, 0);
}

TEST_F(ProjectileTest, ABouncingShotHalvesItsDamageOverTwoJumps)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    PlainUnit& first = dummy("P2", {2, 0, 0});
    PlainUnit& second = dummy("P2", {3, 1, 0});
    PlainUnit& third = dummy("P2", {3, -1, 0});
    shots::bouncing(shooter, kShotTemplate, {0, 0.1f, 0}, first.object(), 100);
    stepFor(3);
    // One hit of 100, then jumps for 50 and 25. The sum is compared because a jump may land on
    // either neighbour or come back.
    EXPECT_EQ(first.TotalBeRealDamage + second.TotalBeRealDamage + third.TotalBeRealDamage, 175);
    EXPECT_GE(first.TotalBeRealDamage, 100) << "the third jump may come back to the first";
}

TEST_F(ProjectileTest, ABouncingShotWithNobodyElseNearEndsAfterItsHit)
{
    PlainUnit& shooter = dummy("P1", {0, 0, 0});
    PlainUnit& target = dummy("P2", {2, 0, 0});
    // Ten units beyond the target, too far for a jump.
    PlainUnit& far = dummy("P2", {12, 0, 0});
    Ref<GameObject> shot = shots::bouncing(shooter, kShotTemplate, {0, 0.1f, 0}, target.object(), 100);
    stepFor(2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(target.TotalBeRealDamage, 100);
    EXPECT_EQ(far.TotalBeRealDamage, 0);
}

TEST_F(ProjectileTest, ThePoolHandsPiecesBackInTheOrderTheyCame)
{
    BulletPool::Clear();
    Ref<GameObject> a = world().createObject("a");
    Ref<GameObject> b = world().createObject("b");
    BulletPool::ReturnBullet(a, "烟");
    BulletPool::ReturnBullet(b, "烟");
    EXPECT_FALSE(a->activeSelf()) << "a stored piece is hidden";
    // First in, first out: a was stored before b. Taking a piece also makes it visible again.
    EXPECT_EQ(BulletPool::GetBullet("烟").get(), a.get());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(BulletPool::GetBullet("烟").get(), b.get());
    EXPECT_FALSE(BulletPool::GetBullet("烟"));
    EXPECT_FALSE(BulletPool::GetBullet("裂"));
}

TEST_F(ProjectileTest, APieceDestroyedInThePoolReadsAsNoneOnce)
{
    BulletPool::Clear();
    Ref<GameObject> gone = world().createObject("gone");
    Ref<GameObject> kept = world().createObject("kept");
    BulletPool::ReturnBullet(gone, "裂");
    BulletPool::ReturnBullet(kept, "裂");
    gone->destroy();
    world().step();
    // The destroyed piece still holds its place in the queue, so this call uses it up and the next
    // one reaches the living piece.
    EXPECT_FALSE(BulletPool::GetBullet("裂"));
    EXPECT_EQ(BulletPool::GetBullet("裂").get(), kept.get());
}

TEST_F(ProjectileTest, ThePoolsObjectOutlivesItsScene)
{
    GameObject& holder = world().createObject("BulletPool");
    holder.add<BulletPool>();
    // Adding the component moved the object into the kept scene.
    EXPECT_EQ(holder.scene(), &world().keptScene());
}

TEST_F(ProjectileTest, ADelayedReturnWaitsOnGameTime)
{
    BulletPool::Clear();
    GameObject& owner = world().createObject("owner");
    // The routine needs a component to run on, and this one merely carries it.
    auto& keeper = owner.add<RecordingLook>();
    Ref<GameObject> piece = world().createObject("piece");
    keeper.startRoutine(ReturnBulletToPoolAfterDelay(piece, 1, "烟"));
    // At scale 0 two seconds of stepping pass without game time, so a delay counted in anything
    // else would have returned the piece.
    world().setTimeScale(0);
    stepFor(2);
    EXPECT_TRUE(piece->activeSelf()) << "paused: not yet returned";
    world().setTimeScale(1);
    stepFor(1.1f);
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_EQ(BulletPool::GetBullet("烟").get(), piece.get());
}

} // namespace
} // namespace zorvak::testing
