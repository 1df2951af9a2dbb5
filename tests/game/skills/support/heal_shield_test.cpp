/*
 * Exercises the heal, shield and potion cards by placing units on the fixture's battlefield,
 * giving one of them a skill and calling useSkill by hand. Heals and shields are made ready by
 * zeroing cdCur, and the results are then read straight off the units and the skill. Effects that
 * need frames, such as the opening shield or the fading healing signs, are checked after stepping
 * the world. Campaign upgrades sit in the static SkillUpMan::chooseItem, which outlives a test and
 * so has to be emptied again.
 */
#include "game/campaign/skill_up_man.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/skill_hu_dun.h"
#include "game/skills/support/skill_mo_yao.h"
#include "game/skills/support/skill_zhi_liao.h"
#include "game/skills/support/so_zhi_liao.h"
#include "game/units/skill/passive_skills.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr std::string_view kHeal = "Prefabs/Skill/Skill_ZhiLiao";
constexpr std::string_view kShield = "Prefabs/Skill/Skill_护盾";
constexpr std::string_view kPotion = "Prefabs/Skill/Skill_魔药";

class HealShieldTest : public SupportFightFixture {};

TEST_F(HealShieldTest, AHealWaitsUntilThePatientMissesFourFifthsOfIt)
{
    PlainUnit& healer = place("P1", {0, 0, 0});
    PlainUnit& ally = place("P1", {2, 0, 0});
    hold(healer);
    hold(ally);
    auto& skill = give<Skill_ZhiLiao>(healer, kHeal, 1);
    skill.cdCur = 0;
    // The level 1 heal gives 150, and four fifths of that is 120. Missing 119 is refused and
    // missing 120 is accepted, so the boundary itself counts as wounded enough.
    ally.Hp = 1000 - 119;
    EXPECT_FALSE(skill.useSkill(healer.obj, nullptr));
    EXPECT_EQ(skill.cdCur, 0) << "not spent";
    ally.Hp = 1000 - 120;
    ASSERT_TRUE(skill.useSkill(healer.obj, nullptr));
    EXPECT_EQ(ally.Hp, 1000) << "capped";
    EXPECT_FLOAT_EQ(skill.cdCur, 12);
    EXPECT_EQ(world().findAll<SO_ZhiLiao>().size(), 3u);
    stepFor(2.6f);
    EXPECT_TRUE(world().findAll<SO_ZhiLiao>().empty()) << "the signs go by themselves";
}

TEST_F(HealShieldTest, WithNobodyInReachTheHealReturnsFalseAndKeepsItsCooldown)
{
    PlainUnit& healer = place("P1", {0, 0, 0});
    hold(healer);
    // The tag changes after placing, so the healer is set up as P1 and only then stops carrying
    // that side's tag. The refused heal must leave cdCur at 0, whereas the stealth and teleport
    // cards spend their cooldown on a failed cast.
    healer.obj->setTag("小兵");
    auto& skill = give<Skill_ZhiLiao>(healer, kHeal, 1);
    skill.cdCur = 0;
    EXPECT_FALSE(skill.useSkill(healer.obj, nullptr));
    EXPECT_EQ(skill.cdCur, 0);
}

