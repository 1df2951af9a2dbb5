/*
 * Stages small fights to check who a taunt draws in and what it gives the taunter, and whom a
 * counter strikes and what sets it off. Tests place the units, hold them, give one a skill and
 * then remove chance and waiting by setting 几率 to 100 or cdCur to 0. Taunts are cast directly
 * through useSkill, while counters are provoked through the holder's BeAttack. Where units() is
 * indexed, the order of the place calls matters: the holder comes first at 0 and the enemies
 * follow from 1.
 */
#include "game/skills/counter/skill_chao_feng.h"
#include "game/skills/counter/skill_fan_ji.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/common/fight_context.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr std::string_view kTaunt = "Prefabs/Skill/Skill_嘲讽";
constexpr std::string_view kCounter = "Prefabs/Skill/Skill_FanJi";

class TauntCounterTest : public SupportFightFixture {};

// The duration and reach expected at one level. The test derives both enemy positions and the
// waiting time from them, so a new level needs only a new row.
struct TauntCase {
    int level;
    float seconds;
    float reach;
};

// The shared fixture takes no parameter, so WithParamInterface is added beside it to supply
// GetParam for this suite alone.
class TauntLevelTest : public TauntCounterTest, public ::testing::WithParamInterface<TauntCase> {};

// The enemies stand 0.1 either side of the reach: at level 1, with reach 3, they are at 2.9 and
// 3.1. The new target is checked right after the cast, but the flags and the resistance only after
// one step. Waiting 0.1 s beyond the duration then shows that both the casting ban and the
// resistance end.
TEST_P(TauntLevelTest, EnemiesInReachAttackTheTaunterAndCastNothingForItsTime)
{
    const TauntCase c = GetParam();
    PlainUnit& taunter = place("P1", {0, 0, 0});
    PlainUnit& ally = place("P1", {-1, 0, 0});
    PlainUnit& near = place("P2", {c.reach - 0.1f, 0, 0});
    PlainUnit& beyond = place("P2", {c.reach + 0.1f, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // Starting on the ally makes the later target check meaningful, since the enemy has to be
    // turned away from a target it already has.
    near.targetObj = ally.obj;
    auto& skill = give<Skill_ChaoFeng>(taunter, kTaunt, c.level);
    EXPECT_FLOAT_EQ(skill.持续时间, c.seconds);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(taunter.obj, near.obj));
    EXPECT_EQ(near.targetObj.get(), &taunter.object());
    world().step();
    EXPECT_TRUE(near.isNoSkill);
    EXPECT_TRUE(near.isBeMocked);
    EXPECT_FALSE(beyond.isNoSkill);
    EXPECT_FLOAT_EQ(taunter.phyResist, 10) << "one enemy taunted";
    stepFor(c.seconds + 0.1f);
    EXPECT_FALSE(near.isNoSkill);
    EXPECT_FLOAT_EQ(taunter.phyResist, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, TauntLevelTest,
                         ::testing::Values(TauntCase{1, 3, 3}, TauntCase{2, 4, 3.5f}, TauntCase{3, 5, 4}));

// The enemies run from x = -1 to 1.1 at y = 1, so the farthest is about 1.5 away, well inside the
// level 2 reach of 3.5. At the 10 per enemy seen in the level test, eight would give 80, so 70
// shows the cap.
TEST_F(TauntCounterTest, EightTauntedEnemiesHardenTheTaunterOnlyUpToTheCap)
{
    PlainUnit& taunter = place("P1", {0, 0, 0});
    for (int i = 0; i < 8; ++i)
        place("P2", {0.3f * static_cast<float>(i) - 1, 1, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_ChaoFeng>(taunter, kTaunt, 2);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(taunter.obj, units()[1]->obj));
    world().step();
    EXPECT_FLOAT_EQ(taunter.phyResist, 70);
}

TEST_F(TauntCounterTest, SuperTauntReturnsDamageOnlyWhenTheCardIsSuper)
{
    for (bool super : {false, true}) {
        // The taunter is on side P2 here because a P1 unit given the same super flag does not get
        // the super form, as the next test shows.
        PlainUnit& taunter = place("P2", {0, 0, 0});
        PlainUnit& enemy = place("P1", {1, 0, 0});
        hold(taunter);
        hold(enemy);
        auto& skill = give<Skill_ChaoFeng>(taunter, kTaunt, 1, super);
        EXPECT_EQ(skill.isSuperSkill, super);
        skill.cdCur = 0;
        ASSERT_TRUE(skill.useSkill(taunter.obj, enemy.obj));
        world().step();
        EXPECT_EQ(taunter.反伤Per, super ? 80 : 0);
        // Both units are removed and the world stepped, so the super pass starts without the plain
        // pass's taunter and its enemy.
        taunter.object().destroy();
        enemy.object().destroy();
        world().step();
    }
}

TEST_F(TauntCounterTest, APlayerSideTauntIsNeverSuperWithoutThePlayersSuperForm)
{
    PlainUnit& taunter = place("P1", {0, 0, 0});
    auto& skill = give<Skill_ChaoFeng>(taunter, kTaunt, 1, true);
    EXPECT_FALSE(skill.isSuperSkill);
}

// Six enemies stand close by and one at distance 3. At level 2 the blow lands on four of the six,
// and checking the first and fourth places in units() pins down which ones.
TEST_F(TauntCounterTest, CounterStrikesTheFirstEnemiesInReachUpToItsLimit)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    for (int i = 0; i < 6; ++i)
        place("P2", {0.2f * static_cast<float>(i), 1, 0});
    PlainUnit& far = place("P2", {3, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_FanJi>(holder, kCounter, 2);
    EXPECT_EQ(skill.伤害, 250);
    EXPECT_EQ(skill.skillTrigger, SkillTrigger::被动触发);
    skill.几率 = 100;
    holder.BeAttack(units()[1]->obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    int struck = 0;
    // Index 0 is the holder and 7 is the far enemy, so the count covers only the six close ones.
    // They start with 1000 hit points, and less than that means struck.
    for (int i = 1; i <= 6; ++i)
        struck += units()[static_cast<std::size_t>(i)]->Hp < 1000 ? 1 : 0;
    EXPECT_EQ(struck, 4);
    EXPECT_TRUE(units()[1]->Hp < 1000 && units()[4]->Hp < 1000) << "registry order";
    EXPECT_EQ(far.Hp, 1000);
}

TEST_F(TauntCounterTest, ACounterWithoutARegistryTakesTheCampaignFights)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& attacker = place("P2", {0.5f, 0, 0});
    hold(holder);
    hold(attacker);
    auto& skill = give<Skill_FanJi>(holder, kCounter, 2);
    skill.几率 = 100;
    // With the skill's own registry taken away and no campaign registry set, the first hit brings
    // no counter. The second hit comes after the campaign registry is supplied, and it does.
    skill.teamManager = nullptr;
    holder.BeAttack(attacker.obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    EXPECT_EQ(attacker.Hp, attacker.HpMax) << "outside a campaign fight there is nothing to fall back to";
    fightContext().campaignRegistry = &registry;
    holder.BeAttack(attacker.obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    // Cleared before the last checks, so the pointer still found in the skill must be its own
    // stored copy.
    fightContext().campaignRegistry = nullptr;
    EXPECT_LT(attacker.Hp, attacker.HpMax);
    EXPECT_EQ(skill.teamManager, &registry) << "the skill keeps the registry it took";
}

TEST_F(TauntCounterTest, ARangedAttackerNeverSetsOffTheCounter)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& archer = place("P2", {1, 0, 0}, Drawn::Sprite, kRangedRecipe);
    hold(holder);
    hold(archer);
    auto& skill = give<Skill_FanJi>(holder, kCounter, 3);
    skill.几率 = 100;
    for (int i = 0; i < 5; ++i)
        holder.BeAttack(archer.obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    EXPECT_EQ(archer.Hp, archer.HpMax);
    // A null attacker still sets off the counter, and the archer is struck although the hit did
    // not name it. It loses exactly 520, the level 3 damage.
    holder.BeAttack(nullptr, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    EXPECT_EQ(archer.Hp, archer.HpMax - 520) << "a hit from no unit rolls as a melee one";
}

TEST_F(TauntCounterTest, TheCountersSkinComesOffASkeletonHolderSoon)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    PlainUnit& enemy = place("P2", {1, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_FanJi>(holder, kCounter, 1);
    skill.几率 = 100;
    holder.BeAttack(enemy.obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    // The skin is there as soon as BeAttack returns, with no step between, and must be gone within
    // 0.4 s.
    EXPECT_TRUE(holder.skelSkinNames.contains("技能特效/sk_bladeStrom"));
    stepFor(0.4f);
    EXPECT_FALSE(holder.skelSkinNames.contains("技能特效/sk_bladeStrom"));
}

} // namespace
} // namespace zorvak::testing
