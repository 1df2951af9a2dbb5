/*
 * Checks how buffs enter a unit's list, act during the pass of a frame and leave when their time
 * is up. Tests add buffs with AddBuff, drive frames through pass() and then read the unit's fields
 * or its recorded look. A frame lasts a sixtieth of a second, so buff times translate into numbers
 * of passes: 0.05 s is three frames. Loops that wait for an expiry run a little longer than that,
 * to cover rounding in the countdown.
 */
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class BuffTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        // Buff tests drive the pass themselves; the units must not fight meanwhile.
        registry.isCanFight = false;
    }

    /// One frame of the buff pass on a unit, at the frame time of a step.
    void pass(HeroBase& unit)
    {
        // The step supplies the frame time that the pass subtracts. It does not count buffs down
        // itself: the shared buff test further down loses exactly one frame time per pass.
        world().step();
        unit.UpdateBuff();
    }
};

TEST_F(BuffTest, StunIsRefusedByEitherImmunityAndKnockBackByBuildings)
{
    struct Case {
        const char* what;
        bool stunImmune;
        bool controlImmune;
        HeroType type;
        BuffType buff;
        bool accepted;
    };
    // Stun immunity is tested on the stun, while control immunity refuses stun and root but lets a
    // silence through. A refused buff does not enter the list at all, so the size of the list
    // tells the outcome.
    const Case cases[] = {
        {"plain unit takes a stun", false, false, HeroType::英雄, BuffType::Stun, true},
        {"stun immune", true, false, HeroType::英雄, BuffType::Stun, false},
        {"control immune refuses stun", false, true, HeroType::英雄, BuffType::Stun, false},
        {"building takes a stun", false, false, HeroType::建筑, BuffType::Stun, true},
        {"building refuses knock-back", false, false, HeroType::建筑, BuffType::PosControl, false},
        {"control immune refuses root", false, true, HeroType::英雄, BuffType::MoveStop, false},
        {"control immune takes a silence", false, true, HeroType::英雄, BuffType::NoSkill, true},
    };
    for (const Case& c : cases) {
        // A fresh unit per row, so that the list starts empty.
        PlainUnit& unit = spawn("P2", {0, 0, 0});
        unit.is晕眩免疫 = c.stunImmune;
        unit.is控制免疫 = c.controlImmune;
        unit.heroType = c.type;
        unit.AddBuff(std::make_shared<BuffBase>(nullptr, c.buff, 0.5f, 0.5f, true));
        EXPECT_EQ(unit.buffList.size(), c.accepted ? 1u : 0u) << c.what;
    }
}

TEST_F(BuffTest, StunEndsBandagingAndCountsForBothSides)
{
    PlainUnit& stunner = spawn("P1", {0, 0, 0});
    PlainUnit& unit = spawn("P2", {1, 0, 0});
    unit.is打绷带ing = true;
    unit.isSpellChannel = true;
    // The effects below are checked without a pass, so they belong to AddBuff: it breaks off the
    // bandaging and the channelling and books the 2 seconds on both units.
    unit.AddBuff(BuffBase::Create_Stun(stunner.obj, 2));
    EXPECT_FALSE(unit.is打绷带ing);
    EXPECT_FALSE(unit.isSpellChannel);
    EXPECT_FLOAT_EQ(stunner.TotalStunTime, 2);
    EXPECT_FLOAT_EQ(unit.TotalBeStunTime, 2);
    EXPECT_TRUE(unit.IsStun());
    EXPECT_FALSE(unit.JudgAction());
}

TEST_F(BuffTest, ResistanceBuffsAddUpToSeventyAndVanishAfterExpiry)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.srcPhyResist = 10;
    unit.AddBuff(BuffBase::Create_PhyResist(0.1f, 40));
    unit.AddBuff(BuffBase::Create_PhyResist(0.1f, 40));
    pass(unit);
    // 10 of its own plus 40 plus 40 would be 90; the sum is cut to 70.
    EXPECT_FLOAT_EQ(unit.phyResist, 70);
    // 0.1 s is six frames, and this makes nine passes in all. The value then falls back to the
    // base of 10, because the pass rebuilds it from srcPhyResist.
    for (int i = 0; i < 8; ++i)
        pass(unit);
    EXPECT_FLOAT_EQ(unit.phyResist, 10);
    EXPECT_TRUE(unit.buffList.empty());
}

TEST_F(BuffTest, HeldResistanceIsSetBeforeLaterBonuses)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.AddBuff(BuffBase::Create_HoldPhy(nullptr, 1, 80));
    unit.AddBuff(BuffBase::Create_PhyResist(1, 10));
    pass(unit);
    // The hold puts 80 in place, the later bonus would make it 90, and the result is cut to 70.
    EXPECT_FLOAT_EQ(unit.phyResist, 70);
}

TEST_F(BuffTest, ChangeOfTheValueInForceLastsOneFrame)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    // Written straight into the value in force, while the line below writes the base value. The
    // pass overwrites the first from its base of 0 and takes over the second.
    unit.phyResist = 40;
    unit.srcMagResist = 25;
    pass(unit);
    EXPECT_FLOAT_EQ(unit.phyResist, 0);
    EXPECT_FLOAT_EQ(unit.magResist, 25);
}

