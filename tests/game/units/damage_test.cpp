/*
 * Follows a hit from the requested amount to its consequences. getRealDemage only works out the
 * amount after resistances and amplifiers; BeAttack applies it to shield and hit points and
 * handles statistics, life steal, thorns and death. AttackRaising lands a unit's basic attack at
 * once, with backstab and splash, while Attack starts a swing that lands later. The expected
 * numbers rest on units that start with 1000 hit points and strike for 100.
 */
#include "game/units/common/fight_show.h"
#include "unit_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class DamageTest : public UnitFixture {};

struct ResistCase {
    const char* what;
    int amount;
    DemageType type;
    float phyResist;
    float magResist;
    int physicalAmplifier;
    int magicAmplifier;
    int expected;
};

TEST_F(DamageTest, ResistancesAndAmplifiersInThirtyTwoBitFloats)
{
    const ResistCase cases[] = {
        {"single precision keeps 0.7 × 10 at 7", 10, DemageType::物理, 30, 0, 0, 0, 7},
        {"basic attack against resistance, amplified", 100, DemageType::基本攻击, 30, 0, 10, 0, 80},
        {"no resistance: no amplifier either", 100, DemageType::基本攻击, 0, 0, 10, 0, 100},
        {"magic reads the magic resistance only", 100, DemageType::魔法, 50, 20, 0, 0, 80},
        {"magic amplifier", 100, DemageType::魔法, 0, 20, 0, 30, 110},
        {"holy is never resisted", 100, DemageType::神圣, 50, 50, 10, 10, 100},
        {"heal is never changed", 100, DemageType::治疗, 50, 50, 10, 10, 100},
        {"resistance above 100 turns negative", 100, DemageType::物理, 150, 0, 0, 0, -50},
        {"truncation toward zero", 7, DemageType::物理, 33, 0, 0, 0, 4},
    };
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    for (const ResistCase& c : cases) {
        // Set directly and used without a step, since a buff pass would rebuild these values from
        // their base and cut them at 70.
        target.phyResist = c.phyResist;
        target.magResist = c.magResist;
        attacker.物理伤害增幅 = c.physicalAmplifier;
        attacker.魔法伤害增幅 = c.magicAmplifier;
        EXPECT_EQ(target.getRealDemage(&attacker.object(), c.amount, c.type), c.expected) << c.what;
    }
}

TEST_F(DamageTest, CampaignBonusReachesOnlySkillDamageOnTheOpponents)
{
    fightContext().魔法伤害加成Per = 20;
    PlainUnit& p1 = spawn("P1", {0, 0, 0});
    PlainUnit& p2 = spawn("P2", {1, 0, 0});
    // The 20 percent apply without any resistance, unlike the amplifiers above, and only when P1
    // hits P2; the other way round the damage stays at 100.
    EXPECT_EQ(p2.getRealDemage(&p1.object(), 100, DemageType::物理), 120);
    EXPECT_EQ(p2.getRealDemage(&p1.object(), 100, DemageType::魔法), 120);
    EXPECT_EQ(p2.getRealDemage(&p1.object(), 100, DemageType::基本攻击), 100);
    EXPECT_EQ(p1.getRealDemage(&p2.object(), 100, DemageType::物理), 100);
}

struct ShieldCase {
    int shield;
    int real;
    int hpLost;
    int shieldLeft;
};

