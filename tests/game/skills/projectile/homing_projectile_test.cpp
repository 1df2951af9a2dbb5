/*
 * Covers three cards whose projectiles follow a unit: a staff that jumps between enemies, a hammer
 * that bursts around its target and a swarm of bats. After the cast, tests move or destroy the
 * followed unit to see that the projectile keeps up or vanishes. Counting the copies of a prefab
 * shows that nothing stays behind. Upgrades and hero traits are set before the card is attached,
 * and the shared upgrade list is cleared afterwards.
 */
#include "game/campaign/skill_up_man.h"
#include "game/skills/projectile/bat_swarm.h"
#include "game/skills/projectile/projectile_fixture.h"
#include "game/skills/projectile/staff_and_hammer.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr const char* kStaff = "Prefabs/SkillObj/弹弹乐_法杖";
constexpr const char* kHammer = "Prefabs/SkillObj/斯文锤子_锤";
constexpr const char* kBat = "Prefabs/SkillObj/蝙蝠狂潮_蝙蝠";

class HomingProjectileTest : public ProjectileFixture {};

TEST_F(HomingProjectileTest, TheStaffAlternatesBetweenTwoEnemiesUntilItsHitsAreUsed)
{
    struct Case {
        int level;
        int hits;
        int damage;
    };
    for (const Case& c : {Case{1, 4, 30}, Case{2, 6, 60}, Case{3, 8, 90}, Case{-1, 4, 60}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        auto& staff = card<Skill_TanTanLe>("弹弹乐", c.level);
        PlainUnit& first = target({3, 0, 0});
        PlainUnit& second = target({3, 2, 0});
        ASSERT_TRUE(cast(staff, first));
        stepFor(20);
        EXPECT_EQ(copiesOf(kStaff), 0);
        // The first target takes hits 1, 3, 5 and so on, the second the ones between. Level 2 has
        // 6 hits of 60, so each loses 180; with an odd count the first would take one more.
        EXPECT_EQ(lost(first), c.damage * ((c.hits + 1) / 2));
        EXPECT_EQ(lost(second), c.damage * (c.hits / 2));
        // Several hits leave a stun of 1.5 seconds, not a sum of them.
        EXPECT_FLOAT_EQ(buffSeconds(first, BuffType::Stun), 1.5f);
        resetField();
    }
}

TEST_F(HomingProjectileTest, TheStaffVanishesWithNoOneToJumpToOrNoTarget)
{
    auto& staff = card<Skill_TanTanLe>("弹弹乐", 3);
    PlainUnit& lone = target({3, 0, 0});
    // Stands 5.5 from the first target, too far for a jump, so the staff ends after one hit
    // although level 3 allows eight.
    target({3, 5.5f, 0});
    ASSERT_TRUE(cast(staff, lone));
    stepFor(5);
    EXPECT_EQ(copiesOf(kStaff), 0);
    EXPECT_EQ(lost(lone), 90) << "nobody within the jump range";

    PlainUnit& doomed = target({-3, 0, 0});
    ASSERT_TRUE(cast(staff, doomed));
    stepFor(0.2f);
    // Destroyed while the staff is still in flight; the staff must notice that its target is gone
    // and not go on without one.
    doomed.object().destroy();
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kStaff), 0);
}

TEST_F(HomingProjectileTest, UpgradesAndTheMummyWidenTheStaff)
{
    // Unlimited bounces are really a count of 99, and unlimited distance a search radius of
    // 999999.
    SkillUpMan::chooseItem = {"弹弹乐无限弹射", "弹弹乐无限距离"};
    auto& staff = card<Skill_TanTanLe>("弹弹乐", 1);
    SkillUpMan::chooseItem.clear();
    EXPECT_EQ(staff.弹的次数, 99);
    EXPECT_FLOAT_EQ(staff.反弹的搜索范围, 999999);
    PlainUnit& mummy = holder("P1", {0, 4, 0}, Drawn::Skeleton);
    mummy.HeroName = "木乃伊";
    // Name and evolution are set before the attach, because the wider search radius of 7 is
    // checked right after it, with no frame between.
    mummy.HasEvolution1 = true;
    EXPECT_FLOAT_EQ(dynamic_cast<Skill_TanTanLe*>(attachCard(mummy, "弹弹乐", 2))->反弹的搜索范围, 7);
}

