/*
 * Checks three fused skills whose effects travel or lie on the field as objects of their own:
 * traps and a blade, returning bats, and a bouncing staff. Units start with 1000 health, so damage
 * is read as what is missing from it. Besides the normal flight, the tests break it off with a
 * blocked field, a missing heading, a fallen holder or a destroyed target. In those cases the
 * object has to be gone and no unit may stay frozen, be healed or be hit by mistake.
 */
#include "game/skills/fusion/skill_rh_tan_tl_du.h"
#include "game/skills/fusion/skill_rh_xi_xue_bian_f.h"
#include "game/skills/fusion/skill_rh_xian_j_chuan_cx.h"
#include "game/skills/support/skill_fight_fixture.h"

#include <gtest/gtest.h>

namespace zorvak::testing {
namespace {

class ProjectileFusionTest : public SupportFightFixture {};

TEST_F(ProjectileFusionTest, TrapsScatterOnceRoundTheBattlefieldsCentre)
{
    // The centre is moved away from the origin, so a scatter round the origin would fail the x
    // check below.
    registry.mapPoint = {80, 0, 0};
    PlainUnit& holder = place("P1", {80, 0, 0});
    hold(holder);
    auto& skill = give<Skill_RH_XianJ_ChuanCX>(holder, "Prefabs/Skill/SkillRH_XianJ_ChuanCX");
    // The running cooldown makes both casts return false, but the call still scatters the traps.
    // The second call is there to show that the six are not laid again.
    skill.cdCur = 5;
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr));
    EXPECT_FALSE(skill.useSkill(holder.obj, nullptr));
    const std::vector<SORH_XianJin*> traps = world().findAll<SORH_XianJin>();
    ASSERT_EQ(traps.size(), 6u) << "scattered while cooling down, and once";
    for (const SORH_XianJin* trap : traps) {
        const glm::vec3 at = trap->object().transform().position();
        EXPECT_LE(std::abs(at.x - 80), 5);
        EXPECT_LE(std::abs(at.y), 5);
    }
}

TEST_F(ProjectileFusionTest, ATreeOverTheWholeFieldLeavesNoRoomForTraps)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    hold(holder);
    GameObject& tree = world().createObject("tree");
    tree.setTag("Tree");
    // Twelve units square reaches 6 to each side of the origin, further than the 5 the scatter
    // keeps to, so no spot is left to try.
    tree.add<BoxCollider>(glm::vec2(12, 12), glm::vec2(0, 0), layers::kObstacle);
    auto& skill = give<Skill_RH_XianJ_ChuanCX>(holder, "Prefabs/Skill/SkillRH_XianJ_ChuanCX");
    skill.useSkill(holder.obj, nullptr);
    EXPECT_TRUE(world().findAll<SORH_XianJin>().empty());
}

TEST_F(ProjectileFusionTest, TheBladeFreezesWhatItPassesUntilItEndsAndDropsOneTrap)
{
    // The centre is put far off so that the scattered traps lie nowhere near these units and the
    // damage comes from the blade's side alone.
    registry.mapPoint = {200, 200, 0};
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& first = place("P2", {2, 0, 0});
    PlainUnit& second = place("P2", {4, 0, 0});
    hold(holder);
    auto& skill = give<Skill_RH_XianJ_ChuanCX>(holder, "Prefabs/Skill/SkillRH_XianJ_ChuanCX");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, first.obj));
    // The cast has already scattered its traps, so they are counted after it. Only what the blade
    // drops can then raise the number.
    const std::size_t scattered = world().findAll<SORH_XianJin>().size();
    stepFor(1);
    EXPECT_TRUE(first.isStatic);
    EXPECT_EQ(first.Hp, 1000 - 240);
    EXPECT_EQ(world().findAll<SORH_XianJin>().size(), scattered + 1) << "one trap, at the first hit";
    stepFor(1);
    // Freezing lasts as long as the blade does, so both units have to be free once it is gone.
    EXPECT_FALSE(first.isStatic);
    EXPECT_FALSE(second.isStatic);
    EXPECT_TRUE(world().findAll<SORH_ChuanChuanXiang>().empty());
}

