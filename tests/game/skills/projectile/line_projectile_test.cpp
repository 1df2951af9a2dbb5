/*
 * Throws the javelin, tornado and poison ball cards at placed units and reads the outcome from hit
 * points, unit flags, buff lengths and the copies left in the scene. A test attaches its skill
 * with card(), places targets, casts, then steps time and checks. card() must run before cast(),
 * because it sets the caster that cast() reads and closes the fight. Tests that loop over cases
 * end each pass with resetField(), after which unit and skill references from that pass must not
 * be used.
 */
#include "game/skills/frame/player_super_skills.h"
#include "game/skills/projectile/javelin.h"
#include "game/skills/projectile/poison_ball.h"
#include "game/skills/projectile/projectile_fixture.h"
#include "game/skills/projectile/tornado.h"
#include "game/units/common/fight_context.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

// copiesOf() keeps the part after the last slash and adds "(Clone)", so this path is counted under
// the root name 串串香_矛(Clone).
constexpr const char* kJavelin = "Prefabs/SkillObj/串串香_矛";
constexpr const char* kTornado = "Prefabs/SkillObj/吹风_龙卷风";
constexpr const char* kLift = "Prefabs/SkillObj/吹风_卷起";
constexpr const char* kPoison = "Prefabs/SkillObj/毒爆喷射_毒球";

class LineProjectileTest : public ProjectileFixture {};

TEST_F(LineProjectileTest, TheJavelinSkewersEveryoneOnItsLineAndLetsThemGoTogether)
{
    for (int level = -1; level <= 3; ++level) {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        auto& javelin = card<Skill_ChuanChuanXiang>("串串香", level);
        // The javelin flies from the holder's body height to the target's, along y = offset.
        const float lane = fightContext().offset.y;
        PlainUnit& aim = target({3.5f, 0, 0});
        // These two bracket the javelin's reach across its lane: a unit 0.5 to the side is struck,
        // one at 0.6 is left alone.
        PlainUnit& beside = target({2, lane + 0.5f, 0});
        PlainUnit& clear = target({2, lane + 0.6f, 0});
        ASSERT_TRUE(cast(javelin, aim));
        stepFor(1);
        // Levels 1, 2 and 3 take 120, 240 and 360 hit points. At -1 and 0 nothing is lost, yet the
        // hold and both buffs are still expected.
        const int damage = level >= 1 ? 120 * level : 0;
        for (PlainUnit* struck : {&aim, &beside}) {
            EXPECT_EQ(lost(*struck), damage);
            EXPECT_TRUE(struck->isStatic) << "held until the javelin has flown its range";
            EXPECT_FLOAT_EQ(buffSeconds(*struck, BuffType::Stun), 2);
            EXPECT_FLOAT_EQ(buffSeconds(*struck, BuffType::PosControl), 1);
        }
        EXPECT_EQ(lost(clear), 0);
        EXPECT_FALSE(clear.isStatic);
        stepFor(0.7f);
        EXPECT_EQ(copiesOf(kJavelin), 0);
        EXPECT_FALSE(aim.isStatic);
        EXPECT_FALSE(beside.isStatic);
        resetField();
    }
}

TEST_F(LineProjectileTest, AJavelinClearedAwayEarlyStillLetsGo)
{
    auto& javelin = card<Skill_ChuanChuanXiang>("串串香", 1);
    PlainUnit& aim = target({2, 0, 0});
    ASSERT_TRUE(cast(javelin, aim));
    stepFor(0.4f);
    // The catch has to be seen held first, or the release checked below would prove nothing.
    ASSERT_TRUE(aim.isStatic);
    for (const auto& root : world().scene().roots())
        if (root->name() == "串串香_矛(Clone)")
            root->destroy();
    world().step();
    EXPECT_FALSE(aim.isStatic);
}

