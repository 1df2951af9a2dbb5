/*
 * Plays short fights in a small world and checks how they end: who lives, where the units walked,
 * what a death does to a body and what a revival gives back. Units are spawned on side P1 or P2
 * and entered in a shared registry, and fightToTheEnd steps the world until that registry reports
 * a side wiped. InstantShots is hooked in through fightContext, so a shot becomes a hit within the
 * same call.
 */
#include "game/units/common/fight_show.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

inline constexpr UnitRecipe kStrongMelee{
    .name = "强战士", .career = "战士", .maxHp = 1000, .damage = 150, .attackCD = 1, .attackType = 1};

/// Shots that land at once, so that a ranged unit can fight before the projectiles exist.
class InstantShots : public FightShow {
public:
    void shoot(HeroBase& shooter, Ref<GameObject> target, std::string_view, glm::vec3, int damage,
               bool critical) override
    {
        // A target without a unit still raises the count, but nobody takes damage.
        ++shots;
        if (HeroBase* unit = shooter.unitOf(target.get()))
            unit->BeAttack(shooter.obj, critical ? damage * 2 : damage);
    }
    int shots = 0;
};

class FightTest : public UnitFixture {
protected:
    /// A wall across the middle of the field with a gap at its lower end.
    Rect buildWall()
    {
        // The wall covers y from 2 - 8 = -6 up to 10, so the way round lies below -6. The scan
        // comes after the collider is in place. The returned rectangle repeats the collider's
        // numbers, so the two must change together.
        GameObject& wall = world().createObject("围墙");
        wall.setTag("围墙");
        wall.transform().setPosition({0, 2, 0});
        wall.add<BoxCollider>(glm::vec2(1, 16), glm::vec2(0, 0), layers::kObstacle);
        pathfinder.scanAll();
        return Rect::centered({0, 2}, {1, 16});
    }

    /// Steps until a side is wiped or the time runs out; answers the seconds it took.
    float fightToTheEnd(float limit, const std::function<void()>& eachFrame = {})
    {
        // An empty side counts as wiped, so both sides need a unit before the call, or it returns
        // 0 without a step.
        float elapsed = 0;
        while (elapsed < limit && !registry.isTeamP1AllDie() && !registry.isTeamP2AllDie()) {
            world().step();
            elapsed += GameTime::kStep;
            if (eachFrame)
                eachFrame();
        }
        return elapsed;
    }
};

TEST_F(FightTest, TwoUnitsWalkRoundAWallAndFightToTheEnd)
{
    const Rect wall = buildWall();
    PlainUnit& left = spawn("P1", {-6, 4, 0}, kStrongMelee);
    PlainUnit& right = spawn("P2", {6, 4, 0});
    bool enteredWall = false;
    float lowest = 10;
    const float seconds = fightToTheEnd(60, [&] {
        for (HeroBase* unit : {static_cast<HeroBase*>(&left), static_cast<HeroBase*>(&right)}) {
            const glm::vec3 at = unit->position();
            enteredWall = enteredWall || wall.contains({at.x, at.y});
            lowest = std::min(lowest, at.y);
        }
    });
    EXPECT_LT(seconds, 60) << "the fight ends";
    EXPECT_TRUE(registry.isTeamP2AllDie());
    EXPECT_TRUE(left.isLive);
    EXPECT_FALSE(right.isLive);
    EXPECT_FALSE(enteredWall);
    EXPECT_LT(lowest, -6) << "the way leads through the gap below the wall";
    EXPECT_EQ(left.TotalKillCount, 1);
    // Seven hits of 150 make 1050: after six, 100 of the 1000 hit points are left, and the last
    // blow counts in full.
    EXPECT_EQ(right.TotalBeRealDamage, 1050);
}

TEST_F(FightTest, RangedUnitShootsFromItsRange)
{
    InstantShots shots;
    fightContext().show = &shots;
    PlainUnit& archer = spawn("P1", {-8, 0, 0}, kRangedRecipe);
    PlainUnit& target = spawn("P2", {8, 0, 0});
    // Pinned at x = 8, so an archer with a range of 6 stops near 8 - 6 = 2.
    target.moveSpeed = 0;
    fightToTheEnd(40);
    EXPECT_FALSE(target.isLive);
    EXPECT_GT(shots.shots, 0);
    EXPECT_NEAR(archer.position().x, 2, 0.3f) << "it stops once the target is within six";
    EXPECT_EQ(archer.Hp, 600);
    // The context holds a plain pointer to a local, so it is cleared before that local goes.
    fightContext().show = nullptr;
}

TEST_F(FightTest, OpponentsBodyFadesThePlayersStays)
{
    PlainUnit& mine = spawn("P1", {0, 0, 0});
    PlainUnit& theirs = spawn("P2", {1, 0, 0});
    mine.Deal(nullptr);
    theirs.Deal(nullptr);
    // Checked before a step runs: the dead state and the disabled collider come at once, while the
    // fade takes time.
    EXPECT_EQ(lookOf(theirs).state, unit_state::kDead);
    EXPECT_FALSE(theirs.object().get<BoxCollider>()->enabled());
    stepFor(3);
    EXPECT_TRUE(theirs.isDealShow);
    EXPECT_LE(lookOf(theirs).spriteAlphaValue, 0);
    EXPECT_FALSE(mine.isDealShow);
    EXPECT_FLOAT_EQ(lookOf(mine).spriteAlphaValue, 1);
}

TEST_F(FightTest, RaisedUnitIsSeenAndHitAgain)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& fallen = spawn("P2", {1, 0, 0});
    fallen.BeAttack(attacker.obj, 5000);
    stepFor(3);
    // The body must have faded first, or the revival would have nothing to undo.
    ASSERT_TRUE(fallen.isDealShow);
    fallen.Revive(400);
    EXPECT_TRUE(fallen.isLive);
    EXPECT_FALSE(fallen.isDealShow);
    EXPECT_EQ(fallen.Hp, 400);
    EXPECT_FLOAT_EQ(lookOf(fallen).spriteAlphaValue, 1);
    EXPECT_TRUE(fallen.object().get<BoxCollider>()->enabled());
    EXPECT_EQ(attacker.FindNearEnemy(), &fallen.object());
}

TEST_F(FightTest, DestroyedTargetMidSwingIsNoFault)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    stepFor(0.2f);
    target.object().destroy();
    stepFor(2);
    EXPECT_FALSE(attacker.targetObj);
    EXPECT_TRUE(registry.isTeamP2AllDie());
}

} // namespace
} // namespace zorvak::testing
