/*
 * Checks the passive cards: attribute cards that change their holder's numbers, and hammer cards
 * that may stun after a hit. Cards are attached to a holder first, and a frame is then stepped so
 * that the changes made when the holder starts are in force. Most tests close the fight through
 * the shared registry before that frame, so no basic attack disturbs the numbers. Tests that loop
 * over cases reset the field after each one, because units and the fight flag would otherwise
 * carry over.
 */
#include "game/skills/passive/stun_hammers.h"
#include "game/skills/skill_fixture.h"
#include "game/units/team/map_team_manager.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class PassiveTest : public SkillFixture {};

// Compares a holder with a cardless unit, so a row lists only what the card adds. Health changes
// at the attach and is read before any frame; damage, resistance and life steal are read after the
// first one.
TEST_F(PassiveTest, AttributeCardsChangeTheirHolderByLevel)
{
    struct Case {
        const char* card;
        int level;
        int health;
        float physical;
        float magic;
        int damage;
        int lifeSteal;
        bool beyondMax;
    };
    // Values need not rise with the level: 毛皮帽 gives 800 health at level 2 but 300 at level 3.
    // Levels -1 and 0 are valid too and have rows of their own.
    const Case cases[] = {
        {"刚毅", -1, 150, 0, 0, 0, 0, false},     {"刚毅", 1, 150, 0, 0, 0, 0, false},
        {"刚毅", 2, 450, 0, 0, 0, 0, false},      {"刚毅", 3, 1000, 0, 0, 0, 0, false},
        {"毛皮帽", 1, 300, 0, 0, 0, 0, false},    {"毛皮帽", 2, 800, 0, 0, 0, 0, false},
        {"毛皮帽", 3, 300, 0, 0, 0, 0, false},    {"精钢头盔", 1, 200, 10, 0, 0, 0, false},
        {"精钢头盔", 2, 500, 15, 0, 0, 0, false}, {"魔法盾", 1, 200, 0, 10, 0, 0, false},
        {"魔法盾", 2, 500, 0, 15, 0, 0, false},   {"魔法盾", 0, 300, 0, 10, 0, 0, false},
        {"热烈", 1, 0, 0, 0, 20, 0, false},       {"热烈", 2, 0, 0, 0, 50, 0, false},
        {"热烈", 3, 0, 0, 0, 200, 0, false},      {"嗜血", 1, 0, 0, 0, 0, 15, false},
        {"嗜血", 2, 0, 0, 0, 0, 30, true},        {"嗜血", 3, 0, 0, 0, 150, 30, true},
        {"吸血剑", 2, 0, 0, 0, 70, 30, true},     {"吸血剑", 0, 0, 0, 0, 70, 30, true},
    };
    for (const Case& c : cases)
        for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton}) {
            SCOPED_TRACE(::testing::Message() << c.card << " level " << c.level);
            PlainUnit& plain = holder("P2", {0, 3, 0}, drawn);
            PlainUnit& unit = holder("P1", {0, 0, 0}, drawn);
            SkillBase* skill = attachCard(unit, c.card, c.level);
            ASSERT_NE(skill, nullptr);
            EXPECT_EQ(skill->skillActionType, SkillActionType::被动属性);
            EXPECT_FALSE(skill->useSkill(unit.obj, plain.obj)) << "a passive is never cast";
            EXPECT_EQ(unit.HpMax - plain.HpMax, c.health) << "at attach time";
            EXPECT_EQ(unit.Hp, unit.HpMax);
            // Damage is compared with the holder's own value after the attach, so the difference
            // is what the first frame adds.
            const int damageBefore = unit.damage;
            registry.isCanFight = false;
            world().step();
            EXPECT_EQ(unit.damage - damageBefore, c.damage) << "when the holder starts";
            EXPECT_FLOAT_EQ(unit.srcPhyResist - plain.srcPhyResist, c.physical);
            EXPECT_FLOAT_EQ(unit.srcMagResist - plain.srcMagResist, c.magic);
            // The third level's aura counts for its holder, which starts after the aura is in place.
            const int aura = std::string_view(c.card) == "嗜血" && c.level == 3 ? 15 : 0;
            // For 嗜血 at level 3 this expects 30 from the card plus 15 from the aura, 45 in all.
            EXPECT_EQ(unit.SuckBlood_baseDamage - plain.SuckBlood_baseDamage, c.lifeSteal + aura);
            EXPECT_EQ(unit.hasSuckBloodMoreMax, c.beyondMax);
            resetField();
        }
}