TEST_F(DamageTest, ShieldTakesHalfUntilItBreaks)
{
    // Half of the damage goes to the shield, as far as it lasts, and the rest to the hit points.
    // 40 against a shield of 30 takes 20 from each. 80 would put 40 on the shield, but it holds
    // only 30, so the unit loses 50.
    const ShieldCase cases[] = {{0, 40, 40, 0}, {30, 40, 20, 10}, {30, 80, 50, 0}, {20, 40, 20, 0}};
    for (const ShieldCase& c : cases) {
        PlainUnit& target = spawn("P2", {1, 0, 0});
        target.Shield = c.shield;
        // No attacker and holy damage, so resistances, thorns and life steal cannot blur the
        // numbers. The last argument says that this is not a basic attack.
        target.BeAttack(nullptr, c.real, DemageType::神圣, DemageShow朝向::反向攻击者, false);
        EXPECT_EQ(1000 - target.Hp, c.hpLost) << "shield " << c.shield << " real " << c.real;
        EXPECT_EQ(target.Shield, c.shieldLeft) << "shield " << c.shield << " real " << c.real;
    }
}

TEST_F(DamageTest, StatisticsCountRequestedAndRealDamage)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    target.phyResist = 50;
    // Left without a type, the hit counts as a basic attack and is halved by the physical
    // resistance. Both units book the 100 asked for and the 50 that got through.
    EXPECT_EQ(target.BeAttack(attacker.obj, 100), 50);
    EXPECT_EQ(attacker.TotalDamage, 100);
    EXPECT_EQ(attacker.TotalRealDamage, 50);
    EXPECT_EQ(target.TotalBeDamage, 100);
    EXPECT_EQ(target.TotalBeRealDamage, 50);
}

TEST_F(DamageTest, LifeStealStopsAtTheMaximumUnlessAllowedAbove)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    attacker.SuckBlood_baseDamage = 20;
    target.BeAttack(attacker.obj, 100);
    EXPECT_EQ(attacker.Hp, 1000);
    attacker.hasSuckBloodMoreMax = true;
    target.BeAttack(attacker.obj, 100);
    EXPECT_EQ(attacker.Hp, 1020);
    target.BeAttack(attacker.obj, 100, DemageType::物理, DemageShow朝向::反向攻击者, false);
    EXPECT_EQ(attacker.Hp, 1020) << "only basic attacks steal life";
    attacker.Hp = 1990;
    // Earlier hits have left the target at 700, so it needs more life to survive 1000. The stolen
    // life would lift the attacker past 2000 and is cut there.
    target.Hp = 100000;
    target.BeAttack(attacker.obj, 1000);
    EXPECT_EQ(attacker.Hp, 2000) << "at most 1000 above the maximum";
}

TEST_F(DamageTest, ThornsHitBackHolyAndPureEvenOnALethalHit)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    attacker.phyResist = 60;
    attacker.反伤Per = 100;
    target.反伤Per = 50;
    target.Hp = 80;
    target.BeAttack(attacker.obj, 100);
    // Half of the full 100 comes back, although the target had only 80 left. The attacker's
    // resistance of 60 does not reduce it, and the attacker's own thorns do not answer it.
    EXPECT_EQ(attacker.Hp, 950);
    EXPECT_FALSE(target.isLive);
    EXPECT_EQ(target.Hp, 0);
}

TEST_F(DamageTest, MagaSavesOnlyFromARangedBasicAttack)
{
    PlainUnit& archer = spawn("P1", {0, 0, 0}, kRangedRecipe);
    PlainUnit& target = spawn("P2", {1, 0, 0});
    const HeroTalent maga = HeroTalent::Create(TalentName::MAGA, 0);
    target.AddHeroTalent(&maga);
    // The second round starts at 1 hit point and is survived as well, so the talent is not used up
    // by saving once.
    for (int i = 0; i < 2; ++i) {
        target.BeAttack(archer.obj, 5000);
        EXPECT_EQ(target.Hp, 1);
        EXPECT_TRUE(target.isLive);
    }
    target.BeAttack(archer.obj, 5000, DemageType::物理, DemageShow朝向::反向攻击者, false);
    EXPECT_FALSE(target.isLive);
}

