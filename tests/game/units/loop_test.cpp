/*
 * Tests the choices a unit makes from frame to frame: whom to attack, when to cast, when to run
 * and how it recovers. Several tests close the fight through the registry and call single steps
 * such as SkillColdDown, FindTarget or UseSkill by hand, so that the unit's own loop does not act
 * in between. The others leave the fight open and let world steps drive the unit. CountingSkill
 * makes casts visible, and positions and hit points are set by hand to sit on either side of a
 * threshold.
 */
#include "game/units/skill/skill_base.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

/// A skill that fires whenever its cooldown allows, at any range, and counts its casts.
class CountingSkill : public SkillBase {
public:
    bool useSkill(Ref<GameObject>, Ref<GameObject>) override
    {
        // An exact comparison, so this skill becomes ready again only if the cooldown lands on
        // zero itself and not slightly below.
        if (cdCur != 0)
            return false;
        cdCur = cdMax;
        ++casts;
        return true;
    }
    int casts = 0;
};

class LoopTest : public UnitFixture {
protected:
    CountingSkill& giveSkill(HeroBase& unit, float cdMax, SkillActionType type = SkillActionType::主动)
    {
        // The skill is set up before the unit takes ownership. The reference handed back is good
        // as long as the unit keeps the skill.
        auto skill = std::make_unique<CountingSkill>();
        skill->cdMax = cdMax;
        skill->skillActionType = type;
        return static_cast<CountingSkill&>(*unit.AddOwnedSkill(std::move(skill), 1));
    }
};

TEST_F(LoopTest, CooldownStopsAtExactlyZero)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    CountingSkill& skill = giveSkill(unit, 5);
    // Less than one frame of 1/60 second, so a plain subtraction would end below zero.
    skill.cdCur = 0.01f;
    world().step();
    unit.SkillColdDown();
    EXPECT_EQ(skill.cdCur, 0.0f);
}

TEST_F(LoopTest, RegenerationOncePerSecondNeverAboveTheMaximum)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    unit.Hp恢复 = 5;
    // Three points are missing and five come back, so the gain has to be cut off. The 61 frames
    // are just over one second and let one gain fall due.
    unit.Hp = unit.HpMax - 3;
    for (int i = 0; i < 61; ++i) {
        world().step();
        unit.SkillColdDown();
    }
    EXPECT_EQ(unit.Hp, unit.HpMax);
    // A unit above its maximum is brought down to it by the next regeneration.
    unit.Hp = unit.HpMax + 100;
    for (int i = 0; i < 61; ++i) {
        world().step();
        unit.SkillColdDown();
    }
    EXPECT_EQ(unit.Hp, unit.HpMax);
}

TEST_F(LoopTest, RetreatStartsBelowHalfOnlyWithAFriendAlive)
{
    struct Case {
        int hp;
        bool friendAlive;
        bool retreats;
    };
    // Half of 1000 is 500, and 500 itself does not count as below half.
    const Case cases[] = {{500, true, false}, {499, true, true}, {499, false, false}};
    for (const Case& c : cases) {
        registry = MapTeamManager();
        registry.isCanFight = true;
        PlainUnit& unit = spawn("P1", {0, 0, 0});
        unit.allow逃跑 = true;
        unit.Hp = c.hp;
        PlainUnit& friendUnit = spawn("P1", {-3, 0, 0});
        friendUnit.isLive = c.friendAlive;
        spawn("P2", {5, 0, 0});
        unit.BaseAI();
        EXPECT_EQ(unit.isRetreat, c.retreats) << "hp " << c.hp;
        // The enemy stands at x = 5, so away from it is (-1, 0). Without a retreat the direction
        // stays zero.
        EXPECT_EQ(unit.reverseDirection, c.retreats ? glm::vec2(-1, 0) : glm::vec2(0, 0));
    }
}

TEST_F(LoopTest, RetreatRunsAwayOnceThenBandagesSixTimes)
{
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    spawn("P1", {-2, 3, 0});
    unit.allow逃跑 = true;
    unit.Hp = 400;
    PlainUnit& enemy = spawn("P2", {6, 0, 0});
    // With no damage on either side of this pair, the bandages alone can change the hit points
    // checked below.
    enemy.damage = 0;
    unit.damage = 0;
    stepFor(1);
    EXPECT_TRUE(unit.isRetreat);
    EXPECT_LT(unit.position().x, -1.5f) << "runs from the enemies";
    stepFor(1.1f);
    EXPECT_FALSE(unit.isRetreat);
    EXPECT_TRUE(unit.is打绷带ing);
    stepFor(3.5f);
    EXPECT_FALSE(unit.is打绷带ing);
    EXPECT_EQ(unit.bandageHeals(), 6);
    // Six bandages of 50 raise 400 to 700.
    EXPECT_EQ(unit.Hp, 400 + 6 * 50);
    // Below half again and with a friend alive, so the spent retreat is what holds the unit back.
    unit.Hp = 100;
    stepFor(0.2f);
    EXPECT_FALSE(unit.isRetreat) << "a unit retreats once in its life";
    EXPECT_EQ(unit.runTime, 1);
}

TEST_F(LoopTest, UnitsWithoutARetreatStepNeverRetreat)
{
    static constexpr UnitRecipe kStubborn{.name = "倔强", .damage = 0, .attackType = 1, .retreatStep = false};
    PlainUnit& unit = spawn("P1", {0, 0, 0}, kStubborn);
    spawn("P1", {-2, 0, 0});
    spawn("P2", {6, 0, 0}).damage = 0;
    // Low hit points, a living friend and the permission are present, which leaves the recipe's
    // retreatStep as the reason to stay.
    unit.allow逃跑 = true;
    unit.Hp = 10;
    stepFor(0.5f);
    EXPECT_FALSE(unit.isRetreat);
}

