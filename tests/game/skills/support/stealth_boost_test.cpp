/*
 * Checks the timed self-buffs: stealth, ghost form, phoenix, blade storm and the attack boosts,
 * plus the shield that pushes enemies away. The usual path is to place and hold the units, give
 * the card, zero cdCur, cast, and then step the world to just before and just after the expected
 * end. State that a skill changes for a while, such as IsBeFind, stun immunity, attackCD, scale
 * and tint, must be handed back when it ends. Several tests cut the skill short or cast it again
 * to check that this still happens.
 */
#include "game/skills/support/skill_feng_huang_chong_sheng.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/support/skill_re_xue.h"
#include "game/skills/support/skill_xuan_feng_zhan.h"
#include "game/skills/support/skill_yin_ni.h"
#include "game/skills/support/skill_you_hun_xing_tai.h"
#include "game/skills/support/skill_zhan_shen_dun_pai.h"
#include "game/skills/support/so_xuan_feng_zhan.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class StealthBoostTest : public SupportFightFixture {};

class StealthDrawnTest : public StealthBoostTest, public ::testing::WithParamInterface<Drawn> {};

TEST_P(StealthDrawnTest, StealthEndsOnTimeWhateverTheFigure)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, GetParam());
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    // The enemy already aims at the holder, so the cast has to break an existing lock as well as
    // prevent a new one.
    enemy.targetObj = holder.obj;
    auto& skill = give<Skill_YinNi>(holder, "Prefabs/Skill/Skill_YinNi", 2);
    EXPECT_FLOAT_EQ(skill.持续时间, 4.5f);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_FALSE(holder.IsBeFind);
    EXPECT_FALSE(enemy.targetObj);
    // The two waits bracket the 4.5 seconds of level 2: still hidden at 4.4, findable again at
    // 4.6.
    stepFor(4.4f);
    EXPECT_FALSE(holder.IsBeFind);
    stepFor(0.2f);
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_FLOAT_EQ(lookOf(holder).skeletonAlphaValue, 1);
    EXPECT_TRUE(lookOf(holder).shadowShown);
}

TEST_P(StealthDrawnTest, GhostFormTurnsBlowsAsideButNotMagic)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, GetParam());
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_YouHunXingTai>(holder, "Prefabs/Skill/Skill_幽魂状态", 1);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    world().step();
    // The same 100 damage is dealt twice with only the type changed. The basic attack leaves 1000
    // and the magic takes it to 900, so the protection depends on the damage type.
    holder.BeAttack(enemy.obj, 100, DemageType::基本攻击, DemageShow朝向::反向攻击者, false);
    EXPECT_EQ(holder.Hp, 1000);
    holder.BeAttack(enemy.obj, 100, DemageType::魔法, DemageShow朝向::反向攻击者, false);
    EXPECT_EQ(holder.Hp, 900);
    stepFor(3.1f);
    EXPECT_TRUE(holder.IsBeFind);
}

INSTANTIATE_TEST_SUITE_P(Figures, StealthDrawnTest, ::testing::Values(Drawn::Sprite, Drawn::Skeleton));

TEST_F(StealthBoostTest, StealthNeedsAWoundWhenTheMaximumIsSmall)
{
    constexpr UnitRecipe kFrail{
        .name = "弱", .career = "战士", .maxHp = 150, .damage = 1, .attackCD = 1, .attackType = 1};
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Sprite, kFrail);
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_YinNi>(holder, "Prefabs/Skill/Skill_YinNi", 1);
    skill.cdCur = 0;
    // With a maximum of 150, 100 is refused and 99 accepted. StealthDrawnTest casts the same skill
    // at a full 1000, so the wound is not asked of larger units.
    holder.Hp = 100;
    EXPECT_FALSE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_FLOAT_EQ(skill.cdCur, skill.cdMax) << "the cooldown is spent anyway";
    skill.cdCur = 0;
    holder.Hp = 99;
    EXPECT_TRUE(skill.useSkill(holder.obj, enemy.obj));
}