TEST_F(BuffTest, DamageBuffLandsOnceWhenItsTimeRunsOut)
{
    PlainUnit& source = spawn("P1", {0, 0, 0});
    PlainUnit& unit = spawn("P2", {1, 0, 0});
    unit.AddBuff(BuffBase::Create_Damage(source.obj, 100, DemageType::神圣, 2));
    // 2 s are 120 frames, so after 119 passes nothing may have happened yet. Three more reach 122,
    // and the last 60 show that the damage does not repeat.
    for (int i = 0; i < 119; ++i)
        pass(unit);
    EXPECT_EQ(unit.Hp, 1000);
    for (int i = 0; i < 3; ++i)
        pass(unit);
    EXPECT_EQ(unit.Hp, 900);
    EXPECT_EQ(source.TotalDamage, 100);
    for (int i = 0; i < 60; ++i)
        pass(unit);
    EXPECT_EQ(unit.Hp, 900);
}

// The damage belongs to the moment when remaining time runs out. A buff that starts with none is
// dropped from the list without that moment.
TEST_F(BuffTest, DamageBuffWithoutTimeDealsNothing)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.AddBuff(BuffBase::Create_Damage(nullptr, 100, DemageType::神圣, 0));
    pass(unit);
    pass(unit);
    EXPECT_EQ(unit.Hp, 1000);
    EXPECT_TRUE(unit.buffList.empty());
}

TEST_F(BuffTest, DyingBuffKills)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.AddBuff(std::make_shared<BuffBase>(nullptr, BuffType::Dying, 0.05f, 0.05f, true));
    for (int i = 0; i < 4; ++i)
        pass(unit);
    EXPECT_FALSE(unit.isLive);
}

TEST_F(BuffTest, TauntRootAndSilenceHoldOnlyWhileTheyHaveTime)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.AddBuff(BuffBase::Create_BeMocked(0.05f));
    unit.AddBuff(BuffBase::Create_MoveStop(nullptr, 0.05f));
    unit.AddBuff(BuffBase::Create_NoSkill(nullptr, 0.05f));
    pass(unit);
    EXPECT_TRUE(unit.isBeMocked);
    EXPECT_TRUE(unit.isMoveStop);
    EXPECT_TRUE(unit.isNoSkill);
    for (int i = 0; i < 4; ++i)
        pass(unit);
    EXPECT_FALSE(unit.isBeMocked);
    EXPECT_FALSE(unit.isMoveStop);
    EXPECT_FALSE(unit.isNoSkill);
}

TEST_F(BuffTest, StunBarShowsTheLongestStunAndSilenceOnlyWithoutOne)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    RecordingLook& look = lookOf(unit);
    unit.AddBuff(BuffBase::Create_NoSkill(nullptr, 2));
    pass(unit);
    EXPECT_TRUE(look.stunBarShown);
    // One frame of the 2 seconds is gone: 1.983 / 2 is 99 percent.
    EXPECT_EQ(look.stunValue, 99) << "the silence on the shared bar";
    EXPECT_FALSE(look.stunIconShown);
    unit.AddBuff(BuffBase::Create_Stun(nullptr, 0.5f));
    pass(unit);
    EXPECT_TRUE(look.stunIconShown);
    // 0.5 s less one frame leaves 0.483 s, which against a full second is 48 percent. Measured
    // against its own length it would show 96.
    EXPECT_EQ(look.stunValue, 48) << "a short stun is measured against one second";
}

TEST_F(BuffTest, SharedBuffCountsDownForEveryHolderUnlessCloned)
{
    PlainUnit& first = spawn("P2", {0, 0, 0});
    PlainUnit& second = spawn("P2", {1, 0, 0});
    auto shared = BuffBase::Create_Stun(nullptr, 1);
    // Both lists hold the same object, so each unit's pass takes a frame off the same countdown.
    // The clone added to the first unit has its own time and loses one frame only.
    first.AddBuff(shared);
    second.AddBuff(shared);
    first.AddBuff(shared->Clone());
    pass(first);
    pass(second);
    EXPECT_NEAR(shared->buffTime, 1 - 2 * GameTime::kStep, 1e-5f);
    EXPECT_NEAR(first.buffList[1]->buffTime, 1 - GameTime::kStep, 1e-5f);
}

TEST_F(BuffTest, KnockBackIntoAWallStopsWhereTheUnitWas)
{
    shapes.add(Shape::box({2, 0}, {1, 6}).onLayers(layers::kObstacle));
    // The scan has to follow the wall, so that the pathfinder knows about it. The wall's near side
    // is at x = 1.5.
    pathfinder.scanAll();
    PlainUnit& unit = spawn("P2", {0, 0, 0});
    unit.AddBuff(BuffBase::Create_PosControl(nullptr, 5, {1, 0, 0}, 9));
    glm::vec3 last = unit.position();
    for (int i = 0; i < 60 && !unit.buffList.empty(); ++i) {
        // Taken before each pass, so after the loop it holds the position from just before the
        // pass that ended the push. The limit of 60 keeps the loop finite if the push never ends.
        last = unit.position();
        pass(unit);
    }
    EXPECT_TRUE(unit.buffList.empty());
    EXPECT_FALSE(unit.isMoveControl);
    EXPECT_FLOAT_EQ(unit.position().x, last.x) << "the step into the wall is undone";
    EXPECT_LT(unit.position().x, 1.5f);
    // The unit must really have been pushed; without this check one that never moved would pass.
    EXPECT_GT(unit.position().x, 0.5f);
}

} // namespace
} // namespace zorvak::testing
