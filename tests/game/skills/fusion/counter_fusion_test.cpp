/*
 * Provokes or casts the fused counter and taunt skills and checks whom they reach, how hard they
 * strike and what the holder gains. Blows come from hitBy rather than from the units' own attacks,
 * and the counter chance is set to 100 wherever a strike back is measured, so no dice decide a
 * result. Units are looked up by the order they were placed in, the holder being number 0.
 */
#include "game/skills/fusion/counter_fusions.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/units/skill/passive_skills.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class CounterFusionTest : public SupportFightFixture {
protected:
    static void hitBy(HeroBase& victim, HeroBase& attacker)
    {
        // Costs the victim 10 health when nothing reduces it, which the holder's expected health
        // must include.
        victim.BeAttack(attacker.obj, 10, DemageType::物理, DemageShow朝向::反向攻击者, true);
    }
};

TEST_F(CounterFusionTest, TheTauntCounterStrikesAtMostThreeInRegistryOrder)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    for (int i = 0; i < 5; ++i)
        place("P2", {0.3f * static_cast<float>(i), 1, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_ChaoF_FanJ>(holder, "Prefabs/Skill/SkillRH_ChaoF_FanJ", 1);
    EXPECT_EQ(skill.skillLv, 2);
    skill.反击几率 = 100;
    // The attacker is the last enemy placed, yet units 1 to 3 drop to 720 while it keeps its 1000:
    // the limit of three goes by registry order, not by who struck.
    hitBy(holder, *units()[5]);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(units()[static_cast<std::size_t>(i)]->Hp, i <= 3 ? 1000 - 280 : 1000) << i;
}

TEST_F(CounterFusionTest, TheTauntCounterTauntsWithEightResistEach)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    for (int i = 0; i < 3; ++i)
        place("P2", {1, 0.5f * static_cast<float>(i), 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_ChaoF_FanJ>(holder, "Prefabs/Skill/SkillRH_ChaoF_FanJ");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, units()[1]->obj));
    world().step();
    // Three taunted enemies at 8 each.
    EXPECT_FLOAT_EQ(holder.phyResist, 24);
    // The cast was aimed at unit 1, so unit 3 shows that the taunt spreads.
    EXPECT_EQ(units()[3]->targetObj.get(), &holder.object());
}

TEST_F(CounterFusionTest, TheHardyCounterIsMadeByNameAddsHealthAndStrikesEveryoneClose)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    for (int i = 0; i < 6; ++i)
        place("P2", {0.3f * static_cast<float>(i), 1, 0});
    PlainUnit& far = place("P2", {0, 3, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    std::unique_ptr<SkillBase> made = makePassiveSkill("Skill_RH_GangYi_FanJi");
    ASSERT_NE(made, nullptr);
    // The cast is unchecked and relies on the name making exactly this class. The holder owns the
    // skill from here on and `made` is empty.
    auto& skill = static_cast<Skill_RH_GangYi_FanJi&>(*holder.AddOwnedSkill(std::move(made), 1));
    world().step();
    // The skill adds 600 to the 1000, to current health as well as to the maximum.
    EXPECT_EQ(holder.HpMax, 1600);
    EXPECT_EQ(holder.Hp, 1600);
    skill.反击几率 = 100;
    hitBy(holder, *units()[1]);
    // The sixth enemy stands about 1.8 away and is still struck; the one at 3 is not.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(units()[static_cast<std::size_t>(i)]->Hp, 1000 - 250) << i;
    EXPECT_EQ(far.Hp, 1000);
}

TEST_F(CounterFusionTest, TheStealingCounterAnswersMeleeOnlyAndHealsFromWhatItTook)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& archer = place("P2", {1, 0, 0}, Drawn::Sprite, kRangedRecipe);
    PlainUnit& brute = place("P2", {0, 1, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_XiXue_FanJi>(holder, "Prefabs/Skill/Skill_RH_XiXue_FanJi");
    skill.反击几率 = 100;
    // With the chance at 100, four unanswered blows show that the attacker's range, not luck,
    // prevents the counter.
    for (int i = 0; i < 4; ++i)
        hitBy(holder, archer);
    EXPECT_EQ(archer.Hp, archer.HpMax);
    // Less health than the counter deals, so the heal must follow the 50 really lost: 80 % gives
    // 40.
    brute.Hp = 50;
    holder.Hp = 500;
    hitBy(holder, brute);
    EXPECT_FALSE(brute.isLive);
    EXPECT_EQ(holder.Hp, 500 - 10 + 40) << "80 % of the 50 it took";
}

TEST_F(CounterFusionTest, TheBlinkTauntLandsBehindTheWeakestAndTauntsThere)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& weak = place("P2", {2, 0, 0});
    PlainUnit& beyond = place("P2", {6, 0, 0});
    PlainUnit& farAway = place("P2", {0, -5, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    weak.Hp = 100;
    auto& skill = give<Skill_RH_ShanS_ChaoF>(holder, "Prefabs/Skill/SkillRH_闪烁嘲讽");
    skill.cdCur = 0;
    // Now every enemy is more than 3 away, so the cast must fail and leave the cooldown at 0.
    weak.setPosition({4, 0, 0});
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr)) << "nobody within 3";
    EXPECT_EQ(skill.cdCur, 0);
    weak.setPosition({2, 0, 0});
    ASSERT_TRUE(skill.useSkill(holder.obj, nullptr));
    // One unit past the target at x = 2, on the side away from where the holder stood.
    EXPECT_NEAR(holder.position().x, 3, 1e-4);
    EXPECT_EQ(holder.Shield, 240);
    // It is 6 from the start but 3 from the landing point, so the taunt is measured after the
    // blink.
    EXPECT_EQ(beyond.targetObj.get(), &holder.object());
    EXPECT_NE(farAway.targetObj.get(), &holder.object());
}

} // namespace
} // namespace zorvak::testing