TEST_F(LoopTest, CoverHidesAUnitUntilTheSearcherIsAlone)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& friendUnit = spawn("P1", {-1, 0, 0});
    PlainUnit& hidden = spawn("P2", {5, 0, 0});
    // The enemy is 5 away, beyond its cover of 3, so it is overlooked while the searcher has a
    // living friend.
    hidden.CoverDistance = 3;
    EXPECT_EQ(me.FindNearEnemy(), nullptr);
    friendUnit.isLive = false;
    EXPECT_EQ(me.FindNearEnemy(), &hidden.object());
    hidden.IsBeFind = false;
    EXPECT_EQ(me.FindNearEnemy(), nullptr) << "stealth hides even from the last survivor";
}

TEST_F(LoopTest, NearestEnemyWinsAndEarlierRegistrationBreaksTies)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& first = spawn("P2", {0, 2, 0});
    // Also 2 away, like the first, but registered after it.
    spawn("P2", {2, 0, 0});
    spawn("P2", {0, 150, 0});
    EXPECT_EQ(me.FindNearEnemy(), &first.object());
    // About 1.41 away on the plane. With the height of 50 counted in, it would lose to the others.
    PlainUnit& closer = spawn("P2", {1, 1, 50});
    EXPECT_EQ(me.FindNearEnemy(), &closer.object()) << "height plays no part";
    registry.teamP2HeroMap.remove(first.object());
    registry.teamP2HeroMap.remove(closer.object());
    // The enemies at (2, 0) and (0, 150) remain. This unit is 10 away from the second, while the
    // one at y = -120 is 120 or more from both.
    PlainUnit& lone = spawn("P1", {0, 140, 0});
    EXPECT_NE(lone.FindNearEnemy(), nullptr);
    PlainUnit& farAway = spawn("P1", {0, -120, 0});
    EXPECT_EQ(farAway.FindNearEnemy(), nullptr) << "nothing at 100 or more";
}

TEST_F(LoopTest, TauntedUnitKeepsItsLivingTaunterAndMeasuresAfresh)
{
    registry.isCanFight = false;
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& taunter = spawn("P2", {8, 0, 0});
    PlainUnit& near = spawn("P2", {1, 0, 0});
    me.targetObj = taunter.obj;
    me.AddBuff(BuffBase::Create_BeMocked(5));
    world().step();
    // The buff must take effect before the target is sought, and with the fight closed that is
    // done by hand.
    me.UpdateBuff();
    ASSERT_TRUE(me.FindTarget());
    EXPECT_EQ(me.targetObj, taunter.obj);
    EXPECT_FLOAT_EQ(me.targetDistance, 8);
    // Still farther than the other enemy at 1, so keeping this target shows the taunt and the new
    // 3 shows a fresh measurement.
    taunter.setPosition({3, 0, 0});
    me.FindTarget();
    EXPECT_FLOAT_EQ(me.targetDistance, 3);
    taunter.isLive = false;
    me.FindTarget();
    EXPECT_EQ(me.targetObj, near.obj) << "a dead taunter lets the unit choose again";
}

TEST_F(LoopTest, AnEarlierStandEndsALaterOne)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    unit.StandIng(1);
    stepFor(0.5f);
    // This stand would last until 2.5 seconds, but the first one runs out at 1 second and ends it
    // by 1.05.
    unit.StandIng(2);
    stepFor(0.55f);
    EXPECT_FALSE(unit.isStanding);
}

TEST_F(LoopTest, SkillsCastInListOrderSkippingPassivesAndSilence)
{
    registry.isCanFight = false;
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    // Stands first in the list and is ready, so it is passed over for being passive.
    CountingSkill& passive = giveSkill(unit, 1, SkillActionType::被动属性);
    CountingSkill& first = giveSkill(unit, 10);
    CountingSkill& second = giveSkill(unit, 10);
    EXPECT_TRUE(unit.UseSkill());
    EXPECT_EQ(passive.casts, 0);
    EXPECT_EQ(first.casts, 1);
    EXPECT_EQ(second.casts, 0);
    EXPECT_TRUE(unit.isStanding);
    unit.isNoSkill = true;
    EXPECT_FALSE(unit.UseSkill());
    unit.isNoSkill = false;
    // At 100 the double cast is certain. The first skill is still cooling down, so the turn falls
    // to the second.
    unit.双重施法Per = 100;
    EXPECT_TRUE(unit.UseSkill());
    EXPECT_EQ(second.casts, 1);
    EXPECT_EQ(second.cdCur, 0.0f) << "a double cast gives the cooldown back";
}

TEST_F(LoopTest, DeadEnemyIsNoTargetAndFightClosedMeansNoAction)
{
    PlainUnit& me = spawn("P1", {0, 0, 0});
    PlainUnit& enemy = spawn("P2", {1, 0, 0});
    registry.isCanFight = false;
    stepFor(1);
    EXPECT_EQ(enemy.Hp, 1000);
    registry.isCanFight = true;
    stepFor(1);
    EXPECT_LT(enemy.Hp, 1000);
    enemy.isLive = false;
    EXPECT_EQ(me.FindNearEnemy(), nullptr);
}

} // namespace
} // namespace zorvak::testing