TEST_F(ProjectileFusionTest, ABladeWithNoHeadingStillEndsAndFreesItsUnits)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {0, 0, 0});
    hold(holder);
    auto& skill = give<Skill_RH_XianJ_ChuanCX>(holder, "Prefabs/Skill/SkillRH_XianJ_ChuanCX");
    skill.cdCur = 0;
    skill.rang = 1;
    // The offset is not zero, but so small that it gives the blade practically no direction to fly
    // in. Its end must therefore not depend on covering a distance.
    enemy.setPosition({0, 1e-7f, 0});
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(2);
    EXPECT_TRUE(world().findAll<SORH_ChuanChuanXiang>().empty());
    EXPECT_FALSE(enemy.isStatic);
}

TEST_F(ProjectileFusionTest, BloodBatsBiteAndBringBackAPart)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {3, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_RH_XiXue_BianF>(holder, "Prefabs/Skill/Skill_RH_XiXue_BianF");
    // The passive flag is set by a world step and does not need a cast.
    world().step();
    EXPECT_TRUE(holder.hasSuckBloodMoreMax);
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(3);
    EXPECT_EQ(enemy.Hp, 1000 - 240);
    // 30 percent of the 240 dealt is 72, so a full holder ends at 1072.
    EXPECT_EQ(holder.Hp, 1000 + 240 * 30 / 100) << "past the maximum";
    EXPECT_TRUE(world().findAll<SORH_XiXue_BianF>().empty());
}

TEST_F(ProjectileFusionTest, ABatReturningToAFallenHolderHealsNothing)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {3, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_RH_XiXue_BianF>(holder, "Prefabs/Skill/Skill_RH_XiXue_BianF");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(0.8f);
    holder.BeAttack(enemy.obj, 5000, DemageType::神圣, DemageShow朝向::反向攻击者, true);
    // Health is read after the killing blow instead of being assumed to be zero. Any healing by a
    // bat that comes back later would change it.
    const int dead = holder.Hp;
    stepFor(2);
    EXPECT_EQ(holder.Hp, dead);
    EXPECT_TRUE(world().findAll<SORH_XiXue_BianF>().empty());
}

TEST_F(ProjectileFusionTest, ThePoisonStaffAlternatesBetweenTwoEnemiesSixTimes)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& a = place("P2", {2, 0, 0});
    PlainUnit& b = place("P2", {3.5f, 0, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    a.HpMax = a.Hp = b.HpMax = b.Hp = 100000;
    auto& skill = give<Skill_RH_TanTL_Du>(holder, "Prefabs/Skill/Skill_RH_TanTL_DuB");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, a.obj));
    // Six hits taken in turn give each enemy three. Twelve seconds also leaves room for the last
    // poison to run out after the staff has gone.
    stepFor(12);
    EXPECT_TRUE(world().findAll<SORH_TanTL_Du>().empty());
    // Three hits each: 60 and three poison ticks of 60.
    EXPECT_EQ(a.Hp, 100000 - 3 * 240);
    EXPECT_EQ(b.Hp, 100000 - 3 * 240);
}

TEST_F(ProjectileFusionTest, AStaffWithASingleEnemyHitsOnceAndEnds)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    auto& skill = give<Skill_RH_TanTL_Du>(holder, "Prefabs/Skill/Skill_RH_TanTL_DuB");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    stepFor(5);
    // 240 is one hit of 60 with its three ticks of 60. A staff that came back to the same enemy
    // would take more.
    EXPECT_EQ(enemy.Hp, 1000 - 240);
    EXPECT_TRUE(world().findAll<SORH_TanTL_Du>().empty());
}

TEST_F(ProjectileFusionTest, AStaffWhoseTargetIsDestroyedVanishes)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& target = place("P2", {4, 0, 0});
    // This unit stands one unit from the target, closer than the 1.5 the staff bounces across in
    // the two-enemy test. Its full health shows that a staff without its target does not pick
    // another.
    PlainUnit& other = place("P2", {4, 1, 0});
    for (HeroBase* unit : units())
        hold(*unit);
    auto& skill = give<Skill_RH_TanTL_Du>(holder, "Prefabs/Skill/Skill_RH_TanTL_DuB");
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, target.obj));
    stepFor(0.2f);
    target.object().destroy();
    stepFor(0.1f);
    EXPECT_TRUE(world().findAll<SORH_TanTL_Du>().empty());
    EXPECT_EQ(other.Hp, 1000);
}

} // namespace
} // namespace zorvak::testing
