/*
 * Checks the blink skills: the plain teleport at its three levels, the bat jump and the blink
 * dance. Each cast is judged by where the holder lands, worked out from the line between holder
 * and target, and then by the healing, stealth, silence or boost that comes with it. Later effects
 * are read after stepping the world past their time. The super forms depend on the global
 * playerSuperSkills() record, which the test that changes it resets.
 */
#include "game/skills/frame/player_super_skills.h"
#include "game/skills/support/skill_fight_fixture.h"
#include "game/skills/teleport/skill_chuan_song.h"
#include "game/skills/teleport/skill_rh_chuan_s_bian_f.h"
#include "game/skills/teleport/skill_rh_chuan_s_re_x.h"
#include "game/skills/teleport/so_rh_bian_fu_qun.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace zorvak::testing {
namespace {

constexpr std::string_view kTeleport = "Prefabs/Skill/Skill_传送";

class TeleportTest : public SupportFightFixture {};

TEST_F(TeleportTest, LevelOneLandsBeyondTheWeakestEnemyWithoutHealOrStealth)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& strong = place("P2", {3, 0, 0});
    PlainUnit& weak = place("P2", {0, 4, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    weak.Hp = 300;
    strong.Hp = 900;
    auto& skill = give<Skill_ChuanSong>(holder, kTeleport, 1);
    EXPECT_FLOAT_EQ(skill.rang, 15);
    EXPECT_FLOAT_EQ(skill.cdMax, 10);
    skill.cdCur = 0;
    const int hp = holder.Hp;
    // The strong enemy is passed as the target, but the skill picks the one with the least health
    // itself. Weak stands at (0, 4) and the landing is one unit further along the same line, at
    // (0, 5).
    ASSERT_TRUE(skill.useSkill(holder.obj, strong.obj));
    EXPECT_NEAR(holder.position().x, 0, 1e-5);
    EXPECT_NEAR(holder.position().y, 5, 1e-5);
    EXPECT_EQ(holder.Hp, hp);
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_FLOAT_EQ(skill.cdCur, 10);
}

// One level of the teleport with the healing it brings, run for both kinds of figure because the
// fade has to work on each.
struct StealthCase {
    int level;
    int heal;
    Drawn drawn;
};

class TeleportStealthTest : public TeleportTest, public ::testing::WithParamInterface<StealthCase> {};

TEST_P(TeleportStealthTest, HealsPastTheMaximumAndIsFindableAgainOnTime)
{
    const StealthCase c = GetParam();
    PlainUnit& holder = place("P1", {0, 0, 0}, c.drawn);
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    enemy.targetObj = holder.obj;
    auto& skill = give<Skill_ChuanSong>(holder, kTeleport, c.level);
    world().step();
    skill.cdCur = 0;
    const int hp = holder.Hp;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_EQ(holder.Hp, hp + c.heal) << "not capped at the maximum";
    EXPECT_FALSE(holder.IsBeFind);
    EXPECT_FALSE(enemy.targetObj) << "the enemy lets go";
    // The two waits add up to 2.7 seconds. At 1.2 the holder is partly transparent and still
    // hidden, and by the end both its alpha and IsBeFind are back.
    stepFor(1.2f);
    EXPECT_LT(lookOf(holder).spriteAlphaValue, 1) << "fading";
    EXPECT_FALSE(holder.IsBeFind);
    stepFor(1.5f);
    EXPECT_TRUE(holder.IsBeFind);
    EXPECT_FLOAT_EQ(lookOf(holder).spriteAlphaValue, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TeleportStealthTest,
                         ::testing::Values(StealthCase{2, 100, Drawn::Sprite}, StealthCase{2, 100, Drawn::Skeleton},
                                           StealthCase{3, 300, Drawn::Sprite}, StealthCase{3, 300, Drawn::Skeleton}));

TEST_F(TeleportTest, LevelThreeSilencesRoundBothEndsOfTheBlink)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& nearStart = place("P2", {-3, 0, 0});
    PlainUnit& target = place("P2", {10, 0, 0});
    PlainUnit& nearLanding = place("P2", {13, 0, 0});
    // Lies equally far from the start at 0 and the landing at 11, about 7.4 from each, so it stays
    // outside both circles. The others stand within 3 of one end.
    PlainUnit& far = place("P2", {5.5f, 5, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    // The lowest health makes this the chosen target although nearStart is closer.
    target.Hp = 10;
    auto& skill = give<Skill_ChuanSong>(holder, kTeleport, 3);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, target.obj));
    EXPECT_NEAR(holder.position().x, 11, 1e-4);
    world().step();
    EXPECT_TRUE(nearStart.isNoSkill);
    EXPECT_TRUE(target.isNoSkill);
    EXPECT_TRUE(nearLanding.isNoSkill);
    EXPECT_FALSE(far.isNoSkill);
}

TEST_F(TeleportTest, WithNoEnemyInReachTheCooldownIsSpentAndNothingMoves)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& building = place("P2", {2, 0, 0});
    hold(holder);
    hold(building);
    // Buildings do not count as enemies to blink to, even when one is passed in as the target. The
    // failed cast still costs the full cooldown.
    building.heroType = HeroType::建筑;
    auto& skill = give<Skill_ChuanSong>(holder, kTeleport, 1);
    skill.cdCur = 0;
    EXPECT_FALSE(skill.useSkill(holder.obj, building.obj));
    EXPECT_FLOAT_EQ(skill.cdCur, skill.cdMax);
    EXPECT_FLOAT_EQ(holder.position().x, 0);
}

TEST_F(TeleportTest, BlinkingOntoATargetThatStandsOnTheHolderGivesNoNaN)
{
    PlainUnit& holder = place("P1", {1, 1, 0});
    PlainUnit& enemy = place("P2", {1, 1, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_ChuanSong>(holder, kTeleport, 1);
    skill.cdCur = 0;
    skill.rang = 15;
    // Exactly on the holder the planar test fails; put the enemy a hair away.
    enemy.setPosition({1, 1 + 1e-7f, 0});
    // In float, 1 + 1e-7 rounds to about 1.00000012, a gap too small to give a usable direction.
    // Normalising a zero vector would yield NaN, so the skill must fall back to staying put
    // instead of landing one unit beyond.
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj)) << "the blink happens";
    const glm::vec3 landing = holder.position();
    EXPECT_TRUE(std::isfinite(landing.x) && std::isfinite(landing.y)) << landing.x << ", " << landing.y;
    EXPECT_LT(glm::distance(landing, glm::vec3{1, 1, 0}), 1e-5f) << "with no way to go it blinks where it stands";
    EXPECT_FLOAT_EQ(skill.cdCur, skill.cdMax);
    expectAllFree("blink on the spot");
}

} // namespace
} // namespace zorvak::testing

