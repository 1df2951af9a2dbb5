/*
 * Casts the fireball card and checks its damage, hit radius, cooldown and flight. The fixture
 * attaches the card to a caster at the origin and closes the fight, so a ball appears only when a
 * test casts it; the last test leaves the fight open and lets the holder cast by itself. A ball
 * flies from the caster towards the target for about a second, hitting enemies near its path once
 * each. It depends on the caster's object while it flies.
 */
#include "game/skills/projectile/fireball.h"
#include "game/skills/skill_fixture.h"
#include "game/units/team/map_team_manager.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

constexpr const char* kBall = "Prefabs/SkillObj/火焰冲击_火球";
/// A caster that outlasts any cooldown of the card.
constexpr UnitRecipe kSturdyMage{
    .name = "测试法师", .career = "法师", .maxHp = 100000, .damage = 10, .attackCD = 1, .attackType = 2};

class FireballTest : public SkillFixture {
protected:
    /// A fireball card on a holder at the origin; the fight stays closed, so only the skill acts.
    Skill_HuoYanChongJi& fireball(int level, Drawn drawn = Drawn::Sprite, bool super = false)
    {
        caster = &holder("P1", {0, 0, 0}, drawn);
        auto* skill = dynamic_cast<Skill_HuoYanChongJi*>(attachCard(*caster, "火焰冲击", level, super));
        EXPECT_NE(skill, nullptr);
        registry.isCanFight = false;
        return *skill;
    }

    bool cast(Skill_HuoYanChongJi& skill, HeroBase& target)
    {
        // Clears the cooldown, both the random one a new card starts with and the one left by an
        // earlier cast, so a refusal has another reason.
        skill.cdCur = 0;
        return skill.useSkill(caster->obj, target.obj);
    }

    // Set by fireball(), so a test must call that before cast().
    PlainUnit* caster = nullptr;
};

TEST_F(FireballTest, EachLevelBurnsWithItsDamageRadiusAndCooldown)
{
    struct Case {
        int level;
        int damage;
        float radius;
        float cdMax;
    };
    // Level -1 is a form of its own: 180 damage, the smallest radius and no cooldown.
    const Case cases[] = {
        {-1, 180, 0.5f, 0}, {0, 30, 0.75f, 10}, {1, 120, 0.75f, 13}, {2, 240, 1, 11}, {3, 480, 1.5f, 9}};
    for (const Case& c : cases)
        for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton})
            for (bool super : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "level " << c.level << " super " << super);
                Skill_HuoYanChongJi& skill = fireball(c.level, drawn, super);
                EXPECT_EQ(skill.伤害量, c.damage);
                EXPECT_FLOAT_EQ(skill.命中距离判断, c.radius);
                EXPECT_FLOAT_EQ(skill.cdMax, c.cdMax);
                // Just inside the hit radius of the path, off to the side.
                PlainUnit& target = spawn("P2", {4, c.radius * 0.9f, 0});
                const int before = target.Hp;
                ASSERT_TRUE(cast(skill, target));
                EXPECT_FLOAT_EQ(skill.cdCur, c.cdMax);
                stepFor(1.2f);
                EXPECT_EQ(before - target.Hp, c.damage);
                EXPECT_EQ(copiesOf(kBall), 0) << "the ball is gone after its second";
                resetField();
            }
}

// The first cooldown lies between half and one and a half times the level's start value, but never
// above the full cooldown. Level 3 may start from 1.125 to 3.375; level 1 could reach 14.625 and
// is held at 13. It is read before any frame, so no time has run off it.
TEST_F(FireballTest, StartingCooldownIsDrawnAroundTheLevelsValue)
{
    struct Case {
        int level;
        float start;
        float cdMax;
    };
    for (const Case& c : {Case{0, 3, 10}, Case{3, 2.25f, 9}, Case{1, 9.75f, 13}})
        for (int i = 0; i < 20; ++i) {
            Skill_HuoYanChongJi& skill = fireball(c.level);
            EXPECT_GE(skill.cdCur, c.start * 0.5f);
            EXPECT_LE(skill.cdCur, std::min(c.start * 1.5f, c.cdMax));
        }
}

TEST_F(FireballTest, RangeTestIsStrict)
{
    Skill_HuoYanChongJi& skill = fireball(1);
    PlainUnit& near = spawn("P2", {5.9f, 0, 0});
    PlainUnit& far = spawn("P2", {0, 6, 0});
    // At level 1 the range is 6: an enemy at exactly 6 is refused and one at 5.9 is accepted.
    EXPECT_FALSE(cast(skill, far));
    EXPECT_TRUE(cast(skill, near));
}

