/*
 * Throws a unit with ManualBlowEffect in a stepped world and checks its height, what the landing
 * does to it and its neighbours, and what is credited to the caster. The fixture spawns a caster
 * and a target on opposite sides with fighting turned off, and throwUnit puts the target in the
 * caught state before it starts the effect. The tests then step through time and read the units'
 * counters. The landing falls between 3.35 and 3.6 s, so a test that wants its outcome must step
 * at least 3.6 s in all.
 */
#include "game/units/unit_fixture.h"
#include "game/units/view/manual_blow_effect.h"

namespace zorvak::testing {
namespace {

class BlowEffectTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        // The units stand still: only the throw acts.
        registry.isCanFight = false;
        // Both stand on one line, five units apart, which keeps the caster well outside the 1.5
        // stun range around the thrown unit.
        caster = &spawn("P2", {-5, 0, 0});
        thrown = &spawn("P1", {0, 0, 0});
    }

    /// Catches the unit as the tornado does and starts the throw on a new effect object.
    Ref<GameObject> throwUnit(HeroBase& unit, int level)
    {
        // These three flags are the caught state that the throw takes over. The landing has to
        // turn all of them round again, which the first test checks one by one.
        unit.isSpellChannel = true;
        unit.IsBeFind = false;
        unit.is无敌 = true;
        GameObject& effect = world().createObject("龙卷风效果");
        effect.add<ManualBlowEffect>().StartBlowEffect(unit.object(), {.caster = caster->obj,
                                                                       .伤害量 = 100,
                                                                       .skillDemageType = DemageType::魔法,
                                                                       .晕眩时间 = 2,
                                                                       .skillLv = level});
        // The Ref turns false once the effect object is destroyed, so a test can ask whether the
        // effect is gone without touching a dead object.
        return Ref<GameObject>(effect);
    }

    PlainUnit* caster = nullptr;
    PlainUnit* thrown = nullptr;
};

TEST_F(BlowEffectTest, TheUnitRisesWobblesAndFallsThenTakesTheDamageAfterThreeAndAHalfSeconds)
{
    const Ref<GameObject> effect = throwUnit(*thrown, 1);
    stepFor(1.5f);
    EXPECT_NEAR(thrown->position().y, 1.4f, 1e-4f) << "at the top";
    EXPECT_GT(thrown->object().transform().localScale().x, 1.1f);
    EXPECT_EQ(thrown->TotalBeRealDamage, 0);
    // 1.5 + 1.85 = 3.35 s, just short of the landing; the next 0.25 s bring the total to 3.6 s and
    // carry the unit past it.
    stepFor(1.85f);
    EXPECT_EQ(thrown->TotalBeRealDamage, 0) << "still falling";
    stepFor(0.25f);
    EXPECT_EQ(thrown->TotalBeRealDamage, 100);
    EXPECT_EQ(caster->TotalRealDamage, 100);
    EXPECT_NEAR(thrown->position().y, 0, 0.05f);
    EXPECT_NEAR(thrown->position().x, 0, 1e-4f);
    EXPECT_FLOAT_EQ(thrown->object().transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(thrown->object().transform().rotation(), 0);
    EXPECT_FALSE(thrown->is无敌);
    EXPECT_TRUE(thrown->IsBeFind);
    EXPECT_FALSE(thrown->isSpellChannel);
    EXPECT_FALSE(thrown->IsStun()) << "a level-1 tornado only damages";
    EXPECT_FALSE(effect) << "the effect goes with the landing";
}

TEST_F(BlowEffectTest, FromLevelTwoTheUnitAndItsCloseNeighboursAreStunned)
{
    // The distances from the thrown unit at x = 0 are 1.2, 1.5 and 1. The immune unit is well
    // within range, so its immunity alone keeps it from the stun.
    PlainUnit& near = spawn("P1", {1.2f, 0, 0});
    PlainUnit& atTheEdge = spawn("P1", {1.5f, 0, 0});
    PlainUnit& immune = spawn("P1", {-1, 0, 0});
    immune.is晕眩免疫 = true;
    throwUnit(*thrown, 2);
    stepFor(3.6f);
    EXPECT_TRUE(thrown->IsStun());
    EXPECT_TRUE(near.IsStun());
    EXPECT_FALSE(atTheEdge.IsStun()) << "exactly 1.5 away is not closer than 1.5";
    EXPECT_FALSE(immune.IsStun());
    EXPECT_FALSE(caster->IsStun());
    // The thrown unit and the near one count 2 s each. The immune unit and the one at the edge add
    // nothing to the caster's total.
    EXPECT_FLOAT_EQ(caster->TotalStunTime, 4) << "two stuns of 2 s";
}

TEST_F(BlowEffectTest, PausedTheUnitHangsInTheAir)
{
    throwUnit(*thrown, 1);
    stepFor(1);
    world().setTimeScale(0);
    // Ten seconds of steps at time scale 0 would be far more than a whole throw, yet the height is
    // still the 1.4 reached after the first second.
    stepFor(10);
    world().setTimeScale(1);
    EXPECT_EQ(thrown->TotalBeRealDamage, 0);
    EXPECT_NEAR(thrown->position().y, 1.4f, 1e-4f);
}

TEST_F(BlowEffectTest, AUnitDestroyedMidThrowEndsTheThrowAndItsEffect)
{
    const Ref<GameObject> effect = throwUnit(*thrown, 2);
    stepFor(1);
    thrown->object().destroy();
    stepFor(0.1f);
    EXPECT_FALSE(effect);
    // With the 1.1 s before it this makes 4.1 s, past the moment of landing, so damage that was
    // merely late would show up here.
    stepFor(3);
    EXPECT_EQ(caster->TotalRealDamage, 0);
}

TEST_F(BlowEffectTest, ACasterGoneMidThrowCountsAsNoAttacker)
{
    PlainUnit& near = spawn("P1", {1, 0, 0});
    throwUnit(*thrown, 2);
    stepFor(1);
    // From here on the test reads the other units and leaves the caster pointer alone, as its
    // object is destroyed. The remaining 2.6 s complete the 3.6 s.
    caster->object().destroy();
    stepFor(2.6f);
    EXPECT_EQ(thrown->TotalBeRealDamage, 100);
    EXPECT_TRUE(thrown->IsStun());
    EXPECT_TRUE(near.IsStun()) << "its neighbours on the thrown unit's side are still stunned";
}

} // namespace
} // namespace zorvak::testing