TEST_F(StealthBoostTest, APhoenixThatLivesOutItsTimeHealsAndBursts)
{
    // An enemy 3 away is burnt and stunned while one 7 away is untouched, which places the edge of
    // the burst between those distances.
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& near = place("P2", {3, 0, 0});
    PlainUnit& far = place("P2", {7, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_FengHuangChongSheng>(holder, "Prefabs/Skill/Skill_凤凰重生", 1);
    skill.cdCur = 0;
    holder.Hp = 100;
    ASSERT_TRUE(skill.useSkill(holder.obj, near.obj));
    // Health stays at 100 until the end, so the heal is one jump to HpMax after about six seconds
    // and not a trickle.
    stepFor(5.9f);
    EXPECT_EQ(holder.Hp, 100);
    stepFor(0.2f);
    EXPECT_EQ(holder.Hp, holder.HpMax);
    EXPECT_EQ(near.Hp, 1000 - 200);
    EXPECT_TRUE(near.IsStun());
    EXPECT_EQ(far.Hp, 1000);
}

TEST_F(StealthBoostTest, ThePhoenixsUnusedRestoreMakesItsCasterSolidAndFindableOnTime)
{
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    hold(holder);
    auto& skill = give<Skill_FengHuangChongSheng>(holder, "Prefabs/Skill/Skill_凤凰重生", 1);
    // Nothing is cast here. The hidden and half-transparent state is set by hand, so whatever is
    // restored after the second is the work of RestoreAfterDelay alone.
    holder.IsBeFind = false;
    holder.look().setSkeletonAlpha(0.5f);
    skill.startRoutine(skill.RestoreAfterDelay(1));
    stepFor(0.9f);
    EXPECT_FALSE(holder.IsBeFind);
    stepFor(0.2f);
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_FLOAT_EQ(holder.look().skeletonAlpha(), 1);
}

TEST_F(StealthBoostTest, APhoenixWhoseCasterFallsInTheLastFrameNeitherHealsNorBursts)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& near = place("P2", {3, 0, 0});
    hold(holder);
    hold(near);
    auto& skill = give<Skill_FengHuangChongSheng>(holder, "Prefabs/Skill/Skill_凤凰重生", 1);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, near.obj));
    // Shortened between the cast and the killing blow, so that the time can run out in the same
    // frame as the death. A dead caster must get no heal and deal no burst, yet 使用ing still has to
    // be cleared.
    skill.持续时间 = 0.001f;
    holder.BeAttack(near.obj, 5000, DemageType::神圣, DemageShow朝向::反向攻击者, true);
    stepFor(0.5f);
    EXPECT_FALSE(holder.isLive);
    EXPECT_LE(holder.Hp, 0);
    EXPECT_EQ(near.Hp, 1000);
    EXPECT_FALSE(skill.使用ing);
}

// One level of the storm. Each tick deals half of perSecond, so level 1 cuts for 45 at a time, up
// to 8 times.
struct StormCase {
    int level;
    int ticks;
    int perSecond;
};

class StormLevelTest : public StealthBoostTest, public ::testing::WithParamInterface<StormCase> {};