TEST_F(FireballTest, HitsWithinTheRadiusOfItsPathOnly)
{
    Skill_HuoYanChongJi& skill = fireball(1);
    PlainUnit& aim = spawn("P2", {5, 0, 0});
    PlainUnit& inside = spawn("P2", {3, 0.74f, 0});
    PlainUnit& edge = spawn("P2", {2, -0.75f, 0});
    ASSERT_TRUE(cast(skill, aim));
    stepFor(1.2f);
    EXPECT_EQ(inside.HpMax - inside.Hp, 120);
    EXPECT_EQ(edge.Hp, edge.HpMax) << "the radius is strict";
    EXPECT_EQ(aim.HpMax - aim.Hp, 120);
}

TEST_F(FireballTest, EachEnemyInALineIsHitOnceAndTheBallFliesOn)
{
    Skill_HuoYanChongJi& skill = fireball(2);
    std::vector<PlainUnit*> line;
    // The first two stand closer together than the radius of 1, so the ball has both in reach at
    // once. It stays near each for several frames, yet each loses 240 just once.
    for (float x : {1.5f, 2.0f, 4.5f})
        line.push_back(&spawn("P2", {x, 0, 0}));
    PlainUnit& ally = spawn("P1", {3, 0, 0});
    ASSERT_TRUE(cast(skill, *line.back()));
    stepFor(1.5f);
    for (PlainUnit* unit : line)
        EXPECT_EQ(unit->HpMax - unit->Hp, 240);
    EXPECT_EQ(ally.Hp, ally.HpMax);
}

TEST_F(FireballTest, AnInvincibleEnemyIsSkippedAndCanBeHitLater)
{
    Skill_HuoYanChongJi& skill = fireball(3);
    PlainUnit& aim = spawn("P2", {5, 0, 0});
    PlainUnit& guarded = spawn("P2", {1, 0, 0});
    guarded.is无敌 = true;
    ASSERT_TRUE(cast(skill, aim));
    // The ball is already within 1.5 of the guarded enemy here. Being skipped must not mark that
    // enemy as hit, or the later blow would never land.
    stepFor(0.05f);
    EXPECT_EQ(guarded.Hp, guarded.HpMax);
    guarded.is无敌 = false;
    stepFor(0.1f);
    EXPECT_EQ(guarded.HpMax - guarded.Hp, 480);
}

TEST_F(FireballTest, WithoutAHeadingTheBallBurnsWhereItStands)
{
    Skill_HuoYanChongJi& skill = fireball(1);
    // Target and caster share one position, so there is no direction to fly in. The ball stays
    // put, hits once and still ends after its second.
    PlainUnit& onTop = spawn("P2", {0, 0, 0});
    skill.rang = 1;
    ASSERT_TRUE(cast(skill, onTop));
    stepFor(0.5f);
    ASSERT_EQ(copiesOf(kBall), 1);
    EXPECT_EQ(onTop.HpMax - onTop.Hp, 120);
    stepFor(0.6f);
    EXPECT_EQ(copiesOf(kBall), 0);
}

TEST_F(FireballTest, OutlivesADeadCasterButNotADestroyedOne)
{
    Skill_HuoYanChongJi& skill = fireball(1);
    PlainUnit& aim = spawn("P2", {5, 0, 0});
    ASSERT_TRUE(cast(skill, aim));
    // Only the live flag goes down while the object stays, so the ball can still name its attacker
    // and the damage is credited to it.
    caster->isLive = false;
    stepFor(1.2f);
    EXPECT_EQ(aim.HpMax - aim.Hp, 120) << "a dead caster is still the attacker";
    EXPECT_EQ(caster->TotalDamage, 120);

    caster->isLive = true;
    ASSERT_TRUE(cast(skill, aim));
    // Long enough for the ball to be on its way, but not to reach the enemy 5 units off. The total
    // must therefore stay at the 120 of the first ball.
    stepFor(0.1f);
    caster->object().destroy();
    stepFor(0.2f);
    EXPECT_EQ(copiesOf(kBall), 0);
    EXPECT_EQ(aim.HpMax - aim.Hp, 120);
}

// Twenty fights, one for each mix of level, drawing and super form. Nothing calls useSkill here,
// so these fights cover the path on which the holder decides to cast.
TEST_F(FireballTest, RealFightsAtEveryLevelOnBothKindsOfHolder)
{
    for (int level = -1; level <= 3; ++level)
        for (Drawn drawn : {Drawn::Sprite, Drawn::Skeleton})
            for (bool super : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "level " << level);
                PlainUnit& mage = holder("P1", {-4, 0, 0}, drawn, kSturdyMage);
                attachCard(mage, "火焰冲击", level, super);
                PlainUnit& enemy = spawn("P2", {4, 0, 0});
                bool sawBall = false;
                for (int frame = 0; frame < 1200; ++frame) {
                    world().step();
                    // Looked for on every frame, as a ball lasts only about a second. It proves
                    // that the card was used, which the enemy's damage alone would not, since
                    // basic attacks hurt too.
                    sawBall = sawBall || copiesOf(kBall) > 0;
                }
                EXPECT_TRUE(sawBall);
                EXPECT_GT(enemy.TotalBeDamage, 0);
                expectAllFree();
                resetField();
            }
}

} // namespace
} // namespace zorvak::testing
