/*
 * Follows the sniper card from charge to hit, then through the ways a shot can be cut short. A
 * successful cast marks the caster as channelling and puts one arrow copy in the scene;
 * framesToRelease() steps the world until the charge ends, and stepFor() then covers the flight.
 * Cooldowns stand still in the closed fight, so a change in one comes from the skill.
 */
#include "game/campaign/skill_up_man.h"
#include "game/skills/projectile/projectile_fixture.h"
#include "game/skills/projectile/sniper_arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvak::testing {
namespace {

constexpr const char* kArrow = "Prefabs/SkillObj/狙击箭_光箭";

class SniperArrowTest : public ProjectileFixture {
protected:
    /// Frames until the charge lets the arrow go.
    int framesToRelease(Skill_JuJiJian& sniper)
    {
        // The limit of 600 frames, about ten seconds, makes a charge that never ends show up as a
        // wrong count instead of hanging the test.
        int frames = 0;
        while (sniper.charging() && frames < 600) {
            world().step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(SniperArrowTest, ChargesASecondThenHomesStunsAndShoves)
{
    struct Case {
        int level;
        int damage;
        float cdMax;
    };
    // Levels 0 and -1 deal no damage but must still stun and shove, since those checks are the
    // same for each row.
    for (const Case& c : {Case{1, 280, 15}, Case{2, 400, 13}, Case{3, 520, 10}, Case{0, 0, 14}, Case{-1, 0, 14}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level);
        auto& sniper = card<Skill_JuJiJian>("狙击箭", c.level, {0, 0, 0}, Drawn::Skeleton);
        EXPECT_FLOAT_EQ(sniper.cdMax, c.cdMax);
        PlainUnit& enemy = target({12, 3, 0});
        ASSERT_TRUE(cast(sniper, enemy));
        EXPECT_TRUE(caster->isSpellChannel);
        EXPECT_EQ(copiesOf(kArrow), 1);
        EXPECT_EQ(framesToRelease(sniper), 61) << "released on the first frame after a second";
        EXPECT_FALSE(caster->isSpellChannel);
        // The enemy jumps to the far side of the caster after the release, so an arrow flying
        // straight on towards (12, 3) would miss it.
        enemy.setPosition({-6, -4, 0});
        stepFor(3);
        EXPECT_EQ(lost(enemy), c.damage) << "the arrow follows its enemy";
        EXPECT_FLOAT_EQ(buffSeconds(enemy, BuffType::Stun), 2);
        EXPECT_FLOAT_EQ(buffSeconds(enemy, BuffType::PosControl), 0.5f);
        EXPECT_EQ(copiesOf(kArrow), 0);
        resetField();
    }
}

TEST_F(SniperArrowTest, TheReleasedArrowFacesItsEnemyOnce)
{
    auto& sniper = card<Skill_JuJiJian>("狙击箭", 1);
    PlainUnit& enemy = target({12, 3, 0});
    ASSERT_TRUE(cast(sniper, enemy));
    framesToRelease(sniper);
    GameObject* arrow = nullptr;
    for (const auto& root : world().scene().roots())
        if (root->name() == "狙击箭_光箭(Clone)")
            arrow = root.get();
    ASSERT_NE(arrow, nullptr);
    const glm::vec3 to = enemy.position() - arrow->transform().position();
    // atan2 yields radians while rotation() is compared in degrees. Seen from the origin, for
    // example, an enemy at (12, 3) lies at about 14 degrees.
    const float facing = std::atan2(to.y, to.x) * 180 / std::numbers::pi_v<float>;
    EXPECT_NEAR(arrow->transform().rotation(), facing, 1) << "the second turn starts again from the art's own";
}

TEST_F(SniperArrowTest, AKillGivesBackPartOfTheCooldown)
{
    for (bool upgraded : {false, true}) {
        // The choice is shared static state that must be set before the card is attached. Clearing
        // it right after keeps it from later cards, while the skill keeps its raised damage.
        SkillUpMan::chooseItem = upgraded ? std::vector<std::string>{"狙击箭击杀刷新"} : std::vector<std::string>{};
        auto& sniper = card<Skill_JuJiJian>("狙击箭", 1);
        SkillUpMan::chooseItem.clear();
        EXPECT_EQ(sniper.伤害量, upgraded ? 400 : 280);
        PlainUnit& weak = target({3, 0, 0}, kMeleeRecipe);
        // With 100 hit points left, one arrow kills at either damage, 280 or 400.
        weak.Hp = 100;
        ASSERT_TRUE(cast(sniper, weak));
        framesToRelease(sniper);
        // Read after the release, so that only the kill can move it: by 3.75, a quarter of the
        // level 1 cooldown of 15, or down to 0 with the upgrade.
        const float before = sniper.cdCur;
        stepFor(0.5f);
        EXPECT_FALSE(weak.isLive);
        // The closed fight does not count cooldowns down: only the refund moves it.
        EXPECT_NEAR(sniper.cdCur, upgraded ? 0 : before - 3.75f, 0.001f);
        resetField();
    }
}

TEST_F(SniperArrowTest, ABrokenChargeFadesTheArrowAndKeepsItsTime)
{
    auto& sniper = card<Skill_JuJiJian>("狙击箭", 1);
    PlainUnit& enemy = target({5, 0, 0});
    ASSERT_TRUE(cast(sniper, enemy));
    stepFor(0.8f);
    // Clearing the channelling flag from outside is what breaks the charge; the skill notices on
    // its next frame.
    caster->isSpellChannel = false;
    world().step();
    EXPECT_FALSE(sniper.charging());
    // With the frame above, this comes to about 0.47 s after the break, and the step below to
    // about 0.57 s, so the fade has to end between the two.
    stepFor(0.45f);
    EXPECT_EQ(copiesOf(kArrow), 1);
    stepFor(0.1f);
    EXPECT_EQ(copiesOf(kArrow), 0);
    ASSERT_TRUE(cast(sniper, enemy));
    // A full charge takes 61 frames and 0.8 s has used 48 of them, which leaves 13.
    EXPECT_NEAR(framesToRelease(sniper), 13, 1) << "the next charge goes on from 0.8 s";
}

TEST_F(SniperArrowTest, AHolderThatDiesChargingIsNotLeftChannelling)
{
    auto& sniper = card<Skill_JuJiJian>("狙击箭", 2);
    PlainUnit& enemy = target({5, 0, 0});
    ASSERT_TRUE(cast(sniper, enemy));
    stepFor(0.3f);
    // Only the flag changes; the holder's object and hit points stay, so the skill has to react to
    // isLive itself.
    caster->isLive = false;
    world().step();
    EXPECT_FALSE(caster->isSpellChannel);
    EXPECT_FALSE(sniper.charging());
}

TEST_F(SniperArrowTest, NoEnemyToAimAtMeansNoCharge)
{
    auto& sniper = card<Skill_JuJiJian>("狙击箭", 1);
    PlainUnit& enemy = target({5, 0, 0});
    enemy.is无敌 = true;
    EXPECT_FALSE(cast(sniper, enemy));
    EXPECT_FALSE(caster->isSpellChannel);
    // The refused cast still costs a full cooldown, as cast() had set it to 0.
    EXPECT_FLOAT_EQ(sniper.cdCur, sniper.cdMax);
    EXPECT_EQ(copiesOf(kArrow), 0);
}

TEST_F(SniperArrowTest, RemovedSkillOrEnemyLeavesNothingBehind)
{
    auto& sniper = card<Skill_JuJiJian>("狙击箭", 1);
    PlainUnit& enemy = target({5, 0, 0});
    ASSERT_TRUE(cast(sniper, enemy));
    stepFor(0.5f);
    sniper.object().destroy();
    world().step();
    EXPECT_FALSE(caster->isSpellChannel);
    EXPECT_EQ(copiesOf(kArrow), 0);

    // The first skill is destroyed and its reference is dead, so the same caster gets a new one.
    auto& second = *dynamic_cast<Skill_JuJiJian*>(attachCard(*caster, "狙击箭", 1));
    ASSERT_TRUE(cast(second, enemy));
    framesToRelease(second);
    enemy.object().destroy();
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kArrow), 0) << "an arrow whose enemy is gone removes itself";
}

} // namespace
} // namespace zorvak::testing