TEST_F(DamageTest, InvincibleOrHiddenTargetsTakeNothing)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    target.is无敌 = true;
    EXPECT_EQ(target.BeAttack(attacker.obj, 100), 0);
    target.is无敌 = false;
    target.object().setActive(false);
    EXPECT_EQ(target.BeAttack(attacker.obj, 100), 0);
    EXPECT_EQ(target.Hp, 1000);
    // A refused hit leaves no trace in the statistics either, not even in the requested damage.
    EXPECT_EQ(attacker.TotalDamage, 0);
}

TEST_F(DamageTest, KillIsCountedOnceAndNotForSummons)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    PlainUnit& summon = spawn("P2", {2, 0, 0});
    summon.heroType = HeroType::召唤物;
    target.BeAttack(attacker.obj, 5000);
    // The target is already dead here. It still takes the hit, but the kill must not be counted
    // again.
    target.BeAttack(attacker.obj, 5000);
    summon.BeAttack(attacker.obj, 5000);
    EXPECT_EQ(attacker.TotalKillCount, 1);
    EXPECT_FALSE(summon.isLive);
    EXPECT_TRUE(target.BeAttack(attacker.obj, 10) != 0) << "dead units can still be hit";
}

TEST_F(DamageTest, MeleeHitLandsAfterTheSwingOnTheTargetOfTheSwing)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& first = spawn("P2", {1, 0, 0});
    PlainUnit& second = spawn("P2", {1, 1, 0});
    registry.isCanFight = false;
    attacker.targetObj = first.obj;
    ASSERT_TRUE(attacker.Attack());
    EXPECT_FALSE(attacker.Attack()) << "not ready again before its cooldown";
    // Changing the target in mid-swing must not redirect the blow: the swing keeps the one it
    // started with.
    attacker.targetObj = second.obj;
    stepFor(0.55f);
    EXPECT_EQ(first.Hp, 900);
    EXPECT_EQ(second.Hp, 1000);
    stepFor(0.5f);
    EXPECT_TRUE(attacker.IsCanAttack) << "delayed steps run while the fight is closed";
}

TEST_F(DamageTest, BackstabHitsHarderFromTheSideASpriteDoesNotFace)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    attacker.backstabPer = 50;
    attacker.attackTargetObj = target.obj;
    // A flipped sprite looks towards smaller x, where the attacker stands; an unflipped one looks
    // away from it.
    lookOf(target).flipped = true;
    attacker.AttackRaising();
    EXPECT_EQ(target.Hp, 900) << "facing the attacker";
    lookOf(target).flipped = false;
    attacker.AttackRaising();
    // The blow from behind does 100 plus 50 percent, so 900 drops by 150.
    EXPECT_EQ(target.Hp, 750) << "from behind";
}

struct SplashCase {
    float distance;
    float degrees;
    int expectedLoss;
};

TEST_F(DamageTest, SplashReachesNeighboursWithinThreeAndSixtyDegrees)
{
    // Distance 3 is already out of reach, and so is an angle of 61 degrees. Inside both limits the
    // neighbour takes 20 percent of 100.
    const SplashCase cases[] = {{2.9f, 50, 20}, {3.0f, 50, 0}, {2.9f, 61, 0}};
    for (const SplashCase& c : cases) {
        // Each row needs an empty field, or neighbours from the row before would be hit too. The
        // manager is replaced along with the scene, so it keeps no units of the cleared world, and
        // the fight has to be opened again.
        world().clear();
        world().startEmptyScene();
        registry = MapTeamManager();
        registry.isCanFight = true;
        PlainUnit& attacker = spawn("P1", {0, 0, 0});
        PlainUnit& target = spawn("P2", {1, 0, 0});
        const float radians = c.degrees * 3.14159265f / 180.0f;
        PlainUnit& beside = spawn("P2", {c.distance * std::cos(radians), c.distance * std::sin(radians), 0});
        attacker.splashPer = 20;
        attacker.attackTargetObj = target.obj;
        attacker.AttackRaising();
        EXPECT_EQ(target.Hp, 900);
        EXPECT_EQ(1000 - beside.Hp, c.expectedLoss) << c.distance << " at " << c.degrees;
    }
}

