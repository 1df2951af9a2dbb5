/*
 * Checks where a unit's numbers come from: growth by level, bonuses of the player's side, team
 * talents, built-in defaults, and the bar that shows them. The tests write their inputs into the
 * recipe, the registry or fightContext first, then call InitHeroLv, Start or ReInit and read the
 * result from the unit or its recorded look. Order matters, because a level call adds to the
 * maximum already in force and Start takes the talents that the team holds at that moment.
 */
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class LevelTest : public UnitFixture {};

// Growth counts from level 1, so level 4 is three steps up: 1000 + 3 * 100 = 1300 hit points, 100
// + 3 * 10 = 130 magic points and 50 + 3 * 5 = 65 damage.
inline constexpr UnitRecipe kGrowing{.name = "成长",
                                     .maxHp = 1000,
                                     .maxMp = 100,
                                     .damage = 50,
                                     .attackCD = 1.5f,
                                     .attackType = 1,
                                     .lvHp = 100,
                                     .lvMp = 10,
                                     .lvDamage = 5,
                                     .lvAttackCD = 0.1f};

struct LevelCase {
    int level;
    int hpMax;
    int mpMax;
    int damage;
    float attackCD;
};

TEST_F(LevelTest, GrowthPerLevelAndAttackSpeedEveryThirdLevel)
{
    // Level 0 gives the same as level 1. The cooldown drops 0.1 for three full steps: level 3 has
    // two steps and keeps 1.5, level 4 has three and gets 1.4, level 7 has six and gets 1.3.
    const LevelCase cases[] = {
        {0, 1000, 100, 50, 1.5f}, {1, 1000, 100, 50, 1.5f}, {2, 1100, 110, 55, 1.5f},
        {3, 1200, 120, 60, 1.5f}, {4, 1300, 130, 65, 1.4f}, {7, 1600, 160, 80, 1.3f},
    };
    for (const LevelCase& c : cases) {
        // A fresh unit per row, since a second level call on the same unit would start from the
        // raised maximum.
        PlainUnit& unit = spawn("P2", {0, 0, 0}, kGrowing);
        unit.InitHeroLv(c.level);
        EXPECT_EQ(unit.HeroLv, c.level);
        EXPECT_EQ(unit.HpMax, c.hpMax) << "level " << c.level;
        EXPECT_EQ(unit.Hp, c.hpMax) << "level " << c.level;
        EXPECT_EQ(unit.MpMax, c.mpMax) << "level " << c.level;
        EXPECT_EQ(unit.damage, c.damage) << "level " << c.level;
        EXPECT_FLOAT_EQ(unit.attackCD, c.attackCD) << "level " << c.level;
        EXPECT_EQ(unit.srcHpMax, 1000) << "the level bonus goes to the maximum in force only";
    }
}

TEST_F(LevelTest, SecondLevelCallBuildsOnTheMaximumInForce)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0}, kGrowing);
    unit.InitHeroLv(3);
    unit.InitHeroLv(3);
    // The maximum grows with both calls, 1000 + 200 + 200, while the damage is worked out from its
    // base and stays at 50 + 2 * 5 = 60.
    EXPECT_EQ(unit.HpMax, 1400);
    EXPECT_EQ(unit.damage, 60);
}

TEST_F(LevelTest, GlobalBonusesReachThePlayersSideFromLevelTwoOnly)
{
    fightContext().gloGearBuff = {.团队物理抵抗 = 5, .团队魔法抵抗 = 6, .团队输出 = 7, .团队生命 = 200};
    fightContext().heroGloAdd = {.全局物理抵抗 = 1.5f, .全局魔法抵抗 = 2.5f, .全局生命 = 30, .全局攻击 = 3};
    PlainUnit& levelOne = spawn("P1", {0, 0, 0}, kGrowing);
    levelOne.InitHeroLv(1);
    EXPECT_EQ(levelOne.HpMax, 1000) << "no gear bonus at level 1";
    PlainUnit& player = spawn("P1", {0, 0, 0}, kGrowing);
    player.InitHeroLv(2);
    // Growth 100, gear 200 and the global 30 on top of 1000. Unlike plain growth, the side's bonus
    // also raises srcHpMax. Damage adds up the same way: 50 + 5 + 7 + 3 = 65.
    EXPECT_EQ(player.HpMax, 1330);
    EXPECT_EQ(player.srcHpMax, 1330);
    EXPECT_EQ(player.damage, 65);
    EXPECT_FLOAT_EQ(player.srcPhyResist, 6.5f);
    EXPECT_FLOAT_EQ(player.srcMagResist, 8.5f);
    PlainUnit& opponent = spawn("P2", {0, 0, 0}, kGrowing);
    opponent.InitHeroLv(2);
    // The opponent gets its growth of 100 and nothing from the two bonus tables.
    EXPECT_EQ(opponent.HpMax, 1100);
    EXPECT_FLOAT_EQ(opponent.srcPhyResist, 0);
}

