/*
 * Throws blades and checks whom they hit, how aim distance turns into damage and stun, and when a
 * blade ends. The card picks its own aim among the enemies, so tests steer it by making the others
 * invincible during the cast. Flight starts at the caster's position plus the fight context's
 * offset, and targets are placed relative to that height. The upgrade list is shared static state:
 * it is filled before a card is attached and cleared right after.
 */
#include "game/campaign/skill_up_man.h"
#include "game/skills/projectile/blade.h"
#include "game/skills/projectile/projectile_fixture.h"
#include "game/units/common/fight_context.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr const char* kBlade = "Prefabs/SkillObj/暗夜之刃_短剑";

class BladeTest : public ProjectileFixture {};

TEST_F(BladeTest, DamageAndStunGrowWithTheAimDistance)
{
    struct Case {
        int level;
        float distance;
        int damage;
        float stun;
    };
    // At level 3 damage is 80 for each unit of distance (18 gives 1440, 1.5 gives 120) and the
    // stun is 2 seconds plus 0.2 for each unit (18 gives 5.6). At level 1 a target 30 away is out
    // of the blade's reach and loses nothing.
    const Case cases[] = {
        {3, 18, 1440, 5.6f}, {3, 1.5f, 120, 2.3f}, {2, 9, 300, 2.8f}, {1, 30, 0, 0}, {0, 6, 40, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " at " << c.distance);
        auto& blade = card<Skill_AnYeZhiRen>("暗夜之刃", c.level);
        // Level with the launch point, so that the distance is the aim distance.
        PlainUnit& enemy = target({c.distance, fightContext().offset.y, 0});
        // The caster itself is passed as the target and the cast still succeeds, because the card
        // looks for its own enemy.
        ASSERT_TRUE(cast(blade, *caster));
        EXPECT_FLOAT_EQ(blade.cdCur, blade.cdMax);
        stepFor(7.5f);
        EXPECT_EQ(lost(enemy), c.damage);
        EXPECT_NEAR(buffSeconds(enemy, BuffType::Stun), c.stun, 0.001f);
        EXPECT_EQ(copiesOf(kBlade), 0);
        resetField();
    }
}

TEST_F(BladeTest, StrikesTheFirstEnemyWithinItsRadiusOnly)
{
    auto& blade = card<Skill_AnYeZhiRen>("暗夜之刃", 2);
    const float lane = fightContext().offset.y;
    PlainUnit& aim = target({8, lane, 0});
    // Exactly 0.75 off the flight line is a miss, while 0.74 is a hit: the radius is strict.
    PlainUnit& edge = target({3, lane + 0.75f, 0});
    PlainUnit& inside = target({5, lane - 0.74f, 0});
    // The choice is random: cast until the far one is aimed at.
    edge.is无敌 = inside.is无敌 = true;
    ASSERT_TRUE(cast(blade, aim));
    // Made vulnerable again before the blade flies, so both can be struck on the way to the aim.
    edge.is无敌 = inside.is无敌 = false;
    stepFor(3);
    EXPECT_EQ(lost(edge), 0);
    EXPECT_GT(lost(inside), 0);
    EXPECT_EQ(lost(aim), 0) << "a blade strikes once";
}

TEST_F(BladeTest, NobodyToAimAtThrowsNothingAndSpendsTheCooldown)
{
    auto& blade = card<Skill_AnYeZhiRen>("暗夜之刃", 1);
    PlainUnit& guarded = target({4, 0, 0});
    guarded.is无敌 = true;
    EXPECT_FALSE(cast(blade, guarded));
    EXPECT_FLOAT_EQ(blade.cdCur, blade.cdMax);
    world().step();
    EXPECT_EQ(copiesOf(kBlade), 0);
}

TEST_F(BladeTest, ABladeWithNoLineEndsWhenItsRangeIsFlown)
{
    auto& blade = card<Skill_AnYeZhiRen>("暗夜之刃", 1);
    GameObject& still = world().createObject("暗夜之刃_短剑(Clone)");
    const glm::vec3 launch = caster->position() + fightContext().offset;
    still.transform().setPosition(launch);
    // The aim point equals the launch point, so the blade has no direction to fly in. It must
    // still end, between 6.9 and 7.1 seconds after its start.
    still.add<SO_AnYeZhiRen>().Setup(blade, caster->obj, launch);
    stepFor(6.9f);
    EXPECT_EQ(copiesOf(kBlade), 1);
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kBlade), 0);
}

TEST_F(BladeTest, TheSuperFormSometimesThrowsAFanOfThree)
{
    int fans = 0;
    int singles = 0;
    // One or three blades is a random choice, so 40 casts are made and both outcomes must turn up
    // at least nine times. The blades are counted before any frame passes, while all are still
    // there.
    for (int i = 0; i < 40; ++i) {
        SkillUpMan::chooseItem = {"暗夜之刃三支箭"};
        auto& blade = card<Skill_AnYeZhiRen>("暗夜之刃", 3);
        SkillUpMan::chooseItem.clear();
        ASSERT_TRUE(blade.isSuperSkill);
        PlainUnit& enemy = target({20, 0, 0});
        ASSERT_TRUE(cast(blade, enemy));
        const int thrown = copiesOf(kBlade);
        EXPECT_TRUE(thrown == 1 || thrown == 3) << thrown;
        (thrown == 3 ? fans : singles) += 1;
        resetField();
    }
    EXPECT_GT(fans, 8);
    EXPECT_GT(singles, 8);
}

TEST_F(BladeTest, TheUpgradeCountsOnlyForThePlayersSide)
{
    SkillUpMan::chooseItem = {"暗夜之刃三支箭"};
    PlainUnit& enemyHolder = holder("P2", {0, 0, 0}, Drawn::Skeleton);
    EXPECT_FALSE(attachCard(enemyHolder, "暗夜之刃", 3)->isSuperSkill);
    SkillUpMan::chooseItem.clear();
}

} // namespace
} // namespace zorvak::testing