namespace zorvak::testing {
namespace {

TEST_F(TeleportTest, TheBatJumpBitesEveryEnemyNearTheLandingAndComesBack)
{
    PlainUnit& holder = place("P1", {-5, 0, 0}, Drawn::Skeleton);
    PlainUnit& a = place("P2", {2, 0, 0});
    PlainUnit& b = place("P2", {2, 1.5f, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_ChuanS_BianF>(holder, "Prefabs/Skill/SkillRH_ChuanS_BianF");
    skill.cdCur = 0;
    const int hp = holder.Hp;
    ASSERT_TRUE(skill.useSkill(holder.obj, a.obj));
    EXPECT_EQ(holder.Hp, hp + 150);
    // The point measured from is the middle of the two enemies, (2, 0) and (2, 1.5). The extra
    // 0.01 absorbs rounding at the edge of the radius.
    EXPECT_LT(glm::length(glm::vec2(holder.position()) - glm::vec2{2, 0.75f}), 2.01f) << "melee lands within 2";
    EXPECT_EQ(world().findAll<SORH_BianFuQun>().size(), 2u);
    stepFor(1);
    EXPECT_EQ(a.Hp, 1000 - 240);
    EXPECT_EQ(b.Hp, 1000 - 240);
    EXPECT_TRUE(a.isNoSkill);
    // With the second already stepped this reaches 2.9 seconds, and the next wait reaches 3.1, so
    // the return to the start falls at about three.
    stepFor(1.9f);
    EXPECT_GT(holder.position().x, 0) << "still away";
    stepFor(0.2f);
    EXPECT_NEAR(holder.position().x, -5, 1e-4) << "back where it stood";
    stepFor(0.1f);
    EXPECT_TRUE(holder.IsBeFind);
}

TEST_F(TeleportTest, ABatWhoseEnemyIsGoneVanishes)
{
    PlainUnit& holder = place("P1", {-5, 0, 0});
    PlainUnit& enemy = place("P2", {0, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_RH_ChuanS_BianF>(holder, "Prefabs/Skill/SkillRH_ChuanS_BianF");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    // The target goes while the bat is still on its way, so the bat has to cope with a reference
    // whose object is gone. The enemy variable must not be used after this.
    enemy.object().destroy();
    stepFor(0.1f);
    EXPECT_TRUE(world().findAll<SORH_BianFuQun>().empty());
}

TEST_F(TeleportTest, TheBatsSilenceASecondLongerOnlyInTheSuperForm)
{
    struct Case {
        const char* tag;
        bool playerOwns;
        bool cardSuper;
        float silence;
    };
    // The player's side goes by the player's record, the other side by its card.
    for (const Case& c : {Case{"P1", true, false, 2.8f}, Case{"P1", false, true, 1.8f}, Case{"P2", true, false, 1.8f},
                          Case{"P2", false, true, 2.8f}}) {
        playerSuperSkills() = {};
        // Set before the card is given, because the silence time is already fixed when give
        // returns. Each case turns on one flag alone, so reading the wrong source would give 1.8
        // where 2.8 is due, or the reverse.
        playerSuperSkills().has_Super_RH_ChuanS_BianF = c.playerOwns;
        PlainUnit& holder = place(c.tag, {0, 0, 0});
        auto& skill = give<Skill_RH_ChuanS_BianF>(holder, "Prefabs/Skill/SkillRH_ChuanS_BianF", 1, c.cardSuper);
        EXPECT_FLOAT_EQ(skill.禁言时间, c.silence) << c.tag << c.playerOwns << c.cardSuper;
    }
    // The record is global, so a flag left on would change the silence time in later tests.
    playerSuperSkills() = {};
}

TEST_F(TeleportTest, TheBlinkDanceBlinksThriceAndBoostsOnceEvenWhenRecast)
{
    PlainUnit& holder = place("P1", {-3, 0, 0});
    PlainUnit& enemy = place("P2", {0, 0, 0});
    hold(holder);
    hold(enemy);
    holder.attackCD = 1.6f;
    auto& skill = give<Skill_RH_ChuanS_ReX>(holder, "Prefabs/Skill/SkillRH_ChuanS_ReX");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    // From -3 through the enemy at 0, the landing is one unit beyond it. The second blink starts
    // from the other side and so ends at -1.
    EXPECT_NEAR(holder.position().x, 1, 1e-4) << "first blink through the enemy";
    EXPECT_FLOAT_EQ(holder.attackCD, 1);
    EXPECT_FLOAT_EQ(holder.object().transform().localScale().x, 1.5f);
    stepFor(1.05f);
    EXPECT_NEAR(holder.position().x, -1, 1e-4) << "second, back through it";
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    // The boost divides 1.6 by 1.6 to reach 1. A second division would give 0.625, and the
    // original value could then no longer be restored by undoing one step.
    EXPECT_FLOAT_EQ(holder.attackCD, 1) << "a recast does not stack the boost";
    stepFor(5.1f);
    EXPECT_FALSE(skill.isSkillActive());
    EXPECT_FLOAT_EQ(holder.attackCD, 1.6f);
    EXPECT_FLOAT_EQ(holder.object().transform().localScale().x, 1);
}

} // namespace
} // namespace zorvak::testing