TEST_F(LevelTest, TeamTalentsApplyOnceAtStartAndFastAttacksAreClamped)
{
    struct Case {
        float attackCD;
        std::vector<TalentName> talents;
        float expectedCD;
        int expectedSteal;
    };
    // Two holders of 耐久光环 give the same 0.8 as one, so a talent counts once for the team. The last
    // row has no talent, and its 0.5 stays untouched.
    const Case cases[] = {
        {1.0f, {TalentName::耐久光环, TalentName::耐久光环}, 0.8f, 0},
        {1.0f, {TalentName::耐久光环, TalentName::吸血光环}, 0.8f, 15},
        {0.5625f, {TalentName::耐久光环}, 0.3f, 0},
        {0.5f, {}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        // A new registry drops the units and talents of the row before. It has to be opened for
        // fighting again, as the flag goes with the old one.
        registry = MapTeamManager();
        registry.isCanFight = true;
        PlainUnit& unit = spawn("P1", {0, 0, 0});
        unit.attackCD = c.attackCD;
        for (TalentName name : c.talents) {
            const HeroTalent talent = HeroTalent::Create(name, 1);
            spawn("P1", {1, 0, 0}).AddHeroTalent(&talent);
        }
        // The cooldown and the team's talents must be in place by now, because Start applies the
        // auras to the value it finds.
        unit.Start();
        EXPECT_FLOAT_EQ(unit.attackCD, c.expectedCD);
        EXPECT_EQ(unit.SuckBlood_baseDamage, c.expectedSteal);
    }
}

TEST_F(LevelTest, RangedUnitsReachSixWhateverWasSetBefore)
{
    PlainUnit& unit = spawn("P2", {0, 0, 0}, kRangedRecipe);
    EXPECT_FLOAT_EQ(unit.atk_rang, 6);
    unit.atk_rang = 2;
    // InitHero sets the range anew, so the 2 written by hand is lost.
    unit.InitHero(unit.object(), 500, 100, 10, 1, 2);
    EXPECT_FLOAT_EQ(unit.atk_rang, 6);
}

TEST_F(LevelTest, FreshUnitHasTheDocumentedDefaults)
{
    GameObject& object = world().createObject("bare");
    // Added directly instead of spawned, because a recipe would overwrite the defaults under test.
    auto& unit = object.add<HeroBase>();
    EXPECT_EQ(unit.Hp, 1000);
    EXPECT_EQ(unit.Mp, 100);
    EXPECT_FLOAT_EQ(unit.atk_rang, 1.5f);
    EXPECT_FLOAT_EQ(unit.moveSpeed, 2);
    EXPECT_FLOAT_EQ(unit.子弹速度, 6);
    EXPECT_FLOAT_EQ(unit.AttackStanding, 0.5f);
    EXPECT_FLOAT_EQ(unit.attackRaisingTime, 0.5f);
    EXPECT_TRUE(unit.IsBeFind);
    EXPECT_TRUE(unit.IsCanAttack);
    EXPECT_FALSE(unit.allow逃跑);
}

TEST_F(LevelTest, UnitMadeForAMapAndRegistryStartsLinkedWithTheSameDefaults)
{
    GameObject& object = world().createObject("linked");
    auto& unit = object.add<HeroBase>(2, &registry);
    EXPECT_EQ(unit.fightMapIndex, 2);
    EXPECT_EQ(unit.teamManager, &registry);
    EXPECT_TRUE(unit.isCanUpdate());
    EXPECT_EQ(unit.HpMax, 1000);
    EXPECT_EQ(unit.MpMax, 100);
    EXPECT_FLOAT_EQ(unit.AttackStanding, 0.5f);
}

TEST_F(LevelTest, RetaggingPutsAUnitOnTheOtherSideWithItsBar)
{
    PlainUnit& unit = spawn("P1", {0, 0, 0});
    // A quarter of 1000 hit points, so the bar must read 25 after the change of side.
    unit.Hp = 250;
    unit.ReInit("P2");
    EXPECT_EQ(unit.object().tag(), "P2");
    EXPECT_TRUE(registry.teamP2HeroMap.contains(unit.object()));
    EXPECT_FALSE(registry.teamP1HeroMap.contains(unit.object()));
    EXPECT_EQ(lookOf(unit).sideBarValue, 25);
    EXPECT_EQ(lookOf(unit).sideBarColor, (Color{1, 0, 0, 1}));
}

class BarSetUpTest : public UnitFixture {};

TEST_F(BarSetUpTest, SidesGetTheirFillAndOnlyOpponentsARedShadow)
{
    PlainUnit& mine = spawn("P1", {0, 0, 0});
    PlainUnit& theirs = spawn("P2", {1, 0, 0});
    EXPECT_EQ(lookOf(mine).hpFillSprite, "0UI/UI/HPBar/img_expbar");
    EXPECT_EQ(lookOf(theirs).hpFillSprite, "0UI/UI/HPBar/img_expbar@4");
    EXPECT_EQ(lookOf(mine).shadowColor, Color{});
    EXPECT_EQ(lookOf(theirs).shadowColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(lookOf(theirs).hpBarShown) << "hidden until the first change";
}

TEST_F(BarSetUpTest, UnitWithoutABarTakesHitsAndStunsQuietly)
{
    GameObject& object = world().createObject("barless");
    object.add<RecordingLook>(false, false);
    auto& unit = object.add<PlainUnit>();
    // Tagged before SwitchTeam, which files the object by its tag.
    object.setTag("P2");
    unit.teamManager = &registry;
    registry.SwitchTeam(object);
    unit.InitHpBar(object);
    unit.AddBuff(BuffBase::Create_Stun(nullptr, 1));
    // The attacker may be null, and the 100 damage must count although there is no bar to show it:
    // 1000 - 100 = 900.
    unit.BeAttack(nullptr, 100, DemageType::神圣, DemageShow朝向::反向攻击者, false);
    stepFor(0.5f);
    EXPECT_EQ(unit.Hp, 900);
    EXPECT_FALSE(lookOf(unit).stunBarShown);
    EXPECT_FALSE(lookOf(unit).hpBarShown);
}

} // namespace
} // namespace zorvak::testing