TEST_F(HomingProjectileTest, TheHammerBurstsOnEveryoneWithinThree)
{
    struct Case {
        int level;
        int damage;
        float cdMax;
    };
    // Level 0 has its own damage of 60 but shares the 12 second cooldown of level 1.
    for (const Case& c : {Case{1, 120, 12}, Case{2, 240, 10}, Case{3, 360, 8}, Case{0, 60, 12}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        auto& hammer = card<Skill_SiWenChuiZi>("斯文锤子", c.level);
        EXPECT_FLOAT_EQ(hammer.cdMax, c.cdMax);
        PlainUnit& aim = target({4, 0, 0});
        PlainUnit& near = target({4, 2.5f, 0});
        // 3.4 from the target. The burst starts a little above it, so an enemy on the upper side
        // can be hit from slightly more than 3 away; this one is beyond that too.
        PlainUnit& edge = target({4, 3.4f, 0});
        ASSERT_TRUE(cast(hammer, aim));
        stepFor(2);
        EXPECT_EQ(copiesOf(kHammer), 0);
        EXPECT_EQ(lost(aim), c.damage);
        EXPECT_EQ(lost(near), c.damage);
        EXPECT_EQ(lost(edge), 0) << "the burst is measured from the hammer, a little above the target";
        EXPECT_FLOAT_EQ(buffSeconds(near, BuffType::Stun), 2);
        resetField();
    }
}

TEST_F(HomingProjectileTest, OneBatForEachEnemyInRangeAndEachBitesOnce)
{
    struct Case {
        int level;
        int damage;
    };
    // At level 0 a bat does no damage but is still sent out, so the counts hold for that row as
    // well.
    for (const Case& c : {Case{1, 90}, Case{2, 240}, Case{3, 480}, Case{0, 0}})
        for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton}) {
            SCOPED_TRACE(::testing::Message() << "level " << c.level);
            auto& bats = card<Skill_BianFuQun>("蝙蝠狂潮", c.level, {0, 0, 0}, drawn);
            std::vector<PlainUnit*> near;
            for (glm::vec3 at : {glm::vec3(2, 0, 0), glm::vec3(-3, 1, 0), glm::vec3(0, -5.9f, 0)})
                near.push_back(&target(at));
            // Exactly 6 away and left out, while the enemy at 5.9 gets a bat: the range is strict.
            PlainUnit& far = target({6, 0, 0});
            ASSERT_TRUE(cast(bats, *near.front()));
            EXPECT_EQ(copiesOf(kBat), 3);
            // Moved about 6.4 from the caster after the bats are out. It must still be bitten,
            // since range matters at the cast and the bat then follows its enemy.
            near[1]->setPosition({-5, 4, 0});
            stepFor(4);
            for (PlainUnit* unit : near)
                EXPECT_EQ(lost(*unit), c.damage);
            EXPECT_EQ(lost(far), 0);
            EXPECT_EQ(copiesOf(kBat), 0);
            resetField();
        }
}

TEST_F(HomingProjectileTest, ABatWhoseEnemyIsGoneVanishes)
{
    auto& bats = card<Skill_BianFuQun>("蝙蝠狂潮", 1);
    PlainUnit& enemy = target({5, 0, 0});
    ASSERT_TRUE(cast(bats, enemy));
    // One frame puts the bat in the air, still far from the enemy 5 units away, so it vanishes for
    // lack of a target and not after a bite.
    world().step();
    enemy.object().destroy();
    stepFor(0.1f);
    EXPECT_EQ(copiesOf(kBat), 0);
}

} // namespace
} // namespace zorvak::testing