TEST_F(LineProjectileTest, TheTornadoLiftsSpinsAndDropsItsCatch)
{
    struct Case {
        int level;
        int damage;
        float stun;
    };
    // buffSeconds() gives 0 when no such buff is found, so the zero stun of levels 0 and 1 also
    // covers a landing that adds no stun.
    for (const Case& c : {Case{1, 150, 0}, Case{2, 250, 1.5f}, Case{3, 450, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        auto& tornado = card<Skill_ChuiFeng>("吹风", c.level);
        PlainUnit& enemy = target({2, 0, 0});
        ASSERT_TRUE(cast(tornado, enemy));
        // Placed after the cast, so it plays no part in the choice of target and only meets the
        // landing.
        PlainUnit& neighbour = target({2, 1.4f, 0});
        stepFor(0.9f);
        EXPECT_TRUE(enemy.is无敌);
        EXPECT_FALSE(enemy.IsBeFind);
        EXPECT_TRUE(enemy.isSpellChannel);
        EXPECT_GT(enemy.position().y, 1);
        EXPECT_EQ(copiesOf(kLift), 1);
        stepFor(3.2f);
        EXPECT_FALSE(enemy.is无敌);
        EXPECT_TRUE(enemy.IsBeFind);
        EXPECT_FALSE(enemy.isSpellChannel);
        EXPECT_NEAR(enemy.position().y, 0, 1e-3) << "the fall closes the gap without a final snap";
        EXPECT_EQ(lost(enemy), c.damage);
        EXPECT_FLOAT_EQ(buffSeconds(enemy, BuffType::Stun), c.stun);
        EXPECT_FLOAT_EQ(buffSeconds(neighbour, BuffType::Stun), c.stun) << "the landing stuns those around";
        EXPECT_EQ(copiesOf(kLift), 0);
        resetField();
    }
}

TEST_F(LineProjectileTest, BuildingsAreStruckAtOnceAndNeverAimedAt)
{
    auto& tornado = card<Skill_ChuiFeng>("吹风", 1);
    PlainUnit& tower = target({2, 0, 0});
    tower.heroType = HeroType::建筑;
    EXPECT_FALSE(cast(tornado, tower)) << "the only enemy is a building";
    // cast() sets the cooldown to 0 first, so a full one here comes from the refused use itself.
    EXPECT_FLOAT_EQ(tornado.cdCur, tornado.cdMax);
    PlainUnit& enemy = target({4, 0, 0});
    // The tower is invincible only during the cast, which keeps it from being aimed at. With the
    // flag down again, the tornado bound for x = 4 can hurt it on the way past x = 2.
    tower.is无敌 = true;
    ASSERT_TRUE(cast(tornado, enemy));
    tower.is无敌 = false;
    stepFor(0.6f);
    EXPECT_EQ(lost(tower), 150);
    // Invincibility and height mark a lifted unit in the test above. The tower shows neither,
    // though it has taken the full level 1 damage of 150.
    EXPECT_FALSE(tower.is无敌);
    EXPECT_FLOAT_EQ(tower.position().y, 0);
}

TEST_F(LineProjectileTest, ALiftClearedAwayOrAUnitRemovedLeavesNobodyUp)
{
    auto& tornado = card<Skill_ChuiFeng>("吹风", 2);
    PlainUnit& enemy = target({2, 0, 0});
    ASSERT_TRUE(cast(tornado, enemy));
    stepFor(1);
    for (const auto& root : world().scene().roots())
        if (root->name() == "吹风_卷起(Clone)")
            root->destroy();
    world().step();
    EXPECT_FALSE(enemy.is无敌);
    EXPECT_TRUE(enemy.IsBeFind);
    EXPECT_FALSE(enemy.isSpellChannel);
    EXPECT_FLOAT_EQ(enemy.position().y, 0);

    // The same enemy is cast at again, which also shows that the broken lift left it a valid
    // target.
    ASSERT_TRUE(cast(tornado, enemy));
    stepFor(1);
    // From here on the enemy reference must not be read, so the remaining checks count copies
    // only.
    enemy.object().destroy();
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kLift), 0);
    stepFor(6);
    EXPECT_EQ(copiesOf(kTornado), 0);
}

TEST_F(LineProjectileTest, ThePoisonBallGoesForTheHealthiestAndLeavesDelayedHits)
{
    for (bool super : {false, true}) {
        // The flag must be up while the card is attached. It is cleared straight afterwards so
        // that it cannot reach later cards, and the skill is expected to keep its form regardless.
        playerSuperSkills().has_Super_DuYePengShe = super;
        auto& poison = card<Skill_DuBaoPenShe>("毒爆喷射", 2);
        playerSuperSkills() = {};
        EXPECT_EQ(poison.isSuperSkill, super);
        PlainUnit& near = target({3, 0, 0}, kMeleeRecipe);
        PlainUnit& healthy = target({0, 5, 0});
        ASSERT_TRUE(cast(poison, near));
        stepFor(1);
        EXPECT_EQ(copiesOf(kPoison), 0);
        // Both lists are added up, so the check holds whichever of them a delayed hit is stored
        // in: six entries for the super form, four for the plain one.
        EXPECT_EQ(healthy.debuffList.size() + healthy.buffList.size(), super ? 6u : 4u);
        EXPECT_EQ(near.debuffList.size() + near.buffList.size(), 0u) << "thrown at the healthiest";
        resetField();
    }
}

TEST_F(LineProjectileTest, ThePoisonBallsOwnGateAcceptsSixAndNeedsATarget)
{
    auto& poison = card<Skill_DuBaoPenShe>("毒爆喷射", 1);
    PlainUnit& edge = target({6, 0, 0});
    EXPECT_TRUE(cast(poison, edge));
    // The next call goes round cast(), so the cooldown has to be cleared by hand.
    poison.cdCur = 0;
    EXPECT_FALSE(poison.useSkill(caster->obj, nullptr));
    EXPECT_FLOAT_EQ(poison.cdCur, 0) << "no target, cooldown untouched";
    PlainUnit& far = target({6.01f, 0, 0});
    // The unit at 6 still stands in reach, so this refusal depends on the distance of the unit
    // passed in, not on whether somebody else could be hit.
    EXPECT_FALSE(cast(poison, far));
}

TEST_F(LineProjectileTest, PoisonHitsLandWithTheFightOpen)
{
    auto& poison = card<Skill_DuBaoPenShe>("毒爆喷射", 2);
    PlainUnit& enemy = target({3, 0, 0});
    ASSERT_TRUE(cast(poison, enemy));
    // A closed fight does not count buffs down, so the delayed hits come due only once it is open.
    registry.isCanFight = true;
    caster->isMoveStop = true;
    stepFor(6);
    EXPECT_GE(enemy.TotalBeDamage, 360);
}

} // namespace
} // namespace zorvak::testing
