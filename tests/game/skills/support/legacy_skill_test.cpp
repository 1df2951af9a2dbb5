/*
 * Covers the older stealth, boost and blade storm skills, which are built directly and handed to
 * AddOwnedSkill instead of coming from a card template through give. The stealth and boost tests
 * cast once and read the holder's state, while the skin test calls the skill's skin methods
 * without casting.
 */
#include "game/skills/support/legacy_skills.h"
#include "game/skills/support/skill_fight_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorvak::testing {
namespace {

class LegacySkillTest : public SupportFightFixture {};

TEST_F(LegacySkillTest, TheFirstStealthNeedsAWoundAndFadesBackOnTime)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    // The static_cast holds because the object handed over was created as this very type. This
    // stealth accepts 999 of 1000 health but refuses a full bar.
    auto& skill = static_cast<Skill_YinNi_OLD&>(*holder.AddOwnedSkill(std::make_unique<Skill_YinNi_OLD>(), 1));
    skill.cdCur = 0;
    EXPECT_FALSE(skill.useSkill(holder.obj, enemy.obj)) << "at full health";
    holder.Hp = 999;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    EXPECT_FALSE(holder.IsBeFind);
    stepFor(3.1f);
    EXPECT_TRUE(holder.IsBeFind);
}

TEST_F(LegacySkillTest, TheFirstBoostQuadruplesAttacksAtLevelThree)
{
    PlainUnit& holder = place("P1", {0, 0, 0});
    PlainUnit& enemy = place("P2", {2, 0, 0});
    hold(holder);
    hold(enemy);
    holder.attackCD = 2;
    auto& skill = static_cast<Skill_KuangBao&>(*holder.AddOwnedSkill(std::make_unique<Skill_KuangBao>(), 3));
    skill.cdCur = 0;
    ASSERT_TRUE(skill.useSkill(holder.obj, enemy.obj));
    // An attackCD of 2 divided by 4 gives 0.5, hence four times the attack rate.
    EXPECT_FLOAT_EQ(holder.attackCD, 0.5f);
    EXPECT_FLOAT_EQ(skill.cdMax, 6);
}

TEST_F(LegacySkillTest, TheFirstBladeStormsSkinToolsDressOnlyASkeleton)
{
    using Names = std::set<std::string>;
    for (const Drawn drawn : {Drawn::Skeleton, Drawn::Sprite}) {
        PlainUnit& holder = place("P1", {0, 0, 0}, drawn);
        auto& skill =
            static_cast<Skill_XuanFengZhanV0&>(*holder.AddOwnedSkill(std::make_unique<Skill_XuanFengZhanV0>(), 1));
        const bool skeleton = drawn == Drawn::Skeleton;
        const Names before{"old1", "old2"};
        const Names single{"PM063"};
        const Names layered{"PM063", "base", "sk_bladeStrom"};
        // Seeded by hand so that a sprite's untouched set can be told from a cleared one. On a
        // skeleton SetSkin replaces the whole set, dropping old1 and old2, while the two later
        // calls add to it.
        holder.skelSkinNames = before;
        skill.SetSkin("PM063");
        EXPECT_EQ(holder.skelSkinNames, skeleton ? single : before);
        skill.ChangeInitSkin("base");
        skill.AddExtraSkin("sk_bladeStrom");
        EXPECT_EQ(holder.skelSkinNames, skeleton ? layered : before);
    }
}

} // namespace
} // namespace zorvak::testing