TEST_F(DamageTest, ChargeTalentHitIsPhysicalWithoutBackstabOrSplash)
{
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    // About 1.1 from the attacker and 27 degrees off its line, so an ordinary splash would reach
    // this unit.
    PlainUnit& beside = spawn("P2", {1, 0.5f, 0});
    const HeroTalent charge = HeroTalent::Create(TalentName::蛮力冲撞, 0);
    attacker.AddHeroTalent(&charge);
    attacker.backstabPer = 100;
    attacker.splashPer = 100;
    attacker.SuckBlood_baseDamage = 100;
    attacker.Hp = 500;
    // Twenty hits of up to 150 make 3000, more than a unit's usual life.
    target.Hp = target.HpMax = 100000;
    attacker.attackTargetObj = target.obj;
    for (int i = 0; i < 20; ++i)
        attacker.AttackRaising();
    // Neither splash nor life steal shows after all twenty hits, so this holds with the talent
    // whether or not a hit came out as a charge.
    EXPECT_EQ(beside.Hp, 1000);
    EXPECT_EQ(attacker.Hp, 500) << "a physical hit steals no life";
    const int lost = 100000 - target.Hp;
    EXPECT_GT(lost, 20 * 100) << "some hits were charges of 150";
    // A plain hit does 100 and a charge 150, so the loss is 2000 plus 50 per charge; four charges
    // would make 2200.
    EXPECT_EQ((lost - 20 * 100) % 50, 0);
}

/// Counts what the pipeline shows.
class CountingShow : public FightShow {
public:
    // Keeps the amounts alone, in the order of the calls, so the test can compare the whole list.
    void showDamage(const Ref<GameObject>&, GameObject&, int amount, DemageType) override { shown.push_back(amount); }
    std::vector<int> shown;
};

TEST_F(DamageTest, NumberShowsTheDamageAfterResistancesAndHealsShowTheirAmount)
{
    CountingShow show;
    fightContext().show = &show;
    PlainUnit& attacker = spawn("P1", {0, 0, 0});
    PlainUnit& target = spawn("P2", {1, 0, 0});
    target.phyResist = 50;
    target.Shield = 1000;
    target.BeAttack(attacker.obj, 100);
    target.addHP(500);
    // The resistance turns 100 into 50, and that is shown although the shield takes half of it.
    // The target then lacks just 25, yet the heal is shown and counted as the full 500 while the
    // hit points stop at 1000.
    EXPECT_EQ(show.shown, (std::vector<int>{50, 500}));
    EXPECT_EQ(target.Hp, 1000);
    EXPECT_EQ(target.TotalHealing, 500);
    // The context outlives this local object, so the pointer must be cleared before the test ends.
    fightContext().show = nullptr;
}

TEST_F(DamageTest, BarShowsForHeroesOnlyAndHidesAtDeath)
{
    PlainUnit& hero = spawn("P1", {0, 0, 0});
    PlainUnit& soldier = spawn("P1", {1, 0, 0});
    soldier.heroType = HeroType::小兵;
    hero.BeAttack(nullptr, 500, DemageType::神圣, DemageShow朝向::反向攻击者, false);
    soldier.BeAttack(nullptr, 500, DemageType::神圣, DemageShow朝向::反向攻击者, false);
    EXPECT_TRUE(lookOf(hero).hpBarShown);
    // Half of the life gives 48, which fits a full bar of 96. The second hit of 500 kills the hero
    // and takes the bar away.
    EXPECT_FLOAT_EQ(lookOf(hero).hpFillWidth, 48);
    EXPECT_FALSE(lookOf(soldier).hpBarShown);
    hero.BeAttack(nullptr, 500, DemageType::神圣, DemageShow朝向::反向攻击者, false);
    EXPECT_FALSE(lookOf(hero).hpBarShown);
}

} // namespace
} // namespace zorvak::testing