TEST_F(PassiveTest, TheHelmetsResistanceCutsAPhysicalHit)
{
    PlainUnit& attacker = spawn("P2", {0, 3, 0});
    PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Sprite);
    attachCard(unit, "精钢头盔", 2);
    // One frame of the buff pass rebuilds the resistance in force from its base.
    world().step();
    const int before = unit.Hp;
    unit.BeAttack(attacker.obj, 100, DemageType::物理, DemageShow朝向::反向攻击者, false);
    // Level 2 of the helmet gives 15 physical resistance, which takes 15 percent off: a hit of 100
    // costs 85 health.
    EXPECT_EQ(before - unit.Hp, 85);
}

// The chance depends on whether the holder fights close up or at range, while the damage follows
// the level. 白牛击退 at level 3 has 20 for a ranged holder and 30 for a melee one, with 300 damage
// for both.
TEST_F(PassiveTest, ProcChanceDependsOnTheHoldersReachAndLevel)
{
    struct Case {
        const char* card;
        int level;
        const UnitRecipe* recipe;
        int chance;
        int damage;
    };
    const Case cases[] = {
        {"晕锤", 1, &kMeleeRecipe, 25, 100},      {"晕锤", 2, &kRangedRecipe, 50, 200},
        {"白牛击退", 1, &kMeleeRecipe, 25, 100},  {"白牛击退", 2, &kRangedRecipe, 15, 200},
        {"白牛击退", 3, &kRangedRecipe, 20, 300}, {"白牛击退", 3, &kMeleeRecipe, 30, 300},
        {"白牛击退", -1, &kMeleeRecipe, 25, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.card << " level " << c.level);
        PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Skeleton, *c.recipe);
        auto* hammer = dynamic_cast<StunHammer*>(attachCard(unit, c.card, c.level));
        ASSERT_NE(hammer, nullptr);
        // The flag for after-attack effects is already up at the attach, before the holder's first
        // frame.
        EXPECT_TRUE(unit.isHas攻击后特效);
        registry.isCanFight = false;
        world().step();
        EXPECT_EQ(hammer->击晕几率per, c.chance);
        EXPECT_EQ(hammer->add伤害, c.damage);
        resetField();
    }
}

TEST_F(PassiveTest, AProcStunsHurtsAndTheBullsKindShoves)
{
    for (const char* card : {"晕锤", "白牛击退"}) {
        SCOPED_TRACE(card);
        PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Sprite);
        PlainUnit& victim = spawn("P2", {1, 0, 0});
        auto* hammer = dynamic_cast<StunHammer*>(attachCard(unit, card, 2));
        registry.isCanFight = false;
        world().step();
        // Forced to 100 after the first frame, so that nothing set when the holder starts can
        // overwrite it and the roll can't miss.
        hammer->击晕几率per = 100;
        // Calling the after-attack step directly leaves out the basic attack, so the loss is
        // exactly the 200 of level 2.
        hammer->ATKAfter(victim.obj, &victim);
        EXPECT_EQ(victim.HpMax - victim.Hp, 200);
        EXPECT_TRUE(victim.IsStun());
        EXPECT_EQ(unit.TotalDamage, 200) << "the holder is the attacker";
        // With the chance at zero, the holder's own attacks can't proc again once the fight opens,
        // and the distance measured below comes from one shove.
        hammer->击晕几率per = 0;
        registry.isCanFight = true;
        stepFor(1.2f);
        const bool shoves = std::string_view(card) == "白牛击退";
        // The victim started at x = 1, so this is the distance moved away from the holder: about
        // one unit for 白牛击退, none for 晕锤.
        const float moved = victim.position().x - 1;
        if (shoves) {
            EXPECT_NEAR(moved, 1, 0.02f);
        } else {
            EXPECT_NEAR(moved, 0, 0.01f);
        }
        resetField();
    }
}

TEST_F(PassiveTest, ABasicAttackOfTheHolderRollsTheProc)
{
    PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Sprite);
    PlainUnit& victim = spawn("P2", {1, 0, 0});
    auto* hammer = dynamic_cast<StunHammer*>(attachCard(unit, "晕锤", 1));
    world().step();
    hammer->击晕几率per = 100;
    // Taken after the first frame, so the difference holds only the hit below: 50 from the attack
    // and 100 from the level 1 proc.
    const int before = victim.Hp;
    victim.BeAttack(unit.obj, 50, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    EXPECT_EQ(before - victim.Hp, 150);
    EXPECT_TRUE(victim.IsStun());
}

// The card is listed as 晕锤 while its skill calls itself 眩晕锤. A lookup by the skill's name must
// still lead to the card, so both names have to keep working.
TEST_F(PassiveTest, TheStunHammerIsFoundByItsOwnNameToo)
{
    EXPECT_EQ(findCardModel("眩晕锤")->CardName, "晕锤");
    Skill_BD_YunChui hammer;
    EXPECT_EQ(hammer.SkillName, "眩晕锤");
}

} // namespace
} // namespace zorvak::testing
