/*
 * Casts fused area skills by hand on a small field and measures what they do to health. Each test
 * places and holds its units, gives the first one a skill template, clears the cooldown and casts.
 * Effects that last are then followed by stepping the world, and two tests also check that the
 * spawned object is gone at the end.
 */
#include "game/skills/fusion/area_fusions.h"
#include "game/skills/support/skill_fight_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class AreaFusionTest : public SupportFightFixture {};

TEST_F(AreaFusionTest, TheCloudStrikesEveryHalfSecondForItsLife)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {5, 0, 0});
    hold(holder);
    hold(enemy);
    // Fourteen strikes of 180 take 2520, more than the usual 1000 health, so the enemy needs far
    // more to outlast the cloud.
    enemy.HpMax = enemy.Hp = 100000;
    auto& skill = give<Skill_RH_LeiYun>(holder, "Prefabs/Skill/Skill_RH_雷云");
    EXPECT_FLOAT_EQ(skill.雷云移动速度, 0.5f);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(8);
    const int strikes = (100000 - enemy.Hp) / 180;
    EXPECT_GE(strikes, 13);
    EXPECT_LE(strikes, 14);
    EXPECT_TRUE(world().findAll<SORH_LeiYun>().empty());
}

TEST_F(AreaFusionTest, ACloudWhoseTargetIsGoneFollowsAnotherEnemy)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& first = place("P2", {5, 0, 0});
    PlainUnit& other = place("P2", {5, 2, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_LeiYun>(holder, "Prefabs/Skill/Skill_RH_雷云");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, first.obj));
    // One frame with the first target alive, so that the cloud loses it in flight.
    world().step();
    first.object().destroy();
    stepFor(4);
    // The cloud must still exist after 4 s, as its target is read through it.
    EXPECT_EQ(world().findFirst<SORH_LeiYun>()->tare.get(), &other.object());
    EXPECT_LT(other.Hp, 1000);
}

TEST_F(AreaFusionTest, TheRingBurstsOnceAndItsFlamesBurnOncePerTick)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& target = place("P2", {4, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    target.HpMax = target.Hp = 100000;
    auto& skill = give<Skill_RH_HuoQ_RanSLJ>(holder, "Prefabs/Skill/SkillRH_HuoQ_RanSLJ");
    EXPECT_EQ(skill.伤害量, 240);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, target.obj));
    stepFor(1.05f);
    EXPECT_TRUE(target.IsStun());
    const int afterBurst = target.Hp;
    // An upper bound, since flames may already have burned on top of the burst's 240.
    EXPECT_LE(afterBurst, 100000 - 240);
    stepFor(7);
    EXPECT_EQ((afterBurst - target.Hp) % 60, 0) << "flames burn 60 a tick, once a tick";
    EXPECT_TRUE(world().findAll<SORH_HuoQ_RanSLJ>().empty());
}

TEST_F(AreaFusionTest, TheBoltHealsTheWoundedAlliesNearItsTarget)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& wounded = place("P1", {5, 1, 0});
    PlainUnit& whole = place("P1", {5, -1, 0});
    PlainUnit& target = place("P2", {5, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // Only 100 short of full, so a larger heal shows the cap.
    wounded.Hp = 900;
    auto& skill = give<Skill_RH_LeiJi_ZhiLiao>(holder, "Prefabs/Skill/Skill_RH_雷击治疗");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, target.obj));
    // No step since the cast: damage and healing both happen inside useSkill.
    EXPECT_EQ(target.Hp, 1000 - 360);
    EXPECT_EQ(wounded.Hp, 1000) << "capped";
    EXPECT_EQ(whole.Hp, 1000);
}

} // namespace
} // namespace zorvak::testing
