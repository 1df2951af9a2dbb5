/*
 * Checks fused skills that support a side: shields, a healing shield and a summoned animal. They
 * are given in three ways, as a passive, as a prefab copy started by hand, or as a skill from its
 * prefab path, and the bonuses are read after at least one world step. Exact totals are compared,
 * so a bonus applied twice to a unit would fail.
 */
#include "engine/scene/world.h"
#include "game/skills/fusion/support_fusions.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/skill/passive_skills.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class SupportFusionTest : public SupportFightFixture {};

TEST_F(SupportFusionTest, TheSideShieldStrengthensEveryLivingUnitOfTheSideOnce)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    for (int i = 0; i < 3; ++i)
        place("P1", {-1, static_cast<float>(i), 0});
    PlainUnit& enemy = place("P2", {9, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // One ally starts almost dead. Adding 120 would only bring it to 130, so the 1120 expected
    // below means it is filled up to its new maximum.
    units()[1]->Hp = 10;
    holder.AddOwnedSkill(makePassiveSkill("Skill_RH_Touk_HuDun"), 1);
    world().step();
    // The first four units are the holder and its three allies. The enemy was placed last and is
    // checked separately.
    for (int i = 0; i < 4; ++i) {
        const HeroBase& unit = *units()[static_cast<std::size_t>(i)];
        EXPECT_EQ(unit.HpMax, 1120) << i;
        EXPECT_EQ(unit.Hp, 1120) << i;
        EXPECT_EQ(unit.Shield, 120) << i;
        EXPECT_FLOAT_EQ(unit.srcPhyResist, 5) << i;
    }
    EXPECT_EQ(enemy.Shield, 0);
    EXPECT_TRUE(holder.skelSkinNames.contains("技能特效/fx_shell_def"));
    stepFor(3.1f);
    EXPECT_FALSE(holder.skelSkinNames.contains("技能特效/fx_shell_def"));
}

TEST_F(SupportFusionTest, TheOpeningShieldGivesTheWholeSideThreeHundredAndNoHealth)
{
    PlainUnit& first = place("P1", {0, 0, 0});
    PlainUnit& second = place("P1", {1, 0, 0});
    hold(first);
    hold(second);
    world().step();
    Ref<GameObject> copy = world().instantiate("Prefabs/Skill/Skill_团队护盾");
    ASSERT_TRUE(copy);
    // No unit owns this copy, so Init has to tell it whose side to shield. Here the shield is 300
    // and the maximum stays at 1000, unlike the 120 of both that the passive gives.
    copy->get<Skill_RH_Touk_HuDun>()->Init(first.obj, &first);
    world().step();
    for (HeroBase* unit : {static_cast<HeroBase*>(&first), static_cast<HeroBase*>(&second)}) {
        EXPECT_EQ(unit->Shield, 300);
        EXPECT_EQ(unit->HpMax, 1000);
        EXPECT_FLOAT_EQ(unit->srcPhyResist, 5);
    }
}

TEST_F(SupportFusionTest, TheHealingShieldAddsHealthAndResistAndDrinksBelowSixtyPercent)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    hold(holder);
    auto& skill = give<Skill_RH_MoFD_MoYao>(holder, "Prefabs/Skill/Skill_自愈盾");
    world().step();
    EXPECT_EQ(holder.HpMax, 1500);
    EXPECT_FLOAT_EQ(holder.srcMagResist, 18);
    holder.Hp = 900;
    // useSkill returns false even when it drinks, so only the health tells the two calls apart.
    // The limit is strict: 60 percent of 1500 is 900, which does nothing, while 899 gains 400 and
    // becomes 1299.
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr));
    EXPECT_EQ(holder.Hp, 900) << "exactly 60 %";
    holder.Hp = 899;
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr));
    EXPECT_EQ(holder.Hp, 1299);
    EXPECT_EQ(skill.showCount, 1);
}

class ThickPorcupineTest : public SupportFusionTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThickPorcupineTest, ComesAtOnceAndFightsForItsSide)
{
    const int level = GetParam();
    PlainUnit& holder = place("P2", {0, 0, 0});
    PlainUnit& enemy = place("P1", {4, 0, 0});
    hold(enemy);
    auto& skill = give<Skill_RH_HaoZ_GangY>(holder, "Prefabs/Skill/Skill_召唤厚血豪猪", level);
    EXPECT_FLOAT_EQ(skill.cdMax, level == 2 ? 20 : 30);
    // Set before the first step, so that the summons that follows uses the test animal.
    skill.召唤动物1 = kTestAnimal;
    stepFor(0.35f);
    int porcupines = 0;
    registry.teamP2HeroMap.forEach([&](GameObject& object, HeroBase& unit) {
        // The holder is on P2 as well, so the animal is picked out by its object name.
        if (object.name() != "P2动物")
            return;
        ++porcupines;
        // Health and damage are the same at all three levels. Only the animal's level follows the
        // skill's.
        EXPECT_EQ(unit.HpMax, 1600);
        EXPECT_EQ(unit.damage, 90);
        EXPECT_EQ(unit.HeroLv, level);
    });
    EXPECT_EQ(porcupines, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ThickPorcupineTest, ::testing::Values(1, 2, 3));

} // namespace
} // namespace zorvak::testing