TEST_F(HealShieldTest, TheShieldUpgradeAddsAShieldToEveryHealOfThePlayerSideOnly)
{
    SkillUpMan::chooseItem = {"治疗加护盾"};
    PlainUnit& healer = place("P1", {0, 0, 0});
    PlainUnit& ally = place("P1", {2, 0, 0});
    PlainUnit& foe = place("P2", {20, 0, 0});
    PlainUnit& foeAlly = place("P2", {22, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& ours = give<Skill_ZhiLiao>(healer, kHeal, 1);
    auto& theirs = give<Skill_ZhiLiao>(foe, kHeal, 1);
    // Emptied before either cast, yet the shield is still expected, so the upgrade has to be taken
    // up while the card is being given. Clearing also keeps the static list from reaching later
    // tests.
    SkillUpMan::chooseItem.clear();
    // Missing 130 passes the bar of 120 but is less than the 150 healed, so the heal is capped
    // while the shield of 300 must still arrive whole.
    ally.Hp = ally.HpMax - 130;
    foeAlly.Hp = foeAlly.HpMax - 130;
    ours.cdCur = 0;
    theirs.cdCur = 0;
    ASSERT_TRUE(ours.useSkill(healer.obj, nullptr));
    ASSERT_TRUE(theirs.useSkill(foe.obj, nullptr));
    EXPECT_EQ(ally.Hp, ally.HpMax) << "capped heal";
    EXPECT_EQ(ally.Shield, 300) << "shield even when the heal is capped";
    EXPECT_EQ(foeAlly.Shield, 0) << "the enemy side has no campaign upgrades";
}

struct HealCase {
    int level;
    int amount;
};

class HealLevelTest : public HealShieldTest, public ::testing::WithParamInterface<HealCase> {};

TEST_P(HealLevelTest, HealsTheMostWoundedAllyByItsLevel)
{
    const HealCase c = GetParam();
    PlainUnit& healer = place("P1", {0, 0, 0}, Drawn::Skeleton);
    PlainUnit& scratched = place("P1", {1, 0, 0});
    PlainUnit& wounded = place("P1", {-1, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // At level 1 both allies miss more than the 120 needed, so the choice rests on who is worse
    // off. At level 3 the wounded one ends at 100 + 500 = 600, still under 1000, so the cap cannot
    // hide a wrong amount.
    scratched.Hp = 800;
    wounded.Hp = 100;
    auto& skill = give<Skill_ZhiLiao>(healer, kHeal, c.level);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(healer.obj, nullptr));
    EXPECT_EQ(wounded.Hp, 100 + c.amount);
    EXPECT_EQ(scratched.Hp, 800);
}

INSTANTIATE_TEST_SUITE_P(Levels, HealLevelTest,
                         ::testing::Values(HealCase{1, 150}, HealCase{2, 300}, HealCase{3, 500}));

TEST_F(HealShieldTest, ALevelThreeHealRaisesAFallenAllyWholly)
{
    PlainUnit& healer = place("P1", {0, 0, 0});
    PlainUnit& fallen = place("P1", {2, 0, 0}, Drawn::Skeleton);
    PlainUnit& enemy = place("P2", {8, 0, 0});
    hold(healer);
    hold(enemy);
    auto& skill = give<Skill_ZhiLiao>(healer, kHeal, 3);
    world().step();
    // Hidden before the killing blow, so the raise has to make the unit findable again as well as
    // alive, visible and known to the registry.
    fallen.IsBeFind = false;
    fallen.BeAttack(enemy.obj, 5000, DemageType::神圣, DemageShow朝向::反向攻击者, true);
    ASSERT_FALSE(fallen.isLive);
    stepFor(3);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(healer.obj, nullptr));
    EXPECT_TRUE(fallen.isLive);
    EXPECT_GT(fallen.Hp, 0);
    EXPECT_LE(fallen.Hp, 500);
    EXPECT_TRUE(lookOf(fallen).skeletonShown);
    EXPECT_FLOAT_EQ(lookOf(fallen).skeletonAlphaValue, 1);
    EXPECT_TRUE(lookOf(fallen).shadowShown);
    EXPECT_TRUE(fallen.IsBeFind) << "fell while hidden";
    EXPECT_TRUE(registry.GetHeroBase(fallen.obj.get()) != nullptr);
}

TEST_F(HealShieldTest, TheShieldOpensTheFightAndSkipsAlliesTooWeakToHoldIt)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    PlainUnit& dying = place("P1", {1, 0, 0});
    PlainUnit& sturdy = place("P1", {2, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // An ally at 500 is passed over and one at 700 is shielded. The bar lies somewhere between,
    // and this test does not fix its exact place.
    dying.Hp = 500;
    sturdy.Hp = 700;
    auto& skill = give<Skill_HuDun>(holder, kShield, 3);
    world().step();
    EXPECT_EQ(holder.Shield, 400) << "opening shield";
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, nullptr));
    EXPECT_EQ(sturdy.Shield, 650);
    EXPECT_EQ(dying.Shield, 0);
    EXPECT_FLOAT_EQ(skill.cdCur, 8);
}

TEST_F(HealShieldTest, APotionIsDrunkBelowSixtyPercentUntilItsUsesRunOut)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    hold(holder);
    auto& skill = give<Skill_MoYao>(holder, kPotion, 2);
    EXPECT_EQ(skill.showCount, 2);
    holder.Hp = 600;
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr));
    EXPECT_EQ(holder.Hp, 600) << "600 is not below the threshold";
    // A call returns false even when the potion is drunk, so only health and showCount reveal a
    // use. Two uses lift 100 to 800, 700 between them.
    holder.Hp = 100;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(skill.useSkill(holder.obj, nullptr)) << "never takes the turn";
    EXPECT_EQ(holder.Hp, 800) << "two uses, no pause, no third";
    EXPECT_EQ(skill.showCount, 0);
}

TEST_F(HealShieldTest, APotionMadeByNameIsNeverOfferedACast)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {1, 0, 0});
    hold(enemy);
    std::unique_ptr<SkillBase> made = makePassiveSkill("Skill_MoYao");
    ASSERT_NE(made, nullptr);
    holder.AddOwnedSkill(std::move(made), 3);
    holder.Hp = 100;
    stepFor(2);
    // An upper bound instead of equality leaves room for damage during the two seconds.
    EXPECT_LE(holder.Hp, 100) << "a by-name potion never drinks";
}

} // namespace
} // namespace zorvak::testing
