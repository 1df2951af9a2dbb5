/*
 * Throws a hook that catches a unit, drags it back to the caster and lets it go. The card looks
 * for the enemy with the least health whose lane is free of allies, whatever target it is handed.
 * Whoever the hook meets first is caught: an enemy is hurt and stunned, an ally is pulled unharmed
 * and a building is hurt but stays. A pulled unit is held through its isSpellChannel flag, which
 * has to be down again when the pull is over.
 */
#include "game/skills/projectile/hook.h"
#include "game/skills/projectile/projectile_fixture.h"
#include "game/units/common/fight_context.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr const char* kHook = "Prefabs/SkillObj/钩子_钩";

class HookTest : public ProjectileFixture {};

TEST_F(HookTest, CatchesTheWeakestEnemyWithAFreeLaneAndDragsItBack)
{
    struct Case {
        int level;
        int damage;
    };
    // Levels 0 and -1 do no damage, yet they still drag and stun.
    for (const Case& c : {Case{1, 120}, Case{2, 320}, Case{3, 700}, Case{0, 0}, Case{-1, 0}})
        for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton}) {
            SCOPED_TRACE(::testing::Message() << "level " << c.level);
            auto& hook = card<Skill_GouZi>("钩子", c.level, {0, 0, 0}, drawn);
            PlainUnit& strong = target({3, 0, 0});
            PlainUnit& weak = target({0, 8, 0});
            // Less health than the other enemy makes this one the choice, though it stands farther
            // off and the cast names the other.
            weak.Hp = 50000;
            ASSERT_TRUE(cast(hook, strong));
            EXPECT_FLOAT_EQ(hook.cdCur, hook.cdMax);
            stepFor(4);
            EXPECT_EQ(copiesOf(kHook), 0);
            EXPECT_EQ(50000 - weak.Hp, c.damage);
            EXPECT_FLOAT_EQ(buffSeconds(weak, BuffType::Stun), 2);
            EXPECT_LT(glm::length(weak.position() - caster->position()), 1.5f) << "dragged back";
            EXPECT_EQ(lost(strong), 0);
            resetField();
        }
}

TEST_F(HookTest, AnAllyInTheLaneMakesItTakeTheNextEnemy)
{
    auto& hook = card<Skill_GouZi>("钩子", 1);
    PlainUnit& weakest = target({6, 0, 0});
    weakest.Hp = 10;
    PlainUnit& next = target({0, 6, 0});
    next.Hp = 20;
    // Stands right between the caster and the weakest enemy, which closes that lane. The next
    // enemy has 20 health, so the 120 of level 1 kills it.
    spawn("P1", {3, 0, 0});
    ASSERT_TRUE(cast(hook, weakest));
    stepFor(3);
    EXPECT_EQ(weakest.Hp, 10);
    EXPECT_FALSE(next.isLive) << "the hook went to the next weakest";
}

TEST_F(HookTest, NoFreeLaneThrowsNothingButCountsAsACast)
{
    auto& hook = card<Skill_GouZi>("钩子", 1);
    PlainUnit& enemy = target({6, 0, 0});
    // An ally 0.2 beside the line still blocks it. The cast reports success even though no hook is
    // made.
    spawn("P1", {3, 0.2f, 0});
    EXPECT_TRUE(cast(hook, enemy));
    EXPECT_EQ(copiesOf(kHook), 0);
}

TEST_F(HookTest, AnAllyCaughtOnTheWayIsPulledAndFreed)
{
    auto& hook = card<Skill_GouZi>("钩子", 2);
    PlainUnit& enemy = target({8, 0, 0});
    // 1.2 beside the line is far enough to leave the lane free, so the hook is thrown; lanes are
    // checked at the cast.
    PlainUnit& ally = spawn("P1", {4, 1.2f, 0});
    ASSERT_TRUE(cast(hook, enemy));
    // The ally steps into the lane once the hook is on its way.
    world().step();
    // Placed at the height the hook flies at and ahead of it, so the hook meets the ally before
    // the enemy.
    ally.setPosition({3, fightContext().offset.y, 0});
    stepFor(0.6f);
    EXPECT_TRUE(ally.isSpellChannel) << "held while pulled";
    stepFor(3);
    EXPECT_FALSE(ally.isSpellChannel);
    EXPECT_EQ(lost(ally), 0);
    EXPECT_LT(glm::length(ally.position() - caster->position()), 1.5f);
    // The hook is spent on the ally and never reaches the enemy behind.
    EXPECT_EQ(lost(enemy), 0);
}

TEST_F(HookTest, ABuildingTakesTheBlowAndStays)
{
    auto& hook = card<Skill_GouZi>("钩子", 1);
    PlainUnit& tower = target({5, 0, 0});
    tower.heroType = HeroType::建筑;
    ASSERT_TRUE(cast(hook, tower));
    stepFor(3);
    EXPECT_EQ(lost(tower), 120);
    // The blow costs the tower its 120, but it keeps its place and is not held, and the hook must
    // end without a load.
    EXPECT_FLOAT_EQ(tower.position().x, 5);
    EXPECT_FALSE(tower.isSpellChannel);
    EXPECT_EQ(copiesOf(kHook), 0);
}

TEST_F(HookTest, ACaughtUnitThatIsRemovedEndsThePull)
{
    auto& hook = card<Skill_GouZi>("钩子", 1);
    PlainUnit& enemy = target({6, 0, 0});
    PlainUnit& ally = spawn("P1", {-3, 0, 0});
    ASSERT_TRUE(cast(hook, enemy));
    stepFor(1.1f);
    // A position short of 6 proves that the pull has begun; destroying the unit earlier would test
    // the flight instead.
    ASSERT_LT(enemy.position().x, 6) << "on its way back";
    enemy.object().destroy();
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kHook), 0);
    // The ally stands behind the caster, away from the lane, and must not end up held when the
    // pull breaks off.
    EXPECT_FALSE(ally.isSpellChannel);
}

TEST_F(HookTest, TheMagicTalentCutsTheCooldownOncePerDraw)
{
    for (const auto& [level, expected] : {std::pair{1, 7.29f}, std::pair{3, 4.5f}}) {
        PlainUnit& unit = holder("P1", {0, 0, 0}, Drawn::Sprite);
        const HeroTalent magic = HeroTalent::Create(TalentName::魔法天赋, 0);
        // The talent is given before the card is attached, because the shortened cooldown is read
        // straight after the attach.
        unit.AddHeroTalent(&magic);
        EXPECT_NEAR(attachCard(unit, "钩子", level)->cdMax, expected, 0.001f);
        resetField();
    }
}

} // namespace
} // namespace zorvak::testing
