/*
 * Checks the percentage bonuses on hit points and damage, through the reward and boss functions
 * and in addPercent itself. The reward percentages are static values in CampRewardMan, which the
 * test sets before the functions read them.
 */
#include "game/campaign/camp_reward_man.h"
#include "game/campaign/unit_bonus.h"
#include "game/units/unit_fixture.h"

#include <limits>

namespace zorvak {
namespace {

class UnitBonusTest : public testing::UnitFixture {
protected:
    void TearDown() override
    {
        // The percentages outlive the test, so they are reset here to keep them out of later ones.
        CampRewardMan::Init();
        UnitFixture::TearDown();
    }
};

TEST_F(UnitBonusTest, AHeroTakesTheHpBonusTwiceAndASoldierOnce)
{
    CampRewardMan::生命值加成Per = 10;
    CampRewardMan::物理伤害加成Per = 20;
    CampRewardMan::魔法伤害加成Per = 5;
    HeroBase& hero = spawn("P1", {0, 0, 0});
    HeroBase& soldier = spawn("P1", {1, 0, 0});
    hero.HpMax = soldier.HpMax = 1000;
    hero.damage = 100;
    LoadReward(hero);
    HeroAddReward(hero);
    HeroAddReward(soldier);
    // Both calls add 10 percent, the second on the raised value: 1000, 1100, 1210. Current Hp
    // follows the new maximum, while damage is raised once, from 100 to 120.
    EXPECT_EQ(hero.HpMax, 1210);
    EXPECT_EQ(hero.Hp, 1210);
    EXPECT_EQ(hero.damage, 120);
    EXPECT_EQ(hero.物理伤害增幅, 20);
    EXPECT_EQ(hero.魔法伤害增幅, 5);
    EXPECT_EQ(soldier.HpMax, 1100);
    EXPECT_EQ(soldier.damage, 100);
}

TEST_F(UnitBonusTest, BossHasThirtyPercentMoreHp)
{
    HeroBase& boss = spawn("P2", {0, 0, 0});
    boss.Hp = boss.HpMax = 1000;
    AddBossHp(boss);
    EXPECT_EQ(boss.HpMax, 1300);
    EXPECT_EQ(boss.Hp, 1300);
}

TEST(AddPercent, WidensAndClamps)
{
    // The product 99,999,999 * 50 does not fit an int, so it needs a wider type. Dividing by 100
    // drops the fraction and leaves 49,999,999 to add. In the same way 10 percent of 999 is 99,
    // and a sum past the int maximum stops there.
    EXPECT_EQ(addPercent(99'999'999, 50), 149'999'998);
    EXPECT_EQ(addPercent(999, 10), 1098);
    EXPECT_EQ(addPercent(std::numeric_limits<int>::max(), 100), std::numeric_limits<int>::max());
}

} // namespace
} // namespace zorvak