TEST_P(StormLevelTest, TheStormCutsEveryEnemyInReachTwiceASecond)
{
    const StormCase c = GetParam();
    PlainUnit& holder = place("P1", {0, 0, 0}, Drawn::Skeleton);
    PlainUnit& near = place("P2", {1.5f, 0, 0});
    PlainUnit& out = place("P2", {0, 4, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // Level 3 can deal 12 * 150 = 1800, more than an ordinary unit's 1000. The larger pool keeps
    // the target alive so that the full loss can be counted.
    near.HpMax = near.Hp = 100000;
    auto& skill = give<Skill_XuanFengZhan>(holder, "Prefabs/Skill/Skill_旋风斩", c.level);
    EXPECT_EQ(skill.每秒伤害, c.perSecond);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, near.obj));
    world().step();
    EXPECT_TRUE(holder.is晕眩免疫);
    stepFor(skill.技能持续时间 + 0.5f);
    // The last tick falls on the very frame the spin ends: it may land or not.
    const int taken = 100000 - near.Hp;
    // For level 1 the accepted range is 7 * 45 = 315 to 8 * 45 = 360.
    EXPECT_GE(taken, (c.ticks - 1) * (c.perSecond / 2));
    EXPECT_LE(taken, c.ticks * (c.perSecond / 2));
    EXPECT_EQ(out.Hp, 1000);
    EXPECT_FALSE(holder.is晕眩免疫);
    EXPECT_TRUE(world().findAll<SO_XuanFengZhan>().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, StormLevelTest,
                         ::testing::Values(StormCase{1, 8, 90}, StormCase{2, 10, 180}, StormCase{3, 12, 300}));

TEST_F(StealthBoostTest, ACasterFallingMidSpinIsNotLeftStunImmune)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {1, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_XuanFengZhan>(holder, "Prefabs/Skill/Skill_旋风斩", 1);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(1);
    // Killed one second into the spin, so its normal end is never reached. The immunity must go
    // with the death, and Revive must not bring it back.
    holder.BeAttack(enemy.obj, 5000, DemageType::神圣, DemageShow朝向::反向攻击者, true);
    stepFor(0.1f);
    EXPECT_FALSE(holder.is晕眩免疫);
    holder.Revive(500);
    EXPECT_FALSE(holder.is晕眩免疫);
}

TEST_F(StealthBoostTest, HotBloodSpeedsAttacksForItsTimeAndARecastOnlyRestartsIt)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {1, 0, 0});
    hold(holder);
    hold(enemy);
    holder.attackCD = 1.2f;
    auto& skill = give<Skill_ReXue>(holder, "Prefabs/Skill/Skill_热血", 1);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_FLOAT_EQ(holder.attackCD, 1.0f);
    EXPECT_FLOAT_EQ(holder.object().transform().localScale().x, 1.3f);
    stepFor(3);
    skill.cdCur = 0;
    // The first cast turned 1.2 into 1.0, a division by 1.2. Applying it again would give about
    // 0.83, so the recast has to work without stacking.
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_FLOAT_EQ(holder.attackCD, 1.0f) << "not divided twice";
    // This is 7.9 seconds after the first cast but 4.9 after the second. The boost still runs, so
    // the recast restarted its five seconds.
    stepFor(4.9f);
    EXPECT_TRUE(skill.isSkillActive()) << "restarted at the recast";
    stepFor(0.2f);
    EXPECT_FALSE(skill.isSkillActive());
    EXPECT_FLOAT_EQ(holder.attackCD, 1.2f);
    EXPECT_FLOAT_EQ(holder.object().transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(lookOf(holder).tint.g, 1);
}

struct BoostCase {
    const char* name;
    const char* path;
    float seconds;
};

class BoostLookTest : public StealthBoostTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(BoostLookTest, ABoostGivesTheHolderBackItsOwnColour)
{
    constexpr Color kOwnTint{0.6f, 0.8f, 1, 1};
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    // Taken as the base SkillBase so that one test body serves both boosts. The tint is changed
    // only after this, so the colour to give back cannot be the one seen when the card was
    // attached.
    auto& skill = give<SkillBase>(holder, GetParam().path, 1);
    // Tinted after its cards were attached, as a side's colour or a drag warning may be.
    lookOf(holder).setColor(kOwnTint);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_GT(lookOf(holder).tint.r, 1) << "red while it runs";
    stepFor(GetParam().seconds + 0.2f);
    EXPECT_FLOAT_EQ(lookOf(holder).tint.r, kOwnTint.r);
    EXPECT_FLOAT_EQ(lookOf(holder).tint.g, kOwnTint.g);
    EXPECT_FLOAT_EQ(lookOf(holder).tint.b, kOwnTint.b);
}

// GoogleTest accepts only letters, digits and underscores in generated test names, so the plain
// name field is used and not the path.
INSTANTIATE_TEST_SUITE_P(Boosts, BoostLookTest,
                         ::testing::Values(BoostCase{"HotBlood", "Prefabs/Skill/Skill_热血", 5},
                                           BoostCase{"BlinkDance", "Prefabs/Skill/SkillRH_ChuanS_ReX", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StealthBoostTest, TheMiddleShieldCarriesAnEnemyBackAndHurtsItWhenItStops)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {1, 0, 0});
    // Stands off to the side, to show that the three shields in flight do not strike everything
    // near the holder.
    PlainUnit& aside = place("P2", {0, 2.5f, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_ZhanShenDunPai>(holder, "Prefabs/Skill/Skill_战神盾牌", 1);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_EQ(world().findAll<SO_ZhanShenDunPai>().size(), 3u);
    stepFor(1);
    EXPECT_GT(enemy.position().x, 2.5f) << "carried along";
    // A single loss of 100 shows that being pushed along does not hurt the enemy again on every
    // frame. With isStatic false it is also free to move once the shield is gone.
    EXPECT_EQ(enemy.Hp, 1000 - 100);
    EXPECT_FALSE(enemy.isStatic);
    EXPECT_EQ(aside.Hp, 1000);
    EXPECT_TRUE(world().findAll<SO_ZhanShenDunPai>().empty());
}

} // namespace
} // namespace zorvak::testing
