/*
 * Runs two fused movement skills through world steps and checks both the damage dealt and the
 * flags left on the holder. A test places and holds its units, gives the skill, zeroes its
 * cooldown, casts, then advances time. Each skill works through an object that lives in the world
 * for the length of the effect, so an empty findAll marks the end of a cast. The last test cuts a
 * charge short to show that the holder is let go without an arrival.
 */
#include "game/skills/fusion/skill_rh_xuan_fz_chuan_s.h"
#include "game/skills/fusion/skill_rh_ye_mcz_re_l.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/so_xuan_feng_zhan.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class MoveFusionTest : public SupportFightFixture {};

TEST_F(MoveFusionTest, TheBlinkWhirlHealsBlinksAndCutsTenTimes)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    PlainUnit& enemy = place("P2", {1, 0, 0});
    hold(holder);
    hold(enemy);
    enemy.HpMax = enemy.Hp = 100000;
    auto& skill = give<Skill_RH_XuanFZ_ChuanS>(holder, "Prefabs/Skill/SkillRH_旋风斩传送");
    EXPECT_EQ(skill.每秒伤害, 180);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    // The heal belongs to the cast itself: no step has run yet, and 100 is added to a full 1000.
    EXPECT_EQ(holder.Hp, 1100) << "past the maximum";
    EXPECT_NEAR(holder.position().x, 2, 1e-4);
    world().step();
    EXPECT_TRUE(holder.is晕眩免疫);
    stepFor(5.5f);
    const int taken = 100000 - enemy.Hp;
    // At 180 a second in cuts of 90 there are two cuts a second, about ten in five seconds. Nine
    // are accepted too.
    EXPECT_GE(taken, 9 * 90);
    EXPECT_LE(taken, 10 * 90);
    EXPECT_FALSE(holder.is晕眩免疫);
    EXPECT_TRUE(world().findAll<SO_XuanFengZhan>().empty());
}

TEST_F(MoveFusionTest, TheChargeRunsAtTheFarthestEnemyStrikingWhatItPasses)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& onTheWay = place("P2", {3, 0.5f, 0});
    PlainUnit& farthest = place("P2", {8, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_YeMCZ_ReL>(holder, "Prefabs/Skill/Skill_RH野蛮冲撞_热烈");
    world().step();
    EXPECT_EQ(holder.damage, 150) << "the passive bonus";
    skill.cdCur = 0;
    // The cast names the nearer unit, yet the run goes for the one at 8.
    ASSERT_TRUE(skill.useSkill(holder.obj, onTheWay.obj));
    world().step();
    EXPECT_TRUE(holder.isSpellChannel);
    stepFor(2);
    EXPECT_FALSE(holder.isSpellChannel);
    EXPECT_EQ(onTheWay.Hp, 1000 - 3 * 150);
    EXPECT_EQ(farthest.Hp, 1000 - 4 * 150);
    EXPECT_TRUE(farthest.IsStun());
    EXPECT_TRUE(world().findAll<SO_RH_YeMCZ_ReL>().empty());
}

TEST_F(MoveFusionTest, AChargeWhoseTargetIsDestroyedReleasesItsHolder)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& farthest = place("P2", {8, 0, 0});
    hold(holder);
    hold(farthest);
    auto& skill = give<Skill_RH_YeMCZ_ReL>(holder, "Prefabs/Skill/Skill_RH野蛮冲撞_热烈");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, farthest.obj));
    stepFor(0.3f);
    farthest.object().destroy();
    stepFor(0.1f);
    // Both flags must be down within 0.1 seconds of losing the target.
    EXPECT_FALSE(holder.isSpellChannel);
    EXPECT_FALSE(holder.is控制免疫);
}

} // namespace
} // namespace zorvak::testing
